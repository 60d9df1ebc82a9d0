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
    if (!drawsTrails(p)) return;
    line(p.d1, p.a, colors.c1);
    line(p.d2, p.b, colors.c3);
  }

  // Around the midpoint of A-B, radius half their distance.
  void circle(AreaPoint a, AreaPoint b, i16 color);

  bool drawsTrails(const WorkingSet& p) const {
    return params_.startupBug != 0 || (onTrailGrid(p.d1) && onTrailGrid(p.d2));
  }
  int screenX(AreaPoint z) const { return int{z.x} + int{params_.areaOffsetX}; }
  int screenY(AreaPoint z) const { return int{z.y} + int{params_.areaOffsetY}; }
  Screen& screen() { return screen_; }

 private:
  bool onTrailGrid(AreaPoint z) const {
    return z.x >= 0 && z.x <= params_.areaMaxX && z.y >= 0 && z.y <= params_.areaMaxY;
  }

  const ParameterSet& params_;
  Screen& screen_;
};

// The colour of a part in a copy and in the copy's mirror image.
struct ColorPair {
  i16 color;
  i16 mirror;
};

// The three colours of a figure in a copy and in its mirror image.
struct PairedColors {
  ColorPair c1;
  ColorPair c2;
  ColorPair c3;
};

inline PairedColors pairedColors(const ColorTriple& copy, const ColorTriple& image) {
  return {{copy.c1, image.c1}, {copy.c2, image.c2}, {copy.c3, image.c3}};
}

// Draws each part of a copy's figure and of the copy's mirror image across the area's
// middle row, so that a line and its image are traced together. The parts of the two
// copies come in another order than copy by copy: only for copies whose order cannot show.
class MirrorPairPainter {
 public:
  MirrorPairPainter(FigurePainter& single, i16 sumY) : single_(single), sumY_(sumY) {}

  void pixel(AreaPoint z, ColorPair color) {
    single_.pixel(z, color.color);
    single_.pixel(mirrored(z), color.mirror);
  }

  void line(AreaPoint from, AreaPoint to, ColorPair color) {
    single_.screen().drawLineAndMirror(
        single_.screenX(from), single_.screenY(from), single_.screenX(to), single_.screenY(to),
        single_.screenY(mirrored(from)), single_.screenY(mirrored(to)), color.color, color.mirror);
  }

  void box(AreaPoint corner, AreaPoint opposite, ColorPair color) {
    single_.box(corner, opposite, color.color);
    single_.box(mirrored(corner), mirrored(opposite), color.mirror);
  }

  void trails(const WorkingSet& p, const PairedColors& colors) {
    const WorkingSet image = reflected<&AreaPoint::y>(p, sumY_);
    if (single_.drawsTrails(p) && single_.drawsTrails(image)) {
      line(p.d1, p.a, colors.c1);
      line(p.d2, p.b, colors.c3);
      return;
    }
    single_.trails(p, {colors.c1.color, colors.c2.color, colors.c3.color});
    single_.trails(image, {colors.c1.mirror, colors.c2.mirror, colors.c3.mirror});
  }

  void circle(AreaPoint a, AreaPoint b, ColorPair color) {
    single_.circle(a, b, color.color);
    single_.circle(mirrored(a), mirrored(b), color.mirror);
  }

 private:
  AreaPoint mirrored(AreaPoint z) const { return {z.x, mirroredCoordinate(z.y, sumY_)}; }

  FigurePainter& single_;
  i16 sumY_;
};

// How a figure's parts lie: whether a copy's figure is one drawing call, and whether all its
// pixels lie within the rows of the working set's points (a circle's do not).
struct FigureShape {
  bool onePart;
  bool withinPointRows;
};

// Calls drawCopies(figure, shape) with the figure of drawing mode `mode`, where
// figure(painter, colors, points) draws one copy, by a FigurePainter in a ColorTriple or by a
// MirrorPairPainter (the copy with its mirror image) in PairedColors. The mode is looked at
// once a generation, not once a copy.
template <typename DrawCopies>
void withFigureOf(i16 mode, DrawCopies drawCopies) {
  switch (mode) {
    case 1:
      drawCopies(
          [](auto& painter, const auto& c, const WorkingSet& p) {
            painter.pixel(p.a, c.c1);
            painter.pixel(p.b, c.c2);
          },
          FigureShape{false, true});
      return;
    case 2:
      drawCopies(
          [](auto& painter, const auto& c, const WorkingSet& p) { painter.line(p.a, p.b, c.c2); },
          FigureShape{true, true});
      return;
    case 3:
      drawCopies([](auto& painter, const auto& c, const WorkingSet& p) { painter.trails(p, c); },
                 FigureShape{false, true});
      return;
    case 5:
      drawCopies(
          [](auto& painter, const auto& c, const WorkingSet& p) { painter.box(p.a, p.b, c.c1); },
          FigureShape{true, true});
      return;
    case 6:
      drawCopies(
          [](auto& painter, const auto& c, const WorkingSet& p) { painter.circle(p.a, p.b, c.c1); },
          FigureShape{true, false});
      return;
    case 7:
      drawCopies(
          [](auto& painter, const auto& c, const WorkingSet& p) {
            painter.pixel(p.a, c.c1);
            painter.line(p.a, p.b, c.c1);
            painter.line(p.b, p.c, c.c2);
            painter.line(p.c, p.a, c.c3);
          },
          FigureShape{false, true});
      return;
    default:
      if (mode <= 0) {
        drawCopies(
            [](auto& painter, const auto& c, const WorkingSet& p) { painter.pixel(p.a, c.c1); },
            FigureShape{true, true});
      } else {  // 4 and every mode above 7
        drawCopies(
            [](auto& painter, const auto& c, const WorkingSet& p) {
              painter.trails(p, c);
              painter.line(p.a, p.b, c.c2);
            },
            FigureShape{false, true});
      }
      return;
  }
}

}  // namespace z
