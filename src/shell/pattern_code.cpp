#include "shell/pattern_code.h"

#include <cstring>
#include <variant>
#include <vector>

#include "model/parameter_table.h"
#include "model/program.h"
#include "model/state_operations.h"
#include "shell/code_bits.h"
#include "shell/main_loop.h"
#include "shell/palette.h"

namespace z {

namespace {

constexpr std::string_view kCodePrefix = "z1";
constexpr std::size_t kLongestCode = 2000;
constexpr int kRandomStateBits = 24;
constexpr int kMillisecondBits = 27;  // a day has fewer than 2^27 milliseconds

// Sizes of the packed numbers, chosen for what each kind usually holds.
constexpr int kGapOrder = 1;
constexpr int kDifferenceOrder = 2;
constexpr int kColorOrder = 0;
constexpr int kSlotCountOrder = 3;
constexpr int kPointOrder = 3;

// One number of a pattern's beginning, as it is stored in the beginning or in the program.
using Number = std::variant<i16*, float*, int*>;

// Every number a pattern's run reads from its beginning on, apart from the ring, the random
// state and the clock: the parameters (not the file settings, which belong to the user's
// session), the drawing area, the switches and colours, the dots and the running values.
std::vector<Number> numbersOf(PatternState& s) {
  std::vector<Number> numbers;
  for (const Field& field : parameterTable()) {
    if ((field.places[0].screens & kFileScreen) != 0) continue;
    for (const int d : {1, 2}) {
      for (const Component c : {Component::X, Component::Y}) {
        const FieldRef ref = fieldRef(field, s.params, d, c);
        std::visit([&numbers](auto* number) { numbers.emplace_back(number); }, ref);
        if (!field.isPair()) break;
      }
      if (!field.isDotField()) break;
    }
  }
  ParameterSet& p = s.params;
  for (i16* area :
       {&p.areaMinX, &p.areaMinY, &p.areaMaxX, &p.areaMaxY, &p.areaOffsetX, &p.areaOffsetY}) {
    numbers.emplace_back(area);
  }
  RunState& run = s.run;
  for (i16* flag : {&run.autoRun, &run.keepGenerations, &run.singleColorMode, &run.backgroundColor,
                    &run.palette}) {
    numbers.emplace_back(flag);
  }
  for (Dot& dot : s.dots) {
    for (i16* position : {&dot.curX, &dot.curY, &dot.prevX, &dot.prevY}) {
      numbers.emplace_back(position);
    }
  }
  for (float* running : {&s.patternTime, &s.parametricU, &s.parametricV}) {
    numbers.emplace_back(running);
  }
  numbers.emplace_back(&s.ring.currentSlot);
  return numbers;
}

// A real's bits as they are stored (std::bit_cast is missing from the browser build's library).
std::uint32_t bitsOf(float real) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &real, sizeof bits);
  return bits;
}

float realOf(std::uint32_t bits) {
  float real = 0.0f;
  std::memcpy(&real, &bits, sizeof real);
  return real;
}

bool same(Number a, Number b) {
  if (std::holds_alternative<float*>(a)) {
    return bitsOf(*std::get<float*>(a)) == bitsOf(*std::get<float*>(b));
  }
  if (std::holds_alternative<i16*>(a)) return *std::get<i16*>(a) == *std::get<i16*>(b);
  return *std::get<int*>(a) == *std::get<int*>(b);
}

// A host that gives a pattern's start without a machine: nothing to show, hear or read.
class NoMachine final : public Host {
 public:
  std::string pollKey() override { return ""; }
  std::string pollKeyWaiting() override { return ""; }
  void present(const Screen&) override {}
  std::uint16_t clockTicks() override { return 0; }
  TimeOfDay timeOfDay() override { return {}; }
  void startTone(int, int) override {}
  void stopSound() override {}
  double monotonicSeconds() override { return 0.0; }
  void sleepUntil(double) override {}
  bool probeColorDisplay() override { return true; }
};

constexpr i16 kStartBackground = 1;  // as start-up sets it

// What a code that names no difference starts: a new pattern drawn from the random state the
// code names, on the start values, or the all-zero pattern fields of the very first
// lastPattern when it names none.
PatternBeginning plainBeginning(const FieldsDrawnFrom& drawnFrom) {
  NoMachine machine;
  Program scratch(machine, ".");
  setStartValues(scratch.params, StartGroup::First);
  setStartValues(scratch.params, StartGroup::Second);
  scratch.run.backgroundColor = kStartBackground;
  if (drawnFrom) {
    scratch.display.random.setState(*drawnFrom);
    startNewPattern(scratch);
  } else {
    markPatternBegan(scratch, 0);
  }
  return scratch.patternBeginning;
}

