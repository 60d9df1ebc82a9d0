/*
 * These tests cover both directions of the picture format: savePicture and buildPictureFile turn
 * the video memory into bytes, and parsePictureFile and readPictureFile turn bytes back into an
 * image or an error text. A file is a 7-byte header, 16384 image bytes and an end marker, filled
 * up to whole 128-byte records. The fixture tests draw on the program's screen and read the saved
 * Z0.PIC, while the format tests work on byte vectors with no screen at all.
 */
#include "files/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/files.h"
#include "support/files_fixture.h"

namespace z::test {
namespace {

using files::buildPictureFile;
using files::parsePictureFile;
using files::readPictureFile;

// Tag FDh comes first, then three 16-bit numbers with the low byte first: segment B800h, offset
// 0000h and length 4000h, which is 16384.
constexpr std::uint8_t kHeader[7] = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};

class PictureFileTest : public FilesTest {
 protected:
  PictureFileTest() { screen().setScreenMode(kGraphicsMode); }
  Screen& screen() { return program().display.screen; }
  std::vector<std::uint8_t> saveAndRead() {
    // A save moves the file number on, from 0 to 1. Without this reset a second call in the same
    // test would save under another name, and the read below would return the older Z0.PIC.
    params().picFile = 0;
    savePicture(program());
    EXPECT_EQ(params().lastErrorCode, 0);
    return readBytes(root() / "A" / "Z0.PIC");
  }
};

TEST_F(PictureFileTest, ClearedScreenGivesHeaderZerosAndEndMarkerInWholeRecords) {
  const std::vector<std::uint8_t> bytes = saveAndRead();
  // 7 header bytes, 16384 image bytes and 1 marker make 16392, which rounds up to 129 records of
  // 128 bytes.
  ASSERT_EQ(bytes.size(), 16512u);
  EXPECT_TRUE(std::equal(std::begin(kHeader), std::end(kHeader), bytes.begin()));
  EXPECT_TRUE(std::all_of(bytes.begin() + 7, bytes.begin() + 16391, [](auto b) { return b == 0; }));
  EXPECT_EQ(bytes[16391], 0x1A);
  // The record fill repeats the end marker.
  EXPECT_TRUE(std::all_of(bytes.begin() + 16392, bytes.end(), [](auto b) { return b == 0x1A; }));
}

TEST_F(PictureFileTest, PixelsLandInTheVideoMemoryLayout) {
  struct Case {
    int x, y, value;
    std::size_t imageByte;
    std::uint8_t byteValue;
  };
  // A row takes 80 bytes with four pixels to a byte, the leftmost in the top two bits. Even rows
  // start at byte 0 and odd rows at 8192. Pixel (319, 199) is therefore in byte 8192 + 99 * 80 +
  // 79 = 16191, in the lowest two bits; pixel (4, 2) is in byte 80 + 1 = 81, where value 1 in the
  // top bits gives 40h.
  const Case cases[] = {
      {0, 0, 3, 0, 0xC0},    {319, 199, 1, 16191, 0x01}, {1, 0, 2, 0, 0x20},
      {5, 1, 3, 8193, 0x30}, {4, 2, 1, 81, 0x40},
  };
  for (const Case& c : cases) {
    screen().clearScreen();
    screen().setPixel(c.x, c.y, c.value);
    const std::vector<std::uint8_t> bytes = saveAndRead();
    ASSERT_EQ(bytes.size(), 16512u);
    // The whole image is compared, not just the expected byte, so a pixel that also marks another
    // place is noticed.
    for (std::size_t i = 0; i < 16384; ++i) {
      const std::uint8_t expected = i == c.imageByte ? c.byteValue : 0;
      ASSERT_EQ(bytes[7 + i], expected) << "pixel " << c.x << "," << c.y << " byte " << i;
    }
  }
}

TEST_F(PictureFileTest, SaveWritesExactlyTheBuiltFileWhateverThePaletteShows) {
  screen().drawLine(0, 0, 319, 199, 2);
  screen().drawCircle(160, 100, 50, 1);
  const std::vector<std::uint8_t> underPaletteZero = saveAndRead();
  screen().setModeControl(0x0E);
  // The file holds pixel values rather than displayed colours, so a change of mode control must
  // not alter a byte.
  EXPECT_EQ(saveAndRead(), underPaletteZero);
  EXPECT_EQ(underPaletteZero, buildPictureFile(screen().videoBuffer()));
}

TEST_F(PictureFileTest, ScreenIsNotChanged) {
  screen().drawBox(10, 10, 100, 50, 3);
  const files::VideoImage before = screen().videoBuffer();
  saveAndRead();
  EXPECT_EQ(screen().videoBuffer(), before);
  EXPECT_EQ(params().picFile, 1);
}

files::VideoImage patternedImage() {
  files::VideoImage image{};
  // As 7 is odd, the bytes run through all 256 values before they repeat, so an image read from a
  // slightly wrong offset does not match. Byte 37, for example, is 259 - 256 = 3.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
  return image;
}

TEST(PictureFileFormat, ReadsBackWhatWasBuiltAndIgnoresWhatFollowsTheImage) {
  const files::VideoImage image = patternedImage();
  std::vector<std::uint8_t> file = buildPictureFile(image);
  ASSERT_EQ(file.size(), files::kPictureFileSize);
  // The lengths are the whole file, the file cut right after the marker, and the file cut right
  // after the image. The last shows that the marker is not needed for reading.
  for (const std::size_t length : {std::size_t{16512}, std::size_t{16392}, std::size_t{16391}}) {
    const auto read = parsePictureFile(std::span(file).first(length));
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(*read.image, image);
    EXPECT_TRUE(read.error.empty());
  }
  file.resize(20000, 0x55);
  EXPECT_EQ(parsePictureFile(file).image, image);
}

TEST(PictureFileFormat, RefusesFilesThatAreNotAVideoImage) {
  struct Case {
    std::size_t offset;  // the byte changed, or the length the file is cut to
    bool cut;
    std::uint8_t value;
    const char* message;
  };
  // Changing one byte alters one header field: offset 2 is the high byte of the segment, so B0h
  // there reads as B000h. In the cut cases the header is subtracted from the length, so 16390
  // bytes leave 16383 of the image.
  const Case cases[] = {
      {0, false, 0xFE, "not a memory-image file (tag FEh, expected FDh)"},
      {2, false, 0xB0, "not an image of the video memory (segment B000h, expected B800h)"},
      {3, false, 0x01, "image offset 0001h, expected 0000h"},
      {6, false, 0x20, "image length 2000h, expected 4000h"},
      {16390, true, 0, "image cut short (16383 of 16384 bytes)"},
      {6, true, 0, "too short for a picture file header (6 bytes)"},
      {0, true, 0, "too short for a picture file header (0 bytes)"},
  };
  for (const Case& c : cases) {
    // The file is built anew for each case, so one case's damage cannot cause the next one's
    // refusal.
    std::vector<std::uint8_t> file = buildPictureFile(patternedImage());
    if (c.cut) {
      file.resize(c.offset);
    } else {
      file[c.offset] = c.value;
    }
    const auto read = parsePictureFile(file);
    EXPECT_FALSE(read.image) << c.message;
    EXPECT_EQ(read.error, c.message);
  }
}

TEST_F(PictureFileTest, ReadingAFileNamesItInEveryRefusal) {
  const std::filesystem::path good = root() / "good.pic";
  const std::vector<std::uint8_t> bytes = buildPictureFile(patternedImage());
  writeText(good, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(readPictureFile(good).image, patternedImage());

  const std::filesystem::path shortFile = root() / "short.pic";
  // Of these 100 bytes 7 are header, which leaves the 93 image bytes named in the message.
  writeText(shortFile, std::string(bytes.begin(), bytes.begin() + 100));
  EXPECT_EQ(readPictureFile(shortFile).error,
            shortFile.string() + ": image cut short (93 of 16384 bytes)");

  const std::filesystem::path missing = root() / "missing.pic";
  const auto read = readPictureFile(missing);
  EXPECT_FALSE(read.image);
  EXPECT_EQ(read.error, "cannot open " + missing.string() + ": No such file or directory");
  EXPECT_FALSE(readPictureFile(root()).image);  // a folder
}

}  // namespace
}  // namespace z::test
