#include "engine/coupling_lines.h"

#include <array>
#include <cstdint>

#include "engine/color_triple.h"
#include "model/program.h"

namespace z {
namespace {

// One coordinate of a point and of its mirror image, each on the screen both as an x and as
// a y: the diagonal images take their x from a y and their y from an x.
struct Images {
  int asX;
  int asY;
  int mirroredAsX;
  int mirroredAsY;
};

Images images(i16 c, i16 sum, const ParameterSet& params) {
  const i16 mirrored = wrap16(std::int32_t{sum} - c);
  return {c + params.areaOffsetX, c + params.areaOffsetY, mirrored + params.areaOffsetX,
          mirrored + params.areaOffsetY};
}

// Lines from one image of a point to the next, each from where the last one ended.
class Chain {
 public:
  Chain(Screen& screen, int x, int y) : screen_(screen), x_(x), y_(y) {}
  void to(int x, int y, i16 color) {
    screen_.drawLine(x_, y_, x, y, color);
    x_ = x;
    y_ = y;
  }

 private:
  Screen& screen_;
  int x_;
  int y_;
};

// The fourfold chain: the rectangle through a point's four images, clockwise from the point
// as (x, y) runs from its own coordinates to their mirror images: left edge, top edge in c2,
// right edge, bottom edge, the last two in c3. The bottom edge comes before the right one,
// in the same colour, and together with the top edge, its mirror image.
void drawRectangle(Screen& screen, const Images& x, const Images& y, const ColorTriple& shade) {
  screen.drawLine(x.asX, y.asY, x.asX, y.mirroredAsY, shade.c1);
  screen.drawLineAndMirror(x.asX, y.mirroredAsY, x.mirroredAsX, y.mirroredAsY, y.asY, y.asY,
                           shade.c2, shade.c3);
  screen.drawLine(x.mirroredAsX, y.mirroredAsY, x.mirroredAsX, y.asY, shade.c3);
}

}  // namespace

void drawCouplingLines(Program& program, int g, i16 c) {
  const ParameterSet& params = program.params;
  const i16 symmetries = params.symmetries;
  if (symmetries == 1) return;
  const ColorTriple shade = colorTriple(params, program.run, c);
  const i16 sumX = wrappingAdd(params.areaMinX, params.areaMaxX);
  const i16 sumY = wrappingAdd(params.areaMinY, params.areaMaxY);
  const GenerationRecord& record = program.ring.slot(g);
  const std::array<std::array<i16, 2>, 2> points{{{record.x1, record.y1}, {record.x2, record.y2}}};
  // Drawing mode 0 has only the first point.
  const std::size_t pointCount = params.drawingMode == 0 ? 1 : 2;
  // Twofold symmetry joins a point to its mirror only; eightfold passes the diagonal images
  // too; every other value draws the fourfold chain.
  const bool fourfold = symmetries != 2;
  const bool eightfold = symmetries == 8;
  for (std::size_t k = 0; k < pointCount; ++k) {
    const Images x = images(points[k][0], sumX, params);
    const Images y = images(points[k][1], sumY, params);
    if (fourfold && !eightfold) {
      drawRectangle(program.display.screen, x, y, shade);
      continue;
    }
    Chain chain(program.display.screen, x.asX, y.asY);
    chain.to(x.asX, y.mirroredAsY, shade.c1);
    if (eightfold) {
      chain.to(y.mirroredAsX, x.asY, shade.c2);
      chain.to(y.asX, x.asY, shade.c2);
    }
    if (fourfold) {
      chain.to(x.mirroredAsX, y.mirroredAsY, shade.c2);
      chain.to(x.mirroredAsX, y.asY, shade.c3);
    }
    if (eightfold) {
      chain.to(y.asX, x.mirroredAsY, shade.c1);
      chain.to(y.mirroredAsX, x.mirroredAsY, shade.c3);
    }
    if (fourfold) chain.to(x.asX, y.asY, shade.c3);
  }
}

}  // namespace z
