#pragma once
// The ring of the generations on the screen.
#include <array>

#include "display/numeric.h"

namespace z {

struct GenerationRecord {
  i16 mode = 0;  // the drawing mode it was made with; -1 marks an empty slot
  i16 x1 = 0;
  i16 y1 = 0;
  i16 x2 = 0;
  i16 y2 = 0;
  i16 color = 0;
};

inline constexpr int kRingSize = 40;

struct GenerationRing {
  std::array<GenerationRecord, kRingSize> slots{};  // slots[0] is slot 1
  int currentSlot = 1;
  GenerationRecord& slot(int g) { return slots[static_cast<std::size_t>(g - 1)]; }
  const GenerationRecord& slot(int g) const { return slots[static_cast<std::size_t>(g - 1)]; }
};

}  // namespace z
