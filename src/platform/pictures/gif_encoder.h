#pragma once
// An animated GIF of the graphics screen, written frame by frame as it is made. The sixteen
// colours of the adapter are the global colour table, so every frame shows them exactly.
// Each frame stores only the rectangle that changed since the one before (the rest of the
// picture stays in place), and inside it the pixels that did not change are transparent,
// so a picture that changes little stays small. The GIF loops for ever.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pictures/color_picture.h"

struct GifFileType;

namespace z::pictures {

// A bound on the length of one GIF, so that a mistaken command cannot fill a disk.
inline constexpr std::int64_t kMaxGifFrames = 20000;

// Hundredths of a second a frame shows; GIF keeps 16 bits, and many viewers slow a delay
// below 2 down to a tenth of a second.
inline constexpr int kMinGifDelay = 2;
inline constexpr int kMaxGifDelay = 65535;

class GifEncoder {
 public:
  // Takes the bytes of the file in order; false when they could not be stored.
  using Sink = std::function<bool(std::span<const std::uint8_t>)>;

  // Frames are screens of width x height, written enlarged by scale.
  GifEncoder(Sink sink, int width, int height, PixelScale scale);
  ~GifEncoder();
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

  // Adds a frame shown for delay hundredths of a second (kMinGifDelay..kMaxGifDelay).
  // False, with error() saying why, once writing failed or the bound is reached; nothing is
  // added after that.
  bool addFrame(const ColorPicture& screen, int delay);
  // A comment extension between the frames before it and those after, such as the code of
  // the pattern shown; false as addFrame.
  bool addComment(std::string_view text);
  // Ends the GIF; false when any of it could not be written.
  bool finish();

  std::int64_t frames() const { return frames_; }
  // The picture a viewer shows after the last frame; empty before the first.
  const std::optional<ColorPicture>& shown() const { return shown_; }
  const std::string& error() const { return error_; }

 private:
  struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  bool start();
  static int write(GifFileType* gif, const std::uint8_t* bytes, int length);
  bool fail(std::string why);
  std::string gifError(int code) const;
  Rectangle changedRectangle(const ColorPicture& screen) const;
  bool putFrame(const ColorPicture& screen, Rectangle changed, int delay);

  // What giflib writes through: the sink and whether it ever refused bytes.
  struct Output {
    Sink sink;
    bool failed = false;
  };

  Output output_;
  int width_;
  int height_;
  PixelScale scale_;
  GifFileType* gif_ = nullptr;
  std::int64_t frames_ = 0;
  std::optional<ColorPicture> shown_;
  std::string error_;
};

}  // namespace z::pictures
