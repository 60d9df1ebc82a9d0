/*
 * Sets the parameter fields to sample values and holds the 30 lines a save of them must give, so a
 * changed value needs a change in both places. The two text functions join the lines into file
 * text, whole, cut short or with single lines exchanged.
 */
#pragma once
// A parameter set with a different value in every field of the parameter file, and the
// file text it is saved as.
#include <map>
#include <string>

#include "model/parameter_set.h"

namespace z::test {

inline void fillSampleParameters(ParameterSet& p) {
  p.generationsOnScreen = 20;
  p.drawingMode = 3;
  p.transferType = 2;
  p.colorStrategy = 1;
  p.baseColor = 14;
  p.symmetries = 4;
  p.eightfoldPathBug = 1;
  p.startupBug = 0;
  p.erasingBug = 1;
  p.boredomThreshold = 5;
  p.boredomRho = 0.05f;
  p.symmetryCoupling = 1;
  p.dT = 0.01f;

  DotParams& one = p.dot(1);
  one.dotType = 2;
  one.laterality = -1;
  one.turnStrategy = 3;
  one.walkLength = 17;
  one.rho = 0.25f;
  one.headingX = 1;
  one.headingY = 0;
  one.gliderK = {0.5f, -2.5f};
  one.gliderB = {3, 4};
  one.gliderM1 = {1, 2};
  one.gliderM2 = {5, 6};
  one.gliderM3 = {7, 8};
  one.gliderM4 = {9, 10};
  // These reals cover the number formats: 1e7f is saved as 1E+07, 12345678 is rounded to seven
  // digits as 1.234568E+07, and 1e-8f becomes 1E-08 while 0.0000001 below stays without an
  // exponent.
  one.gliderA1 = {3.14159f, 1e7f};
  one.gliderA2 = {12345678.0f, 1e-8f};
  one.wheelRatio = 0.0000001f;
  one.centerOffset = -0.01234567f;

  DotParams& two = p.dot(2);
  two.dotType = 4;
  two.laterality = 1;
  two.turnStrategy = 0;
  two.walkLength = -32768;
  two.rho = 1000000.0f;
  two.headingX = -1;
  two.headingY = 2;
  two.gliderK = {1.5f, 2.0f};
  two.gliderB = {-3, -4};
  two.gliderM1 = {11, 12};
  two.gliderM2 = {13, 14};
  two.gliderM3 = {15, 16};
  two.gliderM4 = {17, 18};
  two.gliderA1 = {0.5f, 100.0f};
  two.gliderA2 = {-0.75f, 6.0f};
  two.wheelRatio = 0.3f;
  two.centerOffset = 32767.0f;
}

// A line of pairs holds x of dot 1 and dot 2, then y of both: gliderK {0.5, -2.5} and {1.5, 2}
// give .5,1.5,-2.5,2.
inline constexpr const char* kSampleLines[30] = {
    "1,8",
    "20",
    "3",
    "2",
    "1",
    "14",
    "4",
    "1",
    "0",
    "1",
    "5",
    ".05",
    "1",
    "2,4",
    "-1,1",
    "3,0",
    "17,-32768",
    ".25,1000000",
    "1,-1,0,2",
    ".5,1.5,-2.5,2",
    "3,-3,4,-4",
    "1,11,2,12",
    "5,13,6,14",
    "7,15,8,16",
    "9,17,10,18",
    "3.14159,.5,1E+07,100",
    "1.234568E+07,-.75,1E-08,6",
    ".01",
    ".0000001,.3",
    "-1.234567E-02,32767",
};

// The first `lines` lines, each with its CR LF.
inline std::string sampleText(int lines = 30) {
  // The count must lie in 0..30, as the index is not checked.
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::string(kSampleLines[i]) + "\r\n";
  return text;
}

// All 30 lines, with the lines numbered in `replaced` (1..30) replaced.
inline std::string sampleTextWith(const std::map<int, std::string>& replaced) {
  std::string text;
  for (int line = 1; line <= 30; ++line) {
    // A replacement is given without its CR LF, which is added here; an empty one makes an empty
    // line, and numbers outside 1..30 are ignored.
    const auto it = replaced.find(line);
    text += (it != replaced.end() ? it->second : std::string(kSampleLines[line - 1])) + "\r\n";
  }
  return text;
}

}  // namespace z::test
