#pragma once
// Brings the terminal from the cells it shows to new ones, sending only the cells that look
// different: a cursor move where a run of changes starts, a colour change where the colours
// change, and the symbols as UTF-8.
#include <string>

#include "platform/terminal/cell_grid.h"

namespace z::terminal {

// How the terminal is told a colour: the 16 ANSI colours, or 24-bit colour where it has it.
enum class ColorDepth { Ansi16, Direct };

// `shown` (the same size as `next`) becomes `next`.
void appendChanges(const CellGrid& next, CellGrid& shown, ColorDepth depth, std::string& out);

// "ESC [ row ; column H" for a cell counted from 0.
void appendMoveTo(int column, int row, std::string& out);

// The ANSI foreground colour code (30..37, 90..97) of a colour number 0..15.
int ansiForeground(int color);

}  // namespace z::terminal