int secondOfDay(const ClockText& text) {
  const std::string_view t = text.view();
  const auto digits = [&t](std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
  for (const std::size_t at : {0u, 3u, 6u}) {
    if (t[at] < '0' || t[at] > '9' || t[at + 1] < '0' || t[at + 1] > '9') return 0;
  }
  return (digits(0) * 60 + digits(3)) * 60 + digits(6);
}

ClockText clockTextOf(int second) {
  return formatClockTime({second / 3600, second / 60 % 60, second % 60, 0});
}

// By value: the numbers are reached through pointers that could write as well.
void writeDifferences(BitWriter& out, PatternBeginning b, PatternBeginning plain) {
  const std::vector<Number> numbers = numbersOf(b);
  const std::vector<Number> plainNumbers = numbersOf(plain);
  std::size_t next = 0;  // the first number not yet passed over
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (same(numbers[i], plainNumbers[i])) continue;
    out.unsignedNumber(static_cast<std::uint32_t>(i - next + 1), kGapOrder);
    next = i + 1;
    if (const auto* real = std::get_if<float*>(&numbers[i])) {
      out.bits(bitsOf(**real), 32);
    } else if (const auto* integer = std::get_if<i16*>(&numbers[i])) {
      out.signedNumber(**integer - *std::get<i16*>(plainNumbers[i]), kDifferenceOrder);
    } else {
      out.signedNumber(*std::get<int*>(numbers[i]) - *std::get<int*>(plainNumbers[i]),
                       kDifferenceOrder);
    }
  }
  out.unsignedNumber(0, kGapOrder);
  const bool randomDiffers = b.randomState != plain.randomState;
  out.bits(randomDiffers ? 1 : 0, 1);
  if (randomDiffers) out.bits(b.randomState, kRandomStateBits);
}

// Every slot's colour and first point: a generation's colour starts from the one its slot
// holds, and when dot 2 moves alone, dot 1 takes the first point of the record overwritten.
// Later patterns read what this one leaves unwritten, so all 40 go in, up to the last slot
// that any generation has used since the program started. A slot's point is kept as the
// step from the one before, which is short where one pattern left them.
int slotsUsed(const GenerationRing& ring) {
  int used = kRingSize;
  while (used > 0) {
    const GenerationRecord& slot = ring.slot(used);
    if (slot.color != 0 || slot.x1 != 0 || slot.y1 != 0) break;
    --used;
  }
  return used;
}

void writeRing(BitWriter& out, const PatternBeginning& b) {
  const int used = slotsUsed(b.ring);
  out.unsignedNumber(static_cast<std::uint32_t>(used), kSlotCountOrder);
  GenerationRecord previous;
  for (int g = 1; g <= used; ++g) {
    const GenerationRecord& slot = b.ring.slot(g);
    out.signedNumber(slot.color - 2, kColorOrder);
    out.signedNumber(slot.x1 - previous.x1, kPointOrder);
    out.signedNumber(slot.y1 - previous.y1, kPointOrder);
    previous = slot;
  }
}

[[noreturn]] void damaged() {
  throw PatternCodeError("the pattern code is damaged: parts of it are missing or out of place");
}

template <typename T>
T present(std::optional<T> value) {
  if (!value) damaged();
  return *value;
}

i16 sixteenBits(std::int32_t value) {
  if (value < -32768 || value > 32767) damaged();
  return static_cast<i16>(value);
}

void readDifferences(BitReader& in, PatternBeginning& b) {
  const std::vector<Number> numbers = numbersOf(b);
  std::size_t next = 0;
  for (;;) {
    const std::uint32_t gap = present(in.unsignedNumber(kGapOrder));
    if (gap == 0) break;
    const std::size_t i = next + gap - 1;
    if (i >= numbers.size()) damaged();
    next = i + 1;
    if (auto* const* real = std::get_if<float*>(&numbers[i])) {
      **real = realOf(static_cast<std::uint32_t>(present(in.bits(32))));
    } else if (auto* const* integer = std::get_if<i16*>(&numbers[i])) {
      **integer = sixteenBits(**integer + present(in.signedNumber(kDifferenceOrder)));
    } else {
      int& whole = *std::get<int*>(numbers[i]);
      whole += present(in.signedNumber(kDifferenceOrder));
    }
  }
  if (b.ring.currentSlot < 1 || b.ring.currentSlot > kRingSize) damaged();
  if (present(in.bits(1)) == 1) {
    b.randomState = static_cast<std::uint32_t>(present(in.bits(kRandomStateBits)));
  }
}

void readRing(BitReader& in, PatternBeginning& b) {
  const std::uint32_t used = present(in.unsignedNumber(kSlotCountOrder));
  if (used > kRingSize) damaged();
  for (GenerationRecord& slot : b.ring.slots) slot = {.mode = -1};  // past `used`: untouched
  GenerationRecord previous;
  for (int g = 1; g <= static_cast<int>(used); ++g) {
    GenerationRecord& slot = b.ring.slot(g);
    slot.color = sixteenBits(present(in.signedNumber(kColorOrder)) + 2);
    slot.x1 = sixteenBits(previous.x1 + present(in.signedNumber(kPointOrder)));
    slot.y1 = sixteenBits(previous.y1 + present(in.signedNumber(kPointOrder)));
    previous = slot;
  }
}

}  // namespace

