// Any bytes as a picture file: refused with a reason, or read as an image that builds back
// into the same header and image bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const z::files::PictureFileRead read = z::files::parsePictureFile(bytes);
  if (read.image.has_value() == !read.error.empty()) std::abort();
  if (read.image) {
    const std::vector<std::uint8_t> rebuilt = z::files::buildPictureFile(*read.image);
    if (!std::equal(rebuilt.begin(), rebuilt.begin() + z::files::kPictureImageEnd, bytes.begin()))
      std::abort();
  }
  return 0;
}
