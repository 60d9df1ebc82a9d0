#pragma once
// The generations on the screen, kept call by call as the run draws them, for the vector
// picture: each generation step's drawing is one generation; erasing (the ring drawing a
// generation again in the background colour) takes away the one in the slot it erases, and a
// clearing of the graphics screen takes away all. While generations are kept, nothing is
// erased, so everything drawn since the last clearing stays.
#include <vector>

#include "display/screen.h"
#include "fine/svg_picture.h"
#include "model/generation_ring.h"

namespace z::headless {

class GenerationLog final : public DrawingFollower {
 public:
  explicit GenerationLog(const GenerationRing& ring) : ring_(ring) {}

  void follow(const DrawCall& call) override;
  // A generation step ended: the next drawing is the next generation's.
  void stepEnded();

  // Oldest first.
  std::vector<fine::Generation> onScreen() const;

 private:
  struct Drawn {
    int slot;
    fine::Generation generation;
  };
  void erase(int slot);

  const GenerationRing& ring_;
  std::vector<Drawn> drawn_;
  bool drawing_ = false;  // the last of drawn_ is this step's
  bool erased_ = false;   // this step has erased a generation
};

}  // namespace z::headless
