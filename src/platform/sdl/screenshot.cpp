/*
 * Turns a screen snapshot into RGB pixels and saves them as a PNG under a new name. screenImage
 * paints the common frame, thins it to the screen's real pixels and enlarges those by whole
 * factors; saveScreenshot encodes the result and tries numbered names until one is free.
 */
#include "platform/sdl/screenshot.h"

#include <array>
#include <system_error>

#include "files/safe_output.h"
#include "platform/pictures/color_picture.h"
#include "platform/pictures/png_file.h"
#include "present/frame_painter.h"

namespace z::sdl {
namespace {

// Names tried within one second before giving up.
constexpr int kNamesPerSecond = 10000;

}  // namespace

ScreenImage screenImage(const present::ScreenSnapshot& snapshot, bool cursorLit, bool native) {
  std::vector<std::uint32_t> frame(
      static_cast<std::size_t>(present::kFrameWidth * present::kFrameHeight));
  present::paintFrame(snapshot, cursorLit, frame);
  // The frame shows each graphics pixel two wide.
  const bool graphics = snapshot.mode == kGraphicsMode;
  const int step = graphics ? 2 : 1;
  const int width = present::kFrameWidth / step;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * present::kFrameHeight);
  // In graphics mode this keeps the first of each pair. The stride runs across row ends, which
  // works because the frame width is even: 640 x 200 becomes 320 x 200.
  for (std::size_t at = 0; at < frame.size(); at += static_cast<std::size_t>(step)) {
    pixels.push_back(frame[at]);
  }
  // A text-screen pixel is half as wide as a graphics pixel: the same 4:3 takes twice the
  // height for each.
  const pictures::PixelScale shown = pictures::pixelScaleFor(std::nullopt, true);
  // By the sizes the header gives, shown is 5 x 6: 320 x 200 becomes 1600 x 1200. Text takes 5 x
  // 12, so 640 x 200 becomes 3200 x 2400.
  const pictures::PixelScale scale =
      native ? pictures::PixelScale{}
             : pictures::PixelScale{shown.x, graphics ? shown.y : 2 * shown.y};
  ScreenImage image{width * scale.x, present::kFrameHeight * scale.y, {}};
  image.rgb.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                    3);
  for (const std::uint32_t pixel :
       pictures::scaledPixels(pixels, width, present::kFrameHeight, scale)) {
    // Red, green, blue from the high byte down: 0x55FFFF gives 0x55, 0xFF, 0xFF. The top byte is
    // ignored.
    for (const int shift : {16, 8, 0}) {
      image.rgb.push_back(static_cast<std::uint8_t>((pixel >> shift) & 0xFFu));
    }
  }
  return image;
}

std::string screenshotName(const std::tm& localTime, int number, std::string_view extension) {
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &localTime);
  return "z-" + std::string(stamp.data()) + "-" + std::to_string(number) + std::string(extension);
}

SavedScreenshot saveScreenshot(const ScreenImage& image, std::string_view patternCode,
                               const std::filesystem::path& folder, const std::tm& localTime) {
  const auto failed = [&](const std::string& why) {
    return SavedScreenshot{std::nullopt,
                           "cannot save a screenshot in " + folder.string() + ": " + why};
  };
  // Encoded before the folder is made, so a picture that fails here leaves nothing on disk.
  const std::vector<std::uint8_t> png =
      pictures::encodePng(image.rgb, image.width, image.height, patternCode);
  if (png.empty()) return failed("the picture could not be encoded");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return failed(error.message());
  for (int number = 1; number <= kNamesPerSecond; ++number) {
    const std::filesystem::path file = folder / screenshotName(localTime, number);
    error = files::writeNewFileSafely(file, png);
    if (!error) return {file, {}};
    // A name already taken, by a file or by anything else, is passed over.
    if (error != std::errc::file_exists && !files::isNotAPlainFileError(error)) break;
  }
  return failed(error.message());
}

}  // namespace z::sdl
