#include "z-render/state_json.h"

#include <type_traits>

#include "model/program.h"
#include "platform/headless/json_object.h"

namespace z::headless {
namespace {

template <typename T>
std::string pairJson(const Pair<T>& pair) {
  JsonObject object;
  if constexpr (std::is_floating_point_v<T>) {
    object.real("x", pair.x).real("y", pair.y);
  } else {
    object.integer("x", pair.x).integer("y", pair.y);
  }
  return object.compact();
}

JsonObject dotParamsJson(const DotParams& d) {
  JsonObject object;
  object.integer("dotType", d.dotType)
      .integer("laterality", d.laterality)
      .integer("turnStrategy", d.turnStrategy)
      .real("rho", d.rho)
      .integer("walkLength", d.walkLength)
      .integer("headingX", d.headingX)
      .integer("headingY", d.headingY)
      .real("wheelRatio", d.wheelRatio)
      .real("centerOffset", d.centerOffset)
      .raw("gliderK", pairJson(d.gliderK))
      .raw("gliderB", pairJson(d.gliderB))
      .raw("gliderM1", pairJson(d.gliderM1))
      .raw("gliderM2", pairJson(d.gliderM2))
      .raw("gliderM3", pairJson(d.gliderM3))
      .raw("gliderM4", pairJson(d.gliderM4))
      .raw("gliderA1", pairJson(d.gliderA1))
      .raw("gliderA2", pairJson(d.gliderA2));
  return object;
}

void addPatternFields(JsonObject& object, const PatternFields& f) {
  object.integer("generationsOnScreen", f.generationsOnScreen)
      .integer("drawingMode", f.drawingMode)
      .integer("transferType", f.transferType)
      .integer("colorStrategy", f.colorStrategy)
      .integer("baseColor", f.baseColor)
      .integer("symmetries", f.symmetries)
      .integer("symmetryCoupling", f.symmetryCoupling)
      .real("dT", f.dT);
}

void addOtherSettings(JsonObject& object, const ParameterSet& p) {
  object.integer("eightfoldPathBug", p.eightfoldPathBug)
      .integer("startupBug", p.startupBug)
      .integer("erasingBug", p.erasingBug)
      .integer("boredomThreshold", p.boredomThreshold)
      .real("boredomRho", p.boredomRho)
      .real("backgroundFluidity", p.backgroundFluidity)
      .real("paletteFluidity", p.paletteFluidity)
      .integer("patternAge", p.patternAge)
      .integer("numberOfPalettes", p.numberOfPalettes)
      .integer("restoreDisk", p.restoreDisk)
      .integer("restoreFile", p.restoreFile)
      .integer("picDisk", p.picDisk)
      .integer("picFile", p.picFile)
      .integer("prmDisk", p.prmDisk)
      .integer("prmFile", p.prmFile)
      .integer("lastErrorCode", p.lastErrorCode)
      .integer("lastErrorLocation", p.lastErrorLocation)
      .integer("autoRun", p.autoRun)
      .integer("keepGenerations", p.keepGenerations)
      .integer("singleColorMode", p.singleColorMode)
      .integer("frozen", p.frozen)
      .integer("backgroundColor", p.backgroundColor)
      .integer("palette", p.palette)
      .integer("thirdPaletteActive", p.thirdPaletteActive)
      .integer("seed", p.seed)
      .integer("areaMinX", p.areaMinX)
      .integer("areaMinY", p.areaMinY)
      .integer("areaMaxX", p.areaMaxX)
      .integer("areaMaxY", p.areaMaxY)
      .integer("areaOffsetX", p.areaOffsetX)
      .integer("areaOffsetY", p.areaOffsetY);
}

// Each dot's parameters followed by its running position.
std::string dotsJson(const Program& program) {
  std::vector<std::string> dots;
  for (std::size_t i = 0; i < program.dots.size(); ++i) {
    const Dot& dot = program.dots[i];
    JsonObject object = dotParamsJson(program.params.dots[i]);
    object.integer("curX", dot.curX)
        .integer("curY", dot.curY)
        .integer("prevX", dot.prevX)
        .integer("prevY", dot.prevY);
    dots.push_back(object.compact());
  }
  return jsonArray(dots);
}

std::string lastPatternJson(const PatternFields& last) {
  JsonObject object;
  addPatternFields(object, last);
  std::vector<std::string> dots;
  for (const DotParams& d : last.dots) dots.push_back(dotParamsJson(d).compact());
  object.raw("dots", jsonArray(dots));
  return object.compact();
}

std::string generationRingJson(const GenerationRing& ring) {
  std::vector<std::string> slots;
  for (const GenerationRecord& r : ring.slots) {
    JsonObject object;
    object.integer("mode", r.mode)
        .integer("x1", r.x1)
        .integer("y1", r.y1)
        .integer("x2", r.x2)
        .integer("y2", r.y2)
        .integer("color", r.color);
    slots.push_back(object.compact());
  }
  return jsonArray(slots);
}

}  // namespace

std::string stateJson(const Program& program) {
  const ParameterSet& p = program.params;
  JsonObject state;
  addPatternFields(state, p);
  addOtherSettings(state, p);
  state.raw("dots", dotsJson(program))
      .raw("lastPattern", lastPatternJson(p.lastPattern))
      .real("patternTime", program.patternTime)
      .integer("currentSlot", program.ring.currentSlot)
      .raw("generationRing", generationRingJson(program.ring))
      .real("parametricU", program.parametricU)
      .real("parametricV", program.parametricV)
      .integer("rndState", program.display.random.state())
      .integer("stepsRun", program.stepsRun)
      .integer("patternsStarted", program.patternsStarted)
      .integer("screenMode", program.display.screen.mode())
      .integer("editorScreen", program.editor.editorScreen)
      .integer("cursorRow", program.editor.cursorRow)
      .integer("cursorColumn", program.editor.cursorColumn);
  return state.multiline();
}

}  // namespace z::headless
