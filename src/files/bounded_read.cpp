/*
 * Reads a file chunk by chunk and returns either all its bytes or just an error text, dropping
 * what was read before a failure. The limit is tested on the reported size, then on the bytes as
 * they arrive.
 */
#include "files/bounded_read.h"

#include <array>
#include <cstddef>
#include <utility>

#include "display/text_excerpt.h"

namespace z::files {
BoundedRead readBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::string_view what, FileSystem& fileSystem) {
  const std::string name = std::string(what) + " " + textExcerpt(path.native(), kNameExcerptLength);
  const auto refused = [](std::string message) { return BoundedRead{{}, std::move(message)}; };
  const auto tooLarge = [&] {
    return refused(name + " is larger than the " + std::to_string(maxBytes) + " bytes allowed");
  };
  std::error_code error;
  const auto file = fileSystem.openForReading(path, error);
  if (!file) return refused("cannot read " + name + ": " + error.message());
  // A storage that reports no size passes here and is held to the limit by the loop.
  if (const auto size = file->size(); size && *size > maxBytes) return tooLarge();
  BoundedRead read;
  std::array<std::uint8_t, 65536> chunk{};
  for (;;) {
    const std::size_t n = file->read(chunk, error);
    if (error) return refused("cannot read " + name + ": " + error.message());
    if (n == 0) return read;
    // The file may have grown since it was opened: it is never held beyond the limit.
    if (n > maxBytes - read.bytes.size()) return tooLarge();
    // Held bytes never exceed maxBytes, so the subtraction cannot wrap: with limit 10 and 8 held,
    // 2 more fit.
    read.bytes.insert(read.bytes.end(), chunk.begin(),
                      chunk.begin() + static_cast<std::ptrdiff_t>(n));
  }
}

}  // namespace z::files
