/*
 * Sends bytes either to a file that a final commit puts in place, or straight to a stream. The
 * text overloads view their characters as bytes and forward to the byte versions, so both kinds
 * take the same path. Writing a file stops at the first error and returns it. When writing, only
 * writeOutput gives "-" its special meaning.
 */
#include "files/safe_output.h"

#include <cerrno>

#include "display/text_excerpt.h"

namespace z::files {
namespace {

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::error_code stream(std::span<const std::uint8_t> bytes, std::ostream& out) {
  // Cleared first, so that a value left by an earlier call is not taken for this failure's reason.
  // A failure that sets no errno is reported as EIO.
  errno = 0;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushed before the test, so that bytes still buffered can fail here and not after success was
  // returned.
  out.flush();
  if (out) return {};
  // The system's reason where the stream is a file's (a full disk, a closed pipe).
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

// The bytes beside the name, then put in place as new or over what is there.
std::error_code writeWhole(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           FileSystem& fileSystem, bool asNew) {
  std::error_code error;
  const auto file = fileSystem.createReplacing(target, error);
  if (!file) return error;
  // Assigns and tests in one step: a failed write returns before either commit, so incomplete
  // bytes never get the name.
  if ((error = file->write(bytes))) return error;
  return asNew ? file->commitAsNew(target) : file->commit();
}

}  // namespace

// Compares the whole text of the path, so "./-" still names an ordinary file.
bool namesStandardOutput(const std::filesystem::path& target) {
  return target.native() == kStandardOutputName;
}

std::error_code writeFileSafely(const std::filesystem::path& target,
                                std::span<const std::uint8_t> bytes, FileSystem& fileSystem) {
  return writeWhole(target, bytes, fileSystem, false);
}

std::error_code writeNewFileSafely(const std::filesystem::path& target,
                                   std::span<const std::uint8_t> bytes, FileSystem& fileSystem) {
  return writeWhole(target, bytes, fileSystem, true);
}

std::error_code writeFileSafely(const std::filesystem::path& target, std::string_view text,
                                FileSystem& fileSystem) {
  return writeFileSafely(target, bytesOf(text), fileSystem);
}

std::error_code writeOutput(const std::filesystem::path& target,
                            std::span<const std::uint8_t> bytes, std::ostream& standardOutput,
                            FileSystem& fileSystem) {
  if (namesStandardOutput(target)) return stream(bytes, standardOutput);
  return writeFileSafely(target, bytes, fileSystem);
}

std::error_code writeOutput(const std::filesystem::path& target, std::string_view text,
                            std::ostream& standardOutput, FileSystem& fileSystem) {
  return writeOutput(target, bytesOf(text), standardOutput, fileSystem);
}

// Call it only with a set error: the text speaks of a failure whatever the code holds.
std::string writeFailure(const std::filesystem::path& target, std::error_code error) {
  const std::string name = namesStandardOutput(target)
                               ? std::string("the standard output")
                               : textExcerpt(target.native(), kNameExcerptLength);
  return "cannot write " + name + ": " + error.message();
}

}  // namespace z::files
