// The vector picture's elements: each call as the element that shows it (a box without width
// or height and a circle without size included), placed where the fine grid draws it.
#include "fine/svg_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text_lines.h"

namespace z::fine {
namespace {

using test::linesOf;

TEST(SvgPicture, EveryCallIsTheElementThatShowsItInItsGenerationsGroup) {
  using Kind = DrawCall::Kind;
  const std::vector<Generation> generations = {
      {{{Kind::Line, 1, 0, 0, 319, 199},
        {Kind::Box, 2, 10, 20, 30, 40},
        {Kind::Box, 1, 10, 20, 10, 40},  // no width: the line along it
        {Kind::Circle, 1, 160, 100, 50, 0},
        {Kind::Circle, 1, 160, 100, 0, 0},  // no size: the pen's square
        {Kind::Pixel, 3, 5, 6, 5, 6}}},
      {},  // a generation that drew nothing has no group
      {{{Kind::Line, 2, 1, 1, 2, 2}}},
  };
  // Palette 0 on blue: pixel values 1..3 show green, red and brown.
  const FineGeometry geometry({1600, 1200});
  const std::vector<std::string> lines = linesOf(svgPicture(generations, geometry, {1, 2, 4, 6}));
  const std::vector<std::string> expected = {
      R"x(<?xml version="1.0" encoding="UTF-8"?>)x",
      R"x(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="1600" height="1200" )x"
      R"x(viewBox="0 0 1600 1200">)x",
      R"x(<defs><clipPath id="screen"><rect width="1600" height="1200"/></clipPath></defs>)x",
      R"x(<rect width="1600" height="1200" fill="#0000aa"/>)x",
      R"x(<g clip-path="url(#screen)" fill="none" stroke-width="1" stroke-linecap="square" )x"
      R"x(stroke-linejoin="miter">)x",
      R"x(<g stroke="#00aa00">)x",
      R"x(<line x1="2.5" y1="3.5" x2="1597.5" y2="1197.5"/>)x",
      R"x(<rect stroke="#aa0000" x="52.5" y="123.5" width="100" height="120"/>)x",
      R"x(<line x1="52.5" y1="123.5" x2="52.5" y2="243.5"/>)x",
      R"x(<ellipse cx="802.5" cy="603.5" rx="250" ry="250"/>)x",
      R"x(<rect stroke="none" fill="#00aa00" x="802" y="603" width="1" height="1"/>)x",
      R"x(<rect stroke="none" fill="#aa5500" x="27" y="39" width="1" height="1"/>)x",
      R"x(</g>)x",
      R"x(<g stroke="#aa0000">)x",
      R"x(<line x1="7.5" y1="9.5" x2="12.5" y2="15.5"/>)x",
      R"x(</g>)x",
      R"x(</g>)x",
      R"x(</svg>)x",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace z::fine