std::int32_t millisecondOfDay(TimeOfDay time) {
  return ((time.hours * 60 + time.minutes) * 60 + time.seconds) * 1000 + time.hundredths * 10;
}

std::string encodePatternCode(const PatternCode& pattern) {
  const PatternBeginning& b = pattern.beginning;
  BitWriter out;
  out.bits(b.drawnFrom ? 1 : 0, 1);
  if (b.drawnFrom) out.bits(*b.drawnFrom, kRandomStateBits);
  writeDifferences(out, b, plainBeginning(b.drawnFrom));
  writeRing(out, b);
  const std::int32_t millisecond = pattern.firstStepMillisecond;
  out.bits(static_cast<std::uint32_t>(millisecond), kMillisecondBits);
  // The seconds the remembered time lies before the first step's: 1 where the first step of
  // a pattern begun by the one before it is the first of a new second, so it ages at once.
  const int secondsBefore = (millisecond / 1000 - secondOfDay(b.rememberedTime) + 86400) % 86400;
  out.unsignedNumber(static_cast<std::uint32_t>(secondsBefore), 0);
  std::vector<std::uint8_t> bytes = out.bytes();
  const std::uint16_t check = crc16(bytes);
  bytes.push_back(static_cast<std::uint8_t>(check >> 8));
  bytes.push_back(static_cast<std::uint8_t>(check & 0xFFu));
  return std::string(kCodePrefix) + toUrlSafeBase64(bytes);
}

PatternCode decodePatternCode(std::string_view text) {
  if (text.size() < kCodePrefix.size() || text[0] != kCodePrefix[0] || text[1] < '0' ||
      text[1] > '9') {
    throw PatternCodeError("this is no pattern code (a pattern code begins with \"z1\")");
  }
  if (text.substr(0, 2) != kCodePrefix) {
    throw PatternCodeError("this pattern code is of version " + std::string(1, text[1]) +
                           ", which this version of the program cannot run");
  }
  if (text.size() > kLongestCode) throw PatternCodeError("this pattern code is too long");
  const std::optional<std::vector<std::uint8_t>> decoded =
      fromUrlSafeBase64(text.substr(kCodePrefix.size()));
  if (!decoded) {
    throw PatternCodeError(
        "the pattern code holds a character that no code has (only A-Z, a-z, 0-9, - and _), "
        "or one too many or too few");
  }
  std::vector<std::uint8_t> bytes = *decoded;
  if (bytes.size() < 3) damaged();
  const auto check =
      static_cast<std::uint16_t>((bytes[bytes.size() - 2] << 8) | bytes[bytes.size() - 1]);
  bytes.resize(bytes.size() - 2);
  if (crc16(bytes) != check) {
    throw PatternCodeError(
        "the pattern code's check does not match: a character is mistyped, missing or extra");
  }
  BitReader in(bytes);
  FieldsDrawnFrom drawnFrom;
  if (present(in.bits(1)) == 1) {
    drawnFrom = static_cast<std::uint32_t>(present(in.bits(kRandomStateBits)));
  }
  PatternCode pattern{plainBeginning(drawnFrom), 0};
  PatternBeginning& b = pattern.beginning;
  readDifferences(in, b);
  readRing(in, b);
  const auto millisecond = static_cast<std::int32_t>(present(in.bits(kMillisecondBits)));
  const std::uint32_t secondsBefore = present(in.unsignedNumber(0));
  if (millisecond >= kMillisecondsPerDay || secondsBefore >= 86400 || !in.atEnd()) damaged();
  pattern.firstStepMillisecond = millisecond;
  b.rememberedTime =
      clockTextOf((millisecond / 1000 - static_cast<int>(secondsBefore) + 86400) % 86400);
  return pattern;
}

std::string currentPatternCode(const Program& program) {
  const PatternBeginning& b = program.patternBeginning;
  return encodePatternCode({b, millisecondOfDay(b.timeOfDay)});
}

void startFromPatternCode(Program& program, const PatternCode& pattern) {
  PatternBeginning b = pattern.beginning;  // a copy to read through numbersOf
  saveLastPattern(program);
  const std::vector<Number> from = numbersOf(b);
  const std::vector<Number> to = numbersOf(program);
  for (std::size_t i = 0; i < from.size(); ++i) {
    std::visit(
        [&from, i](auto* target) {
          *target = *std::get<std::remove_reference_t<decltype(target)>>(from[i]);
        },
        to[i]);
  }
  program.ring = b.ring;
  clearGenerations(program);
  program.display.random.setState(b.randomState);
  program.rememberedTime = b.rememberedTime;
  program.fieldsDrawnFrom = b.drawnFrom;
  program.run.newPatternRequested = 0;
  applyPalette(program);
  program.display.screen.clearScreen();
  markPatternBegan(program, program.stepsRun);
}

}  // namespace z
