#pragma once
// The figure of one generation copy: point, two points, segment, trails, box, circle or
// triangle, by the drawing mode the generation was stored with.
#include "display/numeric.h"
#include "display/screen.h"
#include "engine/color_triple.h"
#include "engine/working_set.h"
#include "model/parameter_set.h"

namespace z {

// Draws the parts of a copy's figure on the screen, its points moved from the area onto the
// screen. Inline: a generation draws up to eight copies of a few lines each.
class FigurePainter {
 public:
  FigurePainter(const ParameterSet& params, Screen& screen) : params_(params), screen_(screen) {}

  void pixel(AreaPoint z, i16 color) { screen_.setPixel(screenX(z), screenY(z), color); }

  void line(AreaPoint from, AreaPoint to, i16 color) {
    screen_.drawLine(screenX(from), screenY(from), screenX(to), screenY(to), color);
  }

  void box(AreaPoint corner, AreaPoint opposite, i16 color) {
    screen_.drawBox(screenX(corner), screenY(corner), screenX(opposite), screenY(opposite), color);
  }

  // The lines by which the dots reached the generation's points. Until startupBug is set,
  // a previous point off the area's grid (the start marker, a reflected edge point) leaves
  // out both trails of this copy.
  void trails(const WorkingSet& p, const ColorTriple& colors) {
    if (params_.startupBug == 0 && !(onTrailGrid(p.d1) && onTrailGrid(p.d2))) return;
    line(p.d1, p.a, colors.c1);
    line(p.d2, p.b, colors.c3);
  }

  // Around the midpoint of A-B, radius half their distance.
  void circle(AreaPoint a, AreaPoint b, i16 color);

 private:
  int screenX(AreaPoint z) const { return int{z.x} + int{params_.areaOffsetX}; }
  int screenY(AreaPoint z) const { return int{z.y} + int{params_.areaOffsetY}; }

  bool onTrailGrid(AreaPoint z) const {
    return z.x >= 0 && z.x <= params_.areaMaxX && z.y >= 0 && z.y <= params_.areaMaxY;
  }

  const ParameterSet& params_;
  Screen& screen_;
};

// Calls drawCopies(figure) with the figure of drawing mode `mode`, where figure(colors,
// points) draws one copy: the mode is looked at once a generation, not once a copy.
template <typename DrawCopies>
void withFigureOf(i16 mode, FigurePainter& painter, DrawCopies drawCopies) {
  switch (mode) {
    case 1:
      drawCopies([&painter](const ColorTriple& c, const WorkingSet& p) {
        painter.pixel(p.a, c.c1);
        painter.pixel(p.b, c.c2);
      });
      return;
    case 2:
      drawCopies(
          [&painter](const ColorTriple& c, const WorkingSet& p) { painter.line(p.a, p.b, c.c2); });
      return;
    case 3:
      drawCopies([&painter](const ColorTriple& c, const WorkingSet& p) { painter.trails(p, c); });
      return;
    case 5:
      drawCopies(
          [&painter](const ColorTriple& c, const WorkingSet& p) { painter.box(p.a, p.b, c.c1); });
      return;
    case 6:
      drawCopies([&painter](const ColorTriple& c, const WorkingSet& p) {
        painter.circle(p.a, p.b, c.c1);
      });
      return;
    case 7:
      drawCopies([&painter](const ColorTriple& c, const WorkingSet& p) {
        painter.pixel(p.a, c.c1);
        painter.line(p.a, p.b, c.c1);
        painter.line(p.b, p.c, c.c2);
        painter.line(p.c, p.a, c.c3);
      });
      return;
    default:
      if (mode <= 0) {
        drawCopies(
            [&painter](const ColorTriple& c, const WorkingSet& p) { painter.pixel(p.a, c.c1); });
      } else {  // 4 and every mode above 7
        drawCopies([&painter](const ColorTriple& c, const WorkingSet& p) {
          painter.trails(p, c);
          painter.line(p.a, p.b, c.c2);
        });
      }
      return;
  }
}

}  // namespace z
