/*
 * Decodes PNG and GIF files into plain pixels, texts and frame data that tests can compare. PNG
 * pixels come through libpng's simplified interface, PNG text through its full reader over bytes
 * held in memory. A GIF is also loaded whole, decoded by giflib, then drawn frame by frame onto
 * one canvas that is copied after each frame. Decoding failures come back as empty or invalid
 * results, so callers must check for them.
 */
#pragma once
// Reads back what the program wrote: PNG files through libpng, animated GIFs through giflib,
// with every frame put together as a viewer shows it (transparent pixels keep what was
// there, each frame stays in place for the next).
#include <gif_lib.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace z::test {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row
  bool operator==(const RgbPicture&) const = default;

  // Gives the pixel as 0xRRGGBB. In a picture 320 wide, pixel (2, 1) starts at byte (1 * 320 + 2)
  // * 3 = 966. Nothing is checked here, so x and y must lie inside the picture.
  std::uint32_t at(int x, int y) const {
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)) *
                   3;
    return static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  }
};

// Empty (0 x 0) when the file is not a readable PNG.
inline RgbPicture readPng(const std::filesystem::path& file) {
  png_image image;
  // libpng expects the structure zeroed, with only the version set, before the read begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  // The size depends on the format, so the format must be set first.
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows without padding, which is the layout that at() counts on. Damaged
  // pixel data gives the empty picture even when the header was readable.
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
  return picture;
}

// The text of a PNG's text chunk under `keyword`; empty when there is none.
inline std::string readPngText(const std::filesystem::path& file, std::string_view keyword) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  const std::string bytes = contents.str();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  struct Source {
    const std::string& bytes;
    std::size_t at = 0;
  } source{bytes};
  // Declared ahead of setjmp, because a jump back would skip the destructor of a string created
  // after it.
  std::string found;
  // libpng's failures jump back here; nothing above holds what must be ended but libpng's own.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    // Reached when creation failed as well as after a libpng error; the destroy call accepts null
    // structures.
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_set_read_fn(png, &source, [](png_structp p, png_bytep out, png_size_t length) {
    auto* s = static_cast<Source*>(png_get_io_ptr(p));
    // png_error does not return, so the copy below has enough bytes. Subtracting cannot wrap,
    // since the position never passes the size.
    if (s->bytes.size() - s->at < length) png_error(p, "the file ends early");
    std::memcpy(out, s->bytes.data() + s->at, length);
    s->at += length;
  });
  // This stops at the image data, so text chunks stored after it are not found.
  png_read_info(png, info);
  png_textp texts = nullptr;
  const int count = png_get_text(png, info, &texts, nullptr);
  for (int i = 0; i < count; ++i) {
    // When a keyword occurs more than once, the last text wins.
    if (keyword == texts[i].key) found.assign(texts[i].text, texts[i].text_length);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return found;
}

struct GifFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int delay = 0;         // hundredths of a second
  int disposal = 0;      // DISPOSE_* of giflib
  int transparent = -1;  // colour index, or -1
  RgbPicture shown;      // the whole picture after this frame
};

struct DecodedGif {
  // While this is false, the other fields keep their defaults.
  bool valid = false;
  std::string version;  // "GIF89a"
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> colors;  // the global colour table
  bool loopsForever = false;
  std::vector<GifFrame> frames;
  std::vector<std::string> comments;  // every comment extension, in order
};

// A comment's text is its first block and the continuation blocks after it.
inline void collectComments(const ExtensionBlock* blocks, int count,
                            std::vector<std::string>& comments) {
  bool inComment = false;
  for (int e = 0; e < count; ++e) {
    const int function = blocks[e].Function;
    if (function == COMMENT_EXT_FUNC_CODE) comments.emplace_back();
    // Any other block ends the comment, so the continuation blocks of an application extension are
    // not taken for text. Comment, continuation, application, continuation gives one text made of
    // the first two.
    inComment =
        function == COMMENT_EXT_FUNC_CODE || (inComment && function == CONTINUE_EXT_FUNC_CODE);
    if (inComment) {
      comments.back().append(reinterpret_cast<const char*>(blocks[e].Bytes),
                             static_cast<std::size_t>(blocks[e].ByteCount));
    }
  }
}

