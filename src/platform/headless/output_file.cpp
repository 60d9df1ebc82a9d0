/*
 * Replaces a file's content with the given bytes, in binary mode so that none are translated.
 */
#include "platform/headless/output_file.h"

#include <fstream>

namespace z::headless {

bool writeOutputFile(const std::filesystem::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so a late write error shows in fail(). A failed open also stays
  // recorded until then.
  out.close();
  return !out.fail();
}

bool writeOutputFile(const std::filesystem::path& file, std::span<const std::uint8_t> content) {
  // The bytes as characters: the stream writes them unchanged.
  const std::string_view bytes(reinterpret_cast<const char*>(content.data()), content.size());
  return writeOutputFile(file, bytes);
}

}  // namespace z::headless
