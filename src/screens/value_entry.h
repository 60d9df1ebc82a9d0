#pragma once
namespace z {

struct Program;

// ENTER in the parameter editor: asks for a new value on row 23 and stores it into the
// field under the cursor mark, then draws the screen anew; stores nothing where the cursor
// stands on no field.
void enterValue(Program& program);

}  // namespace z
