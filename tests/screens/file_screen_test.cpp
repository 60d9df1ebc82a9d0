/*
 * Checks the editor's file screen, number -1, by filling in the file settings and last error and
 * comparing the drawn rows and colours.
 */
#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace z::test {
namespace {

class FileScreenTest : public ScreensTest {
 protected:
  FileScreenTest() {
    program.editor.editorScreen = -1;
    ParameterSet& p = params();
    // The numbers differ so that a swapped pair of rows shows; picDisk keeps its default and is
    // expected as 0.
    p.restoreDisk = 2;
    p.restoreFile = 14;
    p.picFile = 3;
    p.prmDisk = 1;
    p.prmFile = -5;
    p.lastErrorCode = 53;
    p.lastErrorLocation = 542;
  }
};

TEST_F(FileScreenTest, ShowsTheFileSettingsAndTheLastError) {
  // Puts the mark in the right-hand column of row 8, so row 1 is expected to be empty.
  program.editor.cursorRow = 8;
  program.editor.cursorColumn = 1;
  runEditorUntilKeysRunOut({});
  expectRows({
      {2, composeRow({{33, "File Parameters"}})},
      {4, composeRow({{34, "(Disk A: is 0)"}})},
      // The right-hand mark stands on the label's colon.
      {8, composeRow({{3, "Disk to restore from >"}, {25, " 2 "}})},
      {9, composeRow({{3, "File to restore from :"}, {25, " 14 "}})},
      {11, composeRow({{3, "Disk to write PIC to :"}, {25, " 0 "}})},
      {12, composeRow({{3, "File to write PIC to :"}, {25, " 3 "}})},
      {14, composeRow({{3, "Disk to write PRM to :"}, {25, " 1 "}})},
      {15, composeRow({{3, "File to write PRM to :"}, {25, "-5 "}})},
      {17, composeRow({{3, "Last Error Code      :"}, {25, " 53 "}})},
      {18, composeRow({{3, "Last Error Location  :"}, {25, " 542 "}})},
      {21, kFooterRow21},
      {22, kFooterRow22},
  });
  EXPECT_EQ(colorAt(2, 33), 11);
  EXPECT_EQ(colorAt(4, 34), 3);
  EXPECT_EQ(colorAt(9, 3), 15);
  EXPECT_EQ(colorAt(9, 26), 11);
  EXPECT_EQ(colorAt(8, 24), 12);
  // Column 1 plus a step of 23 gives 24, where the 22-character labels starting at column 3 end.
  EXPECT_EQ(program.editor.markColumn, 24);
}

}  // namespace
}  // namespace z::test
