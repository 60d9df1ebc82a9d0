#pragma once
// The keyboard's type-ahead buffer of the interactive program, one rule for every backend
// that reads a real keyboard: as on a PC, at most 15 keys wait to be read, and a key that
// comes while the buffer is full is dropped. (z-render's scripted keyboard is not one of
// them: it never drops a key of its script.)
#include <cstddef>
#include <deque>
#include <string>

namespace z {

class TypeAhead {
 public:
  static constexpr std::size_t kCapacity = 15;

  // False when the buffer was full and the key was dropped.
  bool push(std::string key);
  // The oldest waiting key, or "" when none waits.
  std::string take();
  bool empty() const { return keys_.empty(); }

 private:
  std::deque<std::string> keys_;
};

}  // namespace z
