#include <algorithm>
#include <cstdint>

#include "engine/color_triple.h"
#include "engine/coupling_lines.h"
#include "engine/engine.h"
#include "engine/generation_figures.h"
#include "engine/working_set.h"
#include "model/program.h"

namespace z {
namespace {

// Half of a 16-bit sum, rounded half away from zero; it always fits in 16 bits. In whole
// numbers: the real halving is exact, and the quotient truncated towards zero plus the
// remainder (0 or +-1) rounds an odd sum away from zero.
i16 halfRounded(std::int32_t sum) {
  const int w = wrap16(sum);
  return static_cast<i16>(w / 2 + w % 2);
}

// The apex terms over A-B: the corner reached by turning A->B by +90 degrees.
i16 apexFirst(AreaPoint a, AreaPoint b) { return halfRounded(a.x + b.x + a.y - b.y); }
i16 apexSecond(AreaPoint a, AreaPoint b) { return halfRounded(a.y + b.y - a.x + b.x); }

// The working set of the first four copies, or (swapped) of the diagonal copies: x and
// y exchanged in every point, and the apex expressions with their targets exchanged.
WorkingSet fillWorkingSet(Program& program, const GenerationRecord& record, bool swapped) {
  const Dot& dot1 = program.dot(1);
  const Dot& dot2 = program.dot(2);
  WorkingSet s;
  if (!swapped) {
    s.a = {record.x1, record.y1};
    s.b = {record.x2, record.y2};
    s.d1 = {dot1.prevX, dot1.prevY};
    s.d2 = {dot2.prevX, dot2.prevY};
    s.c = {apexFirst(s.a, s.b), apexSecond(s.a, s.b)};
  } else {
    s.a = {record.y1, record.x1};
    s.b = {record.y2, record.x2};
    s.d1 = {dot1.prevY, dot1.prevX};
    s.d2 = {dot2.prevY, dot2.prevX};
    s.c = {apexSecond(s.a, s.b), apexFirst(s.a, s.b)};
  }
  return s;
}

// With startupBug off, a generation with a tested x left of the area (the start marker,
// the x = 0 of a parametric mover) is held back.
bool heldBack(const ParameterSet& params, const WorkingSet& s) {
  if (params.startupBug != 0) return false;
  const i16 minX = params.areaMinX;
  return s.d1.x < minX || s.a.x < minX || s.d2.x < minX || s.b.x < minX;
}

// Both triples one colour, as in every erasing: the order of the copies' stores is free.
bool oneColor(const ColorTriple& a, const ColorTriple& b) {
  return a.c1 == a.c2 && a.c2 == a.c3 && a.c3 == b.c1 && b.c1 == b.c2 && b.c2 == b.c3;
}

// The screen rows a copy's parts can reach: those between its points' least and greatest
// row, moved onto the screen as drawing clamps the ends of lines and boxes.
struct RowRange {
  int least;
  int greatest;
};

template <typename AreaRow>
RowRange screenRows(const WorkingSet& s, int offsetY, AreaRow areaRow) {
  int least = areaRow(s.a);
  int greatest = least;
  for (const AreaPoint& z : {s.b, s.c, s.d1, s.d2}) {
    least = std::min(least, int{areaRow(z)});
    greatest = std::max(greatest, int{areaRow(z)});
  }
  const auto onScreen = [offsetY](int row) {
    return std::clamp(row + offsetY, 0, kScreenHeight - 1);
  };
  return {onScreen(least), onScreen(greatest)};
}

// No screen row holds a pixel of both the copy and its mirror image across the middle row.
bool rowsApart(const WorkingSet& s, i16 sumY, int offsetY) {
  const RowRange copy = screenRows(s, offsetY, [](AreaPoint z) { return z.y; });
  const RowRange image =
      screenRows(s, offsetY, [sumY](AreaPoint z) { return mirroredCoordinate(z.y, sumY); });
  return copy.greatest < image.least || copy.least > image.greatest;
}

void drawSymmetricCopies(Program& program, int g, i16 base) {
  const ParameterSet& params = program.params;
  const GenerationRecord& record = program.ring.slot(g);
  const WorkingSet s = fillWorkingSet(program, record, false);
  if (heldBack(params, s)) return;

  const ColorTriple baseColors = colorTriple(params, program.run, base);
  FigurePainter painter(params, program.display.screen);
  if (params.symmetries == 1) {
    withFigureOf(record.mode, [&](auto figure, FigureShape) { figure(painter, baseColors, s); });
    return;
  }
  const ColorTriple nextColors = colorTriple(params, program.run, nextColor(base));
  const i16 sumX = wrappingAdd(params.areaMinX, params.areaMaxX);
  const i16 sumY = wrappingAdd(params.areaMinY, params.areaMaxY);
  MirrorPairPainter pairs(painter, sumY);
  const auto opposite = [sumX, sumY](const WorkingSet& p) {
    return reflected<&AreaPoint::x>(reflected<&AreaPoint::y>(p, sumY), sumX);
  };
  withFigureOf(record.mode, [&](auto figure, FigureShape shape) {
    // A copy, then its mirror image across the middle row: traced together where the order
    // of their parts cannot matter (one colour in all, one part, or no row in common).
    const bool inAnyOrder = oneColor(baseColors, nextColors) || shape.onePart;
    const auto withMirror = [&](const ColorTriple& copy, const ColorTriple& image,
                                const WorkingSet& p) {
      if (inAnyOrder || (shape.withinPointRows && rowsApart(p, sumY, params.areaOffsetY))) {
        figure(pairs, pairedColors(copy, image), p);
      } else {
        figure(painter, copy, p);
        figure(painter, image, reflected<&AreaPoint::y>(p, sumY));
      }
    };
    withMirror(baseColors, nextColors, s);
    if (params.symmetries == 2) return;
    withMirror(nextColors, baseColors, opposite(s));
    if (params.symmetries == 4) return;
    const WorkingSet diagonal = fillWorkingSet(program, record, true);
    withMirror(nextColors, baseColors, diagonal);
    withMirror(nextColors, baseColors, opposite(diagonal));
  });
}

void drawWithCoupling(Program& program, int g, i16 base) {
  drawSymmetricCopies(program, g, base);
  if (program.params.symmetryCoupling == 1) drawCouplingLines(program, g, base);
}

}  // namespace

void drawGeneration(Program& program, int g) {
  drawWithCoupling(program, g, program.ring.slot(g).color);
}

void eraseGeneration(Program& program, int g) { drawWithCoupling(program, g, 0); }

}  // namespace z
