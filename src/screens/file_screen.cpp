#include "screens/file_screen.h"

#include <array>

namespace z {

namespace {

constexpr int kLabelColumn = 3;

constexpr std::array kFileTexts{
    ScreenText{2, 33, kTitleColor, "File Parameters", true},
    ScreenText{4, 34, kNoteColor, "(Disk A: is 0)", true},
};

// answerRows: a drive number answers on its own row, a file number also on the blank row
// below it; the error rows only show.
ScreenField fileField(int row, std::string_view label, i16& field, int answerRows) {
  return {.row = row,
          .labelColumn = kLabelColumn,
          .label = label,
          .parameter = &field,
          .answerRows = answerRows};
}

}  // namespace

std::vector<ScreenField> fileScreenFields(ParameterSet& p) {
  return {
      fileField(8, "Disk to restore from :", p.restoreDisk, 1),
      fileField(9, "File to restore from :", p.restoreFile, 2),
      fileField(11, "Disk to write PIC to :", p.picDisk, 1),
      fileField(12, "File to write PIC to :", p.picFile, 2),
      fileField(14, "Disk to write PRM to :", p.prmDisk, 1),
      fileField(15, "File to write PRM to :", p.prmFile, 2),
      fileField(17, "Last Error Code      :", p.lastErrorCode, 0),
      fileField(18, "Last Error Location  :", p.lastErrorLocation, 0),
  };
}

void drawFileScreen(Screen& screen, ParameterSet& params) {
  drawTexts(screen, kFileTexts);
  drawFields(screen, fileScreenFields(params));
}

}  // namespace z
