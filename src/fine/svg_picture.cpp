/*
 * Turns recorded drawing calls into the text of one SVG document. svgPicture builds a writer,
 * whose constructor emits the header, clip and background, passes it each generation that has
 * calls, and takes the finished text. Every step appends to the same string, so call order is
 * paint order and later figures cover earlier ones. Coordinates travel as doubled integers until
 * they are written, which keeps the half pixels of an odd pen width exact.
 */
#include "fine/svg_picture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace z::fine {
namespace {

std::string hexColor(int screenColor) {
  // Room for "#", six hex digits and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x",
                static_cast<unsigned>(kColorRgb[static_cast<std::size_t>(screenColor)]));
  return text;
}

// A grid position in halves: whole, or whole and a half.
std::string halves(std::int64_t twice) {
  // 7 becomes "3.5" and 8 becomes "4", with no floating-point formatting involved.
  std::string text = std::to_string(twice / 2);
  if (twice % 2 != 0) text += ".5";
  return text;
}

// The constructor and finish write the two ends of the same elements: the svg and the clipped g
// opened first stay open until finish closes them.
class SvgWriter {
 public:
  // Begins the picture: the 4:3 grid as the view, the background, and the group that
  // clips the figures to the screen and gives them the pen.
  SvgWriter(const FineGeometry& geometry, const std::array<int, 4>& pixelColors)
      : geometry_(geometry), pixelColors_(pixelColors), pen_(geometry.lineWidth()) {
    const std::string width = std::to_string(geometry.grid().width);
    const std::string height = std::to_string(geometry.grid().height);
    const std::string size = "width=\"" + width + "\" height=\"" + height + "\"";
    text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" " + size +
             " viewBox=\"0 0 " + width + " " + height + "\">\n";
    text_ += "<defs><clipPath id=\"screen\"><rect " + size + "/></clipPath></defs>\n";
    text_ += "<rect " + size + " fill=\"" + hexColor(pixelColors[0]) + "\"/>\n";
    // Square caps carry a stroke half a pen past each end point, so a level or upright line covers
    // the whole pen square at both ends.
    text_ += "<g clip-path=\"url(#screen)\" fill=\"none\" stroke-width=\"" + std::to_string(pen_) +
             "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\">\n";
  }

  void generation(const Generation& generation) {
    // The first call's colour stands for the group, so the generation must hold at least one call;
    // svgPicture skips empty ones.
    const std::uint8_t color = generation.calls.front().color;
    text_ += "<g stroke=\"" + colorOf(color) + "\">\n";
    for (const DrawCall& call : generation.calls) element(call, color);
    text_ += "</g>\n";
  }

  std::string finish() {
    text_ += "</g>\n</svg>\n";
    // The text is moved out of the member, so finish must be the last call on the writer.
    return std::move(text_);
  }

 private:
  // The mask keeps the index within the four entries of pixelColors_.
  std::string colorOf(std::uint8_t value) const {
    return hexColor(pixelColors_[static_cast<std::size_t>(value & 3u)]);
  }
  // The pen's centre, in halves of a grid pixel, at the screen pixel's centre.
  std::int64_t centreX(int x) const { return 2 * geometry_.penX(x) + pen_; }
  // With penY at 10 and a pen of 3 this gives 23, written as 11.5, the middle of rows 10 to 12.
  std::int64_t centreY(int y) const { return 2 * geometry_.penY(y) + pen_; }

  // The element's own colour where it is not its generation's.
  void open(const char* name, std::uint8_t color, std::uint8_t groupColor) {
    text_ += '<';
    text_ += name;
    if (color != groupColor) text_ += " stroke=\"" + colorOf(color) + "\"";
  }
  void attribute(const char* name, std::int64_t twice) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"" + halves(twice) + "\"";
  }

  // Points get no group colour, since they are filled and always name their own colour.
  void element(const DrawCall& call, std::uint8_t groupColor) {
    switch (call.kind) {
      case DrawCall::Kind::Pixel:
        point(call.color, 2 * geometry_.penX(call.x1), 2 * geometry_.penY(call.y1));
        return;
      case DrawCall::Kind::Line:
        line(call, groupColor);
        return;
      case DrawCall::Kind::Box:
        // A box without width or height is the line along it (an empty rect shows nothing).
        if (call.x1 == call.x2 || call.y1 == call.y2) {
          line(call, groupColor);
          return;
        }
        open("rect", call.color, groupColor);
        // The corners may come in either order, while a rect needs its smaller corner and sizes
        // that are not negative.
        attribute("x", std::min(centreX(call.x1), centreX(call.x2)));
        attribute("y", std::min(centreY(call.y1), centreY(call.y2)));
        attribute("width", std::abs(centreX(call.x2) - centreX(call.x1)));
        attribute("height", std::abs(centreY(call.y2) - centreY(call.y1)));
        text_ += "/>\n";
        return;
      case DrawCall::Kind::Circle:
        circle(call, groupColor);
        return;
      case DrawCall::Kind::Clear:
        return;
    }
  }

  void line(const DrawCall& call, std::uint8_t groupColor) {
    open("line", call.color, groupColor);
    attribute("x1", centreX(call.x1));
    attribute("y1", centreY(call.y1));
    attribute("x2", centreX(call.x2));
    attribute("y2", centreY(call.y2));
    text_ += "/>\n";
  }

  void circle(const DrawCall& call, std::uint8_t groupColor) {
    // For a circle, x2 of the call carries the radius; the two axes scale separately, hence an
    // ellipse.
    const std::int64_t rx = geometry_.radiusX(call.x2);
    const std::int64_t ry = geometry_.radiusY(call.x2);
    // A circle of no size is the pen's square, as the grid draws it.
    if (rx == 0 && ry == 0) {
      point(call.color, 2 * geometry_.penX(call.x1), 2 * geometry_.penY(call.y1));
      return;
    }
    open("ellipse", call.color, groupColor);
    attribute("cx", centreX(call.x1));
    attribute("cy", centreY(call.y1));
    // attribute takes halves, so whole grid radii are doubled.
    attribute("rx", 2 * rx);
    attribute("ry", 2 * ry);
    text_ += "/>\n";
  }

  // The pen's square, filled.
  void point(std::uint8_t color, std::int64_t twiceX, std::int64_t twiceY) {
    // Without stroke="none" the square would inherit the group's stroke and grow by half a pen on
    // every side.
    text_ += "<rect stroke=\"none\" fill=\"" + colorOf(color) + "\"";
    attribute("x", twiceX);
    attribute("y", twiceY);
    attribute("width", 2 * pen_);
    attribute("height", 2 * pen_);
    text_ += "/>\n";
  }

  // Both are references into the caller's objects, which must outlive the writer.
  const FineGeometry& geometry_;
  const std::array<int, 4>& pixelColors_;
  int pen_;
  std::string text_;
};

}  // namespace

std::string svgPicture(const std::vector<Generation>& generations, const FineGeometry& geometry,
                       const std::array<int, 4>& pixelColors) {
  SvgWriter writer(geometry, pixelColors);
  for (const Generation& generation : generations) {
    if (!generation.calls.empty()) writer.generation(generation);
  }
  return writer.finish();
}

}  // namespace z::fine
