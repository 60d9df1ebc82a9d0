/*
 * Splits a text of pattern codes into lines, decodes them and plays the resulting patterns one by
 * one. The playlist leaves its patterns where they are and shuffles a list of indices into them,
 * which next_ walks. A start goes through startFromPatternCode once the session's AutoRun has
 * replaced the code's.
 */
#include "shell/pattern_playlist.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "model/program.h"
#include "shell/collection_text.h"

namespace z {

PatternPlaylist::PatternPlaylist(std::vector<PatternCode> patterns, std::uint32_t shuffleSeed)
    : patterns_(std::move(patterns)), order_(patterns_.size()), shuffle_(shuffleSeed) {
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::shuffle(order_.begin(), order_.end(), shuffle_);
}

void PatternPlaylist::startNext(Program& program) {
  // Reshuffling waits for the call after the last pattern: with 3 patterns, calls 1 to 3 use up
  // the order and call 4 shuffles again.
  if (next_ == order_.size()) {
    std::shuffle(order_.begin(), order_.end(), shuffle_);
    next_ = 0;
  }
  playCollectionPattern(program, patterns_[order_[next_++]]);
}

void playCollectionPattern(Program& program, PatternCode pattern) {
  pattern.beginning.run.autoRun = program.run.autoRun;
  startFromPatternCode(program, pattern);
}

std::vector<NumberedPattern> readPatternCodes(std::string_view text) {
  std::vector<NumberedPattern> codes;
  int line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view code = text.substr(0, end);
    // The inner min keeps the cut within the text when the last line has no newline.
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!code.empty() && (code.back() == '\r' || code.back() == ' ')) code.remove_suffix(1);
    if (code.empty() || code.front() == '#') continue;
    try {
      codes.push_back({line, decodePatternCode(code)});
    } catch (const PatternCodeError& e) {
      throw PatternCodeError("line " + std::to_string(line) + ": " + e.what());
    }
  }
  return codes;
}

std::vector<PatternCode> curatedCollection() {
  std::vector<PatternCode> patterns;
  for (const NumberedPattern& numbered : readPatternCodes(kCollectionText)) {
    patterns.push_back(numbered.pattern);
  }
  return patterns;
}

}  // namespace z
