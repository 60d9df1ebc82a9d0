/*
 * Streams an animated GIF through giflib into a sink, storing only what differs from the picture
 * already shown. The first addFrame or addComment opens the stream through start; each frame is
 * then compared with shown_, written by putFrame and remembered as the new shown_. The first error
 * is kept in error_ and stops further additions. finish writes the end of the GIF, so it has to
 * come last.
 */
#include "platform/pictures/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace z::pictures {
namespace {

// The sixteen colours and one more for "unchanged", rounded up to a power of two as GIF needs.
constexpr int kColorTableSize = 32;
constexpr int kColorTableBits = 5;
constexpr int kTransparent = 16;
constexpr int kColorCount = 16;

// Application extension that makes viewers repeat the animation; loop count 0 = for ever.
constexpr char kLoopApplication[] = "NETSCAPE2.0";
// Sub-block number 1, then the loop count in two bytes, low byte first.
constexpr GifByteType kLoopForever[] = {1, 0, 0};

}  // namespace

GifEncoder::GifEncoder(Sink sink, int width, int height, PixelScale scale)
    : output_{std::move(sink)}, width_(width), height_(height), scale_(scale) {}

GifEncoder::~GifEncoder() {
  // Reached with an open GIF when finish was not called. Closing may still write through output_,
  // which outlives this body.
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

int GifEncoder::write(GifFileType* gif, const std::uint8_t* bytes, int length) {
  auto* output = static_cast<Output*>(gif->UserData);
  // Once the sink has refused bytes it is not called again, so no later bytes can land after a
  // gap. Returning 0 tells giflib that the write failed.
  if (output->failed || !output->sink({bytes, static_cast<std::size_t>(length)})) {
    output->failed = true;
    return 0;
  }
  return length;
}

bool GifEncoder::fail(std::string why) {
  // Later failures mostly follow from the first, so the first reason is the one kept.
  if (error_.empty()) error_ = std::move(why);
  return false;
}

std::string GifEncoder::gifError(int code) const {
  return output_.failed ? "the file could not be written" : GifErrorString(code);
}

bool GifEncoder::start() {
  int status = 0;
  // giflib keeps the address of output_ for its callbacks, so the encoder must stay where it is;
  // its copying is deleted.
  gif_ = EGifOpen(&output_, &GifEncoder::write, &status);
  if (gif_ == nullptr) return fail(gifError(status));
  std::array<GifColorType, kColorTableSize> table{};
  for (int color = 0; color < kColorCount; ++color) {
    const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(color)];
    table[static_cast<std::size_t>(color)] = {static_cast<GifByteType>(rgb >> 16),
                                              static_cast<GifByteType>(rgb >> 8),
                                              static_cast<GifByteType>(rgb)};
  }
  ColorMapObject* map = GifMakeMapObject(kColorTableSize, table.data());
  if (map == nullptr) return fail("out of memory");
  // Graphics control, comment and application extensions belong to GIF89a. The version has to be
  // set before the screen descriptor, because the header is written with it.
  EGifSetGifVersion(gif_, true);
  const bool described = EGifPutScreenDesc(gif_, width_ * scale_.x, height_ * scale_.y,
                                           kColorTableBits, 0, map) == GIF_OK;
  // giflib made its own copy of the map, so this one is freed whether or not the call succeeded.
  GifFreeMapObject(map);
  const bool looped =
      described && EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
      EGifPutExtensionBlock(gif_, sizeof kLoopApplication - 1, kLoopApplication) == GIF_OK &&
      EGifPutExtensionBlock(gif_, sizeof kLoopForever, kLoopForever) == GIF_OK &&
      EGifPutExtensionTrailer(gif_) == GIF_OK;
  return looped || fail(gifError(gif_->Error));
}

GifEncoder::Rectangle GifEncoder::changedRectangle(const ColorPicture& screen) const {
  // The first frame has nothing to build on and must cover the whole screen.
  if (!shown_) return {0, 0, width_, height_};
  int left = width_;
  int right = -1;
  int top = height_;
  int bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (screen.at(x, y) == shown_->at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Nothing changed: a single unchanged pixel still gives the frame its time.
  if (right < 0) return {0, 0, 1, 1};
  // The bounds are inclusive: columns 10 to 12 give a width of 3.
  return {left, top, right - left + 1, bottom - top + 1};
}

bool GifEncoder::putFrame(const ColorPicture& screen, Rectangle changed, int delay) {
  const bool transparent = shown_.has_value();
  GraphicsControlBlock control{};
  // Leaves the picture in place after the frame. Without this, the area outside the next rectangle
  // and its transparent pixels would not show the earlier picture.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = transparent ? kTransparent : NO_TRANSPARENT_COLOR;
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&control, extension.data());
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()),
                       extension.data()) != GIF_OK ||
      EGifPutImageDesc(gif_, changed.x * scale_.x, changed.y * scale_.y, changed.width * scale_.x,
                       changed.height * scale_.y, false, nullptr) != GIF_OK) {
    return false;
  }
  // One screen row, already widened by scale_.x. It is sent scale_.y times, so the lines written
  // match the height declared in the image descriptor.
  std::vector<GifPixelType> line;
  line.reserve(static_cast<std::size_t>(changed.width) * static_cast<std::size_t>(scale_.x));
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    line.clear();
    for (int x = changed.x; x < changed.x + changed.width; ++x) {
      const std::uint8_t color = screen.at(x, y);
      // Runs of unchanged pixels become runs of one index, which LZW packs well. The first frame
      // has no shown_ to compare with and uses real colours throughout.
      const bool same = transparent && shown_->at(x, y) == color;
      line.insert(line.end(), static_cast<std::size_t>(scale_.x),
                  same ? GifPixelType{kTransparent} : GifPixelType{color});
    }
    for (int copy = 0; copy < scale_.y; ++copy) {
      if (EGifPutLine(gif_, line.data(), static_cast<int>(line.size())) != GIF_OK) return false;
    }
  }
  return true;
}

bool GifEncoder::addFrame(const ColorPicture& screen, int delay) {
  if (!error_.empty()) return false;
  if (frames_ == kMaxGifFrames) {
    return fail("more than " + std::to_string(kMaxGifFrames) + " frames");
  }
  if (gif_ == nullptr && !start()) return false;
  // A delay outside the limits is adjusted, not refused: 0 becomes 2.
  const int shownFor = std::clamp(delay, kMinGifDelay, kMaxGifDelay);
  if (!putFrame(screen, changedRectangle(screen), shownFor)) {
    return fail(gifError(gif_->Error));
  }
  // Updated only after the frame is written in full, since the next frame's rectangle and
  // transparent pixels are reckoned against it.
  shown_ = screen;
  ++frames_;
  return true;
}

bool GifEncoder::addComment(std::string_view text) {
  if (!error_.empty()) return false;
  if (gif_ == nullptr && !start()) return false;
  // giflib splits the text into the 255-byte blocks a comment is made of.
  const std::string comment(text);
  return EGifPutComment(gif_, comment.c_str()) == GIF_OK || fail(gifError(gif_->Error));
}

bool GifEncoder::finish() {
  if (gif_ == nullptr) {
    // An error from a failed opening is kept; otherwise nothing was ever added.
    if (error_.empty()) fail("no frames");
    return false;
  }
  int status = 0;
  // gif_ is cleared before the close so that the destructor cannot close the same handle again.
  const bool closed = EGifCloseFile(std::exchange(gif_, nullptr), &status) == GIF_OK;
  if (!closed) fail(gifError(status));
  // A clean close does not undo an earlier failure, such as one frame too many.
  return closed && error_.empty();
}

}  // namespace z::pictures
