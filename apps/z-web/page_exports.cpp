/*
 * Answers the page's direct calls from the current run, reached through two shared pointers that a
 * PageView sets when built and clears when destroyed. With no view alive, painting does nothing,
 * the text is empty and the error is 0. Decoding a picture needs no run, since it sets up a Screen
 * of its own for the colours.
 */
#include "page_exports.h"

#include <cstdint>
#include <string>
#include <vector>

#include "display/error_sink.h"
#include "files/picture_file.h"
#include "present/frame_painter.h"
#include "present/screen_snapshot.h"
#include "present/text_screen_dump.h"

namespace z::web {
namespace {

Program* pageProgram = nullptr;
WebHost* pageHost = nullptr;

// Setting a screen's colours never draws, so nothing can fail.
class IgnoreErrors final : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

}  // namespace

PageView::PageView(Program& program, WebHost& host) {
  pageProgram = &program;
  pageHost = &host;
}

// Clears the pointers whichever view set them, so two views must not overlap: the older one's end
// would detach the newer.
PageView::~PageView() {
  pageProgram = nullptr;
  pageHost = nullptr;
}

}  // namespace z::web

using z::web::pageHost;
using z::web::pageProgram;

void z_paint_frame() {
  if (pageProgram != nullptr) pageHost->paint(pageProgram->display.screen);
}

const char* z_screen_text() {
  // Static because the caller gets a bare pointer into it, good until the next call.
  static std::string text;
  text = pageProgram != nullptr ? z::present::textScreenDump(pageProgram->display.screen)
                                : std::string{};
  return text.c_str();
}

int z_command_error() {
  // lastErrorCode counts only while errorCueSounded is set.
  if (pageProgram == nullptr || pageProgram->run.errorCueSounded == 0) return 0;
  return pageProgram->params.lastErrorCode;
}

const unsigned char* z_picture_rgba(const char* path) {
  const z::files::PictureFileRead read = z::files::readPictureFile(path);
  if (!read.image) return nullptr;
  z::web::IgnoreErrors errors;
  z::Screen colours(errors);
  colours.setScreenMode(z::kGraphicsMode);
  colours.setColor(0, 0);
  z::present::ScreenSnapshot snapshot;
  snapshot.mode = z::kGraphicsMode;
  snapshot.videoBuffer = *read.image;
  snapshot.pixelColors = colours.pixelColors();
  std::vector<std::uint32_t> frame(std::size_t{z::present::kFrameWidth} * z::present::kFrameHeight);
  z::present::paintFrame(snapshot, false, frame);
  // The frame shows each graphics pixel two wide: every other one is the picture.
  static std::vector<std::uint8_t> rgba;
  // Refilling overwrites or moves the pixels of the previous call, so the page must copy them
  // first.
  rgba.clear();
  for (std::size_t i = 0; i < frame.size(); i += 2) {
    const std::uint32_t pixel = frame[i];
    // Red comes first and alpha is opaque: 0x55FFFF becomes 55 FF FF FF.
    rgba.insert(rgba.end(),
                {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                 static_cast<std::uint8_t>(pixel), 0xFF});
  }
  return rgba.data();
}
