#pragma once
// The turning rules of Worm and Random Walker: table A (turnStrategy 1, a fresh direction)
// and table B (any other strategy, a turn relative to the current heading).
namespace z {

struct Program;

// Applies the row that laterality selects in the table that turnStrategy selects, to the
// heading of dot d.
void turnWorm(Program& program, int d);

}  // namespace z
