#pragma once
// Where a desktop host's tones sound. The front end that owns an audio device provides one;
// a host that never sounds gets silence.
namespace z::present {

class ToneOutput {
 public:
  ToneOutput() = default;
  virtual ~ToneOutput() = default;
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;
  ToneOutput(ToneOutput&&) = delete;
  ToneOutput& operator=(ToneOutput&&) = delete;

  // As Host::startTone and Host::stopSound.
  virtual void start(int frequency, int durationIn32ndTicks) = 0;
  virtual void stop() = 0;
};

class Silence final : public ToneOutput {
 public:
  void start(int /*frequency*/, int /*durationIn32ndTicks*/) override {}
  void stop() override {}
};

}  // namespace z::present
