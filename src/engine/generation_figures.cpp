#include "engine/generation_figures.h"

#include <cmath>

#include "engine/point_distance.h"
#include "model/program.h"

namespace z {
namespace {

struct ScreenPoint {
  int x;
  int y;
};

// Rounds half away from zero; the values here are finite and well within int.
int roundHalfAway(float v) { return static_cast<int>(std::round(static_cast<double>(v))); }

// The 16-bit sum of two coordinates, times 0.5.
float midpoint(i16 a, i16 b) { return static_cast<float>(wrappingAdd(a, b)) * 0.5f; }

class FigurePainter {
 public:
  FigurePainter(Program& program, const ColorTriple& colors)
      : params_(program.params), screen_(program.display.screen), colors_(colors) {}

  void draw(i16 mode, const WorkingSet& p) {
    switch (mode) {
      case 1:
        pixel(p.a, colors_.c1);
        pixel(p.b, colors_.c2);
        break;
      case 2:
        line(p.a, p.b, colors_.c2);
        break;
      case 3:
        trails(p);
        break;
      case 5:
        box(p.a, p.b, colors_.c1);
        break;
      case 6:
        circle(p.a, p.b);
        break;
      case 7:
        pixel(p.a, colors_.c1);
        line(p.a, p.b, colors_.c1);
        line(p.b, p.c, colors_.c2);
        line(p.c, p.a, colors_.c3);
        break;
      default:
        if (mode <= 0) {
          pixel(p.a, colors_.c1);
        } else {  // 4 and every mode above 7
          trails(p);
          line(p.a, p.b, colors_.c2);
        }
        break;
    }
  }

 private:
  ScreenPoint at(AreaPoint z) const {
    return {int{z.x} + int{params_.areaOffsetX}, int{z.y} + int{params_.areaOffsetY}};
  }

  void pixel(AreaPoint z, i16 color) {
    const ScreenPoint s = at(z);
    screen_.setPixel(s.x, s.y, color);
  }

  void box(AreaPoint corner, AreaPoint opposite, i16 color) {
    const ScreenPoint f = at(corner);
    const ScreenPoint t = at(opposite);
    screen_.drawBox(f.x, f.y, t.x, t.y, color);
  }

  void line(AreaPoint from, AreaPoint to, i16 color) {
    const ScreenPoint f = at(from);
    const ScreenPoint t = at(to);
    screen_.drawLine(f.x, f.y, t.x, t.y, color);
  }

  bool onTrailGrid(AreaPoint z) const {
    return z.x >= 0 && z.x <= params_.areaMaxX && z.y >= 0 && z.y <= params_.areaMaxY;
  }

  // The lines by which the dots reached the generation's points. Until startupBug is set,
  // a previous point off the area's grid (the start marker, a reflected edge point) leaves
  // out both trails of this copy.
  void trails(const WorkingSet& p) {
    if (params_.startupBug == 0 && !(onTrailGrid(p.d1) && onTrailGrid(p.d2))) return;
    line(p.d1, p.a, colors_.c1);
    line(p.d2, p.b, colors_.c3);
  }

  // Around the midpoint of A-B, radius half their distance.
  void circle(AreaPoint a, AreaPoint b) {
    const int radius = roundHalfAway(pointDistance(a.x, a.y, b.x, b.y) * 0.5f);
    const int cx = roundHalfAway(midpoint(a.x, b.x) + static_cast<float>(params_.areaOffsetX));
    const int cy = roundHalfAway(midpoint(a.y, b.y) + static_cast<float>(params_.areaOffsetY));
    screen_.drawCircle(cx, cy, radius, colors_.c1);
  }

  const ParameterSet& params_;
  Screen& screen_;
  ColorTriple colors_;
};

}  // namespace

void plotCopy(Program& program, i16 mode, const ColorTriple& colors, const WorkingSet& points) {
  FigurePainter(program, colors).draw(mode, points);
}

}  // namespace z
