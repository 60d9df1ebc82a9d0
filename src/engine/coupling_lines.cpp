#include "engine/coupling_lines.h"

#include <array>
#include <cstdint>

#include "engine/color_triple.h"
#include "model/program.h"

namespace z {
namespace {

// The coordinates a link can take: the point's own, or their mirror images.
enum Coordinate : std::uint8_t { kX, kY, kMirroredX, kMirroredY };
enum class When : std::uint8_t { NotOne, OnlyEight, NeitherOneNorTwo };

struct Link {
  Coordinate x;
  Coordinate y;
  std::uint8_t shade;  // 0..2: c1, c2, c3
  When when;
};

// The chain through a point's images and back. The diagonal images take their x from the
// y mirror and their y from the x mirror.
constexpr std::array<Link, 8> kChain{{
    {kX, kMirroredY, 0, When::NotOne},
    {kMirroredY, kX, 1, When::OnlyEight},
    {kY, kX, 1, When::OnlyEight},
    {kMirroredX, kMirroredY, 1, When::NeitherOneNorTwo},
    {kMirroredX, kY, 2, When::NeitherOneNorTwo},
    {kY, kMirroredX, 0, When::OnlyEight},
    {kMirroredY, kMirroredX, 2, When::OnlyEight},
    {kX, kY, 2, When::NeitherOneNorTwo},
}};

bool applies(When when, i16 symmetries) {
  switch (when) {
    case When::NotOne:
      return symmetries != 1;
    case When::OnlyEight:
      return symmetries == 8;
    case When::NeitherOneNorTwo:
      break;
  }
  return symmetries != 1 && symmetries != 2;
}

}  // namespace

void drawCouplingLines(Program& program, int g, i16 c) {
  const ParameterSet& params = program.params;
  if (params.symmetries == 1) return;
  const ColorTriple triple = colorTriple(params, program.run, c);
  const std::array<i16, 3> shades{triple.c1, triple.c2, triple.c3};
  const i16 sumX = wrappingAdd(params.areaMinX, params.areaMaxX);
  const i16 sumY = wrappingAdd(params.areaMinY, params.areaMaxY);
  const GenerationRecord& record = program.ring.slot(g);
  const std::array<std::array<i16, 2>, 2> points{{{record.x1, record.y1}, {record.x2, record.y2}}};
  // Drawing mode 0 has only the first point.
  const std::size_t pointCount = params.drawingMode == 0 ? 1 : 2;
  Screen& screen = program.display.screen;
  for (std::size_t k = 0; k < pointCount; ++k) {
    const i16 x = points[k][0];
    const i16 y = points[k][1];
    const std::array<i16, 4> coordinate{x, y, wrap16(std::int32_t{sumX} - x),
                                        wrap16(std::int32_t{sumY} - y)};
    int fromX = x + params.areaOffsetX;
    int fromY = y + params.areaOffsetY;
    for (const Link& link : kChain) {
      if (!applies(link.when, params.symmetries)) continue;
      const int toX = coordinate[link.x] + params.areaOffsetX;
      const int toY = coordinate[link.y] + params.areaOffsetY;
      screen.drawLine(fromX, fromY, toX, toY, shades[link.shade]);
      fromX = toX;
      fromY = toY;
    }
  }
}

}  // namespace z
