#include "files/parameter_lines.h"

namespace z::files {
namespace {

// One field of dot 1, then the same field of dot 2.
template <typename T>
std::vector<FieldSlot> bothDots(ParameterSet& params, T DotParams::*field) {
  return {&(params.dot(1).*field), &(params.dot(2).*field)};
}

// The x components of dot 1 and dot 2, then the y components of dot 1 and dot 2.
template <typename T>
std::vector<FieldSlot> xThenY(ParameterSet& params, Pair<T> DotParams::*field) {
  Pair<T>& one = params.dot(1).*field;
  Pair<T>& two = params.dot(2).*field;
  return {&one.x, &two.x, &one.y, &two.y};
}

}  // namespace

std::vector<FieldSlot> lineFields(ParameterSet& params, FileHeader& header, int line) {
  DotParams& one = params.dot(1);
  DotParams& two = params.dot(2);
  switch (line) {
    case 1:
      return {&header.a, &header.b};
    case 2:
      return {&params.generationsOnScreen};
    case 3:
      return {&params.drawingMode};
    case 4:
      return {&params.transferType};
    case 5:
      return {&params.colorStrategy};
    case 6:
      return {&params.baseColor};
    case 7:
      return {&params.symmetries};
    case 8:
      return {&params.eightfoldPathBug};
    case 9:
      return {&params.startupBug};
    case 10:
      return {&params.erasingBug};
    case 11:
      return {&params.boredomThreshold};
    case 12:
      return {&params.boredomRho};
    case 13:
      return {&params.symmetryCoupling};
    case 14:
      return bothDots(params, &DotParams::dotType);
    case 15:
      return bothDots(params, &DotParams::laterality);
    case 16:
      return bothDots(params, &DotParams::turnStrategy);
    case 17:
      return bothDots(params, &DotParams::walkLength);
    case 18:
      return bothDots(params, &DotParams::rho);
    case 19:
      return {&one.headingX, &two.headingX, &one.headingY, &two.headingY};
    case 20:
      return xThenY(params, &DotParams::gliderK);
    case 21:
      return xThenY(params, &DotParams::gliderB);
    case 22:
      return xThenY(params, &DotParams::gliderM1);
    case 23:
      return xThenY(params, &DotParams::gliderM2);
    case 24:
      return xThenY(params, &DotParams::gliderM3);
    case 25:
      return xThenY(params, &DotParams::gliderM4);
    case 26:
      return xThenY(params, &DotParams::gliderA1);
    case 27:
      return xThenY(params, &DotParams::gliderA2);
    case 28:
      return {&params.dT};
    case 29:
      return bothDots(params, &DotParams::wheelRatio);
    case 30:
      return bothDots(params, &DotParams::centerOffset);
    default:
      return {};
  }
}

}  // namespace z::files
