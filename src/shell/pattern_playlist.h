#pragma once
// Patterns played one after another in place of random ones, as the curated collection is:
// each runs until boredom or the space bar ends it, then the next, in a shuffled order that
// is shuffled again once every one has played.
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "shell/pattern_code.h"

namespace z {

struct Program;

class PatternPlaylist {
 public:
  // patterns: at least one.
  PatternPlaylist(std::vector<PatternCode> patterns, std::uint32_t shuffleSeed);

  // Starts the next pattern (as playCollectionPattern does).
  void startNext(Program& program);

 private:
  std::vector<PatternCode> patterns_;
  std::vector<std::size_t> order_;
  std::size_t next_ = 0;
  std::mt19937 shuffle_;
};

struct NumberedPattern {
  int line = 0;  // counted from 1
  PatternCode pattern;
};

// The codes of a text of one code a line; blank lines and lines starting with '#' are passed
// over. Throws PatternCodeError naming the line of a bad code.
std::vector<NumberedPattern> readPatternCodes(std::string_view text);

// The curated collection built into the program.
std::vector<PatternCode> curatedCollection();

// Starts a pattern of the collection with AutoRun as the session has it, so that where it is
// on the ageing goes on ending patterns.
void playCollectionPattern(Program& program, PatternCode pattern);

}  // namespace z