inline DecodedGif decodeGif(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  const std::string bytes = contents.str();
  struct Source {
    const std::string& bytes;
    std::size_t at = 0;
  } source{bytes};
  const auto read = [](GifFileType* gif, GifByteType* out, int length) {
    auto* s = static_cast<Source*>(gif->UserData);
    // A short count tells giflib that the data has run out; a missing file has no bytes at all, so
    // opening it fails.
    const std::size_t n = std::min(static_cast<std::size_t>(length), s->bytes.size() - s->at);
    std::memcpy(out, s->bytes.data() + s->at, n);
    s->at += n;
    return static_cast<int>(n);
  };
  DecodedGif decoded;
  int error = 0;
  GifFileType* gif = DGifOpen(&source, read, &error);
  if (gif == nullptr) return decoded;
  // Pixels are looked up in the global colour table below, so a GIF without one counts as invalid.
  if (DGifSlurp(gif) != GIF_OK || gif->SColorMap == nullptr) {
    DGifCloseFile(gif, &error);
    return decoded;
  }
  decoded.valid = true;
  decoded.version = bytes.substr(0, 6);
  decoded.width = gif->SWidth;
  decoded.height = gif->SHeight;
  for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
    const GifColorType& c = gif->SColorMap->Colors[i];
    decoded.colors.push_back(static_cast<std::uint32_t>(c.Red << 16 | c.Green << 8 | c.Blue));
  }
  // Starts all zero, so a pixel that no frame has drawn yet reads as black.
  RgbPicture canvas{gif->SWidth, gif->SHeight,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(gif->SWidth) *
                                              static_cast<std::size_t>(gif->SHeight) * 3)};
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    collectComments(image.ExtensionBlocks, image.ExtensionBlockCount, decoded.comments);
    // The loop count sits in the block after the application name, so the last block is not tried
    // as a name. Data 1, 0, 0 is a count of 0, meaning endless; 1, 5, 0 would leave loopsForever
    // false.
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
          next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
        decoded.loopsForever = true;
      }
    }
    GraphicsControlBlock control{};
    // A frame without a graphics control extension has no transparent colour: the constant is -1,
    // which no raster index equals.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, i, &control);
    GifFrame frame{image.ImageDesc.Left,     image.ImageDesc.Top,
                   image.ImageDesc.Width,    image.ImageDesc.Height,
                   control.DelayTime,        control.DisposalMode,
                   control.TransparentColor, {}};
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        // The raster holds the frame's own rows only, so the frame's width steps through it. For a
        // frame 10 wide at left 5, top 2 on a canvas 100 wide, pixel (3, 1) is raster index 13 and
        // lands at canvas byte (3 * 100 + 8) * 3 = 924.
        const int index = image.RasterBits[y * frame.width + x];
        if (index == frame.transparent) continue;
        const std::uint32_t color = decoded.colors[static_cast<std::size_t>(index)];
        const auto at =
            (static_cast<std::size_t>(frame.top + y) * static_cast<std::size_t>(canvas.width) +
             static_cast<std::size_t>(frame.left + x)) *
            3;
        canvas.rgb[at] = static_cast<std::uint8_t>(color >> 16);
        canvas.rgb[at + 1] = static_cast<std::uint8_t>(color >> 8);
        canvas.rgb[at + 2] = static_cast<std::uint8_t>(color);
      }
    }
    // A copy, so later frames don't change what this one showed.
    frame.shown = canvas;
    decoded.frames.push_back(std::move(frame));
  }
  // Extensions after the last frame.
  collectComments(gif->ExtensionBlocks, gif->ExtensionBlockCount, decoded.comments);
  // Closing frees giflib's images and extension blocks, so everything needed has been copied out
  // by now.
  DGifCloseFile(gif, &error);
  return decoded;
}

}  // namespace z::test
