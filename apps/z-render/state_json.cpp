/*
 * Turns the program's state into JSON text for the state file and the digest. Settings come from
 * walking the parameter table, which gives each field's name and a way to reach its value; the run
 * state, drawing area, dot positions and ring are listed by hand. Nested parts are built as
 * compact text first and then inserted raw into the outer object. The digest hashes this text, so
 * changing a key, its place or its number format changes the digest.
 */
#include "z-render/state_json.h"

#include "model/parameter_table.h"
#include "model/program.h"
#include "platform/headless/json_object.h"

namespace z::headless {
namespace {

// The reference holds a pointer to either an i16 or a float; with a third kind, std::get would
// throw here.
void addNumber(JsonObject& object, std::string_view key, FieldRef number) {
  if (const auto* integer = std::get_if<i16*>(&number)) {
    object.integer(key, **integer);
  } else {
    object.real(key, *std::get<float*>(number));
  }
}

// One field of the parameter table; a pair as an object of its x and y.
template <typename Fields>
void addField(JsonObject& object, const Field& field, Fields& fields, int d) {
  if (field.isPair()) {
    JsonObject pair;
    addNumber(pair, "x", fieldRef(field, fields, d, Component::X));
    addNumber(pair, "y", fieldRef(field, fields, d, Component::Y));
    object.raw(field.name, pair.compact());
  } else {
    addNumber(object, field.name, fieldRef(field, fields, d));
  }
}

// The fields of the whole set that `wanted` picks, in table order.
template <typename Fields, typename Wanted>
void addSettings(JsonObject& object, Fields& fields, Wanted wanted) {
  for (const Field& field : parameterTable()) {
    // Dot fields are skipped, since dotParamsJson writes them once for each dot.
    if (!field.isDotField() && wanted(field)) addField(object, field, fields, 1);
  }
}

// Works on the whole parameter set and on the last pattern alike, as both are reached through the
// same table. The dot number d counts from 1.
template <typename Fields>
JsonObject dotParamsJson(Fields& fields, int d) {
  JsonObject object;
  for (const Field& field : parameterTable()) {
    if (field.isDotField()) addField(object, field, fields, d);
  }
  return object;
}

void addRunState(JsonObject& object, const RunState& run) {
  object.integer("autoRun", run.autoRun)
      .integer("keepGenerations", run.keepGenerations)
      .integer("singleColorMode", run.singleColorMode)
      .integer("frozen", run.frozen)
      .integer("backgroundColor", run.backgroundColor)
      .integer("palette", run.palette)
      .integer("thirdPaletteActive", run.thirdPaletteActive)
      .integer("seed", run.seed);
}

void addDrawingArea(JsonObject& object, const ParameterSet& p) {
  object.integer("areaMinX", p.areaMinX)
      .integer("areaMinY", p.areaMinY)
      .integer("areaMaxX", p.areaMaxX)
      .integer("areaMaxY", p.areaMaxY)
      .integer("areaOffsetX", p.areaOffsetX)
      .integer("areaOffsetY", p.areaOffsetY);
}

// Each dot's parameters followed by its running position.
std::string dotsJson(const Program& program, ParameterSet& params) {
  std::vector<std::string> dots;
  for (int d = 1; d <= 2; ++d) {
    // Dots are numbered from 1 for the table and from 0 in the array, so d = 2 reads dots[1].
    const Dot& dot = program.dots[static_cast<std::size_t>(d - 1)];
    JsonObject object = dotParamsJson(params, d);
    object.integer("curX", dot.curX)
        .integer("curY", dot.curY)
        .integer("prevX", dot.prevX)
        .integer("prevY", dot.prevY);
    dots.push_back(object.compact());
  }
  return jsonArray(dots);
}

std::string lastPatternJson(PatternFields& last) {
  JsonObject object;
  // Takes only the fields that belong to a pattern; the dot fields follow separately as an array
  // of two.
  addSettings(object, last, [](const Field& field) { return field.isPatternField(); });
  object.raw("dots",
             jsonArray({dotParamsJson(last, 1).compact(), dotParamsJson(last, 2).compact()}));
  return object.compact();
}

std::string generationRingJson(const GenerationRing& ring) {
  std::vector<std::string> slots;
  // Slots are written in storage order, not by age; the currentSlot key of the state goes with
  // them to give the ring's position.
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

std::string stateJson(const Program& program, StateKeys keys) {
  // A copy to read through the table, which reaches the fields for writing too.
  ParameterSet params = program.params;
  JsonObject state;
  addSettings(state, params, [](const Field&) { return true; });
  addRunState(state, program.run);
  addDrawingArea(state, params);
  state.raw("dots", dotsJson(program, params))
      .raw("lastPattern", lastPatternJson(params.lastPattern))
      .real("patternTime", program.patternTime)
      .integer("currentSlot", program.ring.currentSlot)
      .raw("generationRing", generationRingJson(program.ring))
      .real("parametricU", program.parametricU)
      .real("parametricV", program.parametricV)
      .integer("rndState", program.display.random.state())
      .integer("stepsRun", program.stepsRun)
      .integer("patternsStarted", program.patternsStarted);
  // A separate statement, so that the digest's text can go without this key while the keys around
  // it keep their order.
  if (keys == StateKeys::All) state.integer("patternStartStep", program.patternBeginning.firstStep);
  state.integer("screenMode", program.display.screen.mode())
      .integer("editorScreen", program.editor.editorScreen)
      .integer("cursorRow", program.editor.cursorRow)
      .integer("cursorColumn", program.editor.cursorColumn);
  return state.multiline();
}

}  // namespace z::headless
