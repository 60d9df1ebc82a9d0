/*
 * Reads one line from the keyboard and edits it in place on the text screen. A loop waits for a
 * key and passes it to a handler that changes the text and the cursor position, then redraws the
 * positions affected through the layout, which knows the screen cell of each position. Positions
 * count from 0 at the first character after the prompt, so wrapping and scrolling stay out of the
 * editing code. Enter returns the text; Break leaves by an exception instead.
 */
#include "display/line_entry.h"

#include "display/line_layout.h"
#include "display/program_end.h"

namespace z {

namespace {

constexpr int kTabWidth = 8;

class LineEditor {
 public:
  explicit LineEditor(Display& display) : display_(display), layout_(display.screen) {}

  std::string run() {
    Screen& screen = display_.screen;
    for (;;) {
      layout_.placeCursor(cursor_);
      screen.setCursorShape(1, screen.cursorStartLine(), screen.cursorStopLine());
      const std::string key = display_.keyboard.waitForKey();
      screen.setCursorShape(0, screen.cursorStartLine(), screen.cursorStopLine());
      if (key.size() == 1 && key[0] == kKeyEnter) break;
      if (key.size() == 1) {
        character(key[0]);
      } else if (key.size() == 2 && key[0] == '\0') {
        extended(key[1]);
      }
    }
    // The text's length, not the cursor, decides where the line ends, so Enter works the same from
    // the middle of a line.
    layout_.endLine(text_.size());
    return text_;
  }

 private:
  void character(char c) {
    switch (c) {
      case kKeyBreak:
        // Leaves the edited line first, so that the message starts on the row below it.
        layout_.endLine(text_.size());
        display_.screen.printText("*Break*", false);
        throw ProgramEnd{ProgramEnd::Reason::Break};
      case kKeyTab:
        typeTab();
        return;
      case kKeyBackspace:
        if (cursor_ > 0) {
          --cursor_;
          erase(cursor_, 1);
        }
        return;
      case kKeyEscape:
        insert_ = false;
        cursor_ = 0;
        erase(0, text_.size());
        return;
      case kKeyCtrlEnter:
        refuse();
        return;
      default:
        if (!type(c)) refuse();
        return;
    }
  }

  void extended(char scanCode) {
    switch (scanCode) {
      case kScanLeft:
        insert_ = false;
        if (cursor_ > 0) --cursor_;
        return;
      case kScanRight:
        insert_ = false;
        if (cursor_ < text_.size()) ++cursor_;
        return;
      case kScanEnd:
        insert_ = false;
        cursor_ = text_.size();
        return;
      case kScanCtrlEnd:
        insert_ = false;
        // Stays on the same position, which is now the end of the text.
        erase(cursor_, text_.size() - cursor_);
        return;
      case kScanInsert:
        insert_ = !insert_;
        return;
      case kScanDelete:
        if (cursor_ < text_.size()) erase(cursor_, 1);
        return;
      case kScanHome:
      case kScanUp:
      case kScanDown:
      case kScanCtrlLeft:
      case kScanCtrlRight:
      case kScanCtrlHome:
        refuse();
        return;
      default:
        // Other extended keys (function keys, Page Up and the like) mean nothing here.
        return;
    }
  }

  // Types c at the cursor, overwriting or inserting; false when the line is full.
  bool type(char c) {
    // Overwriting adds no character, so it still works in a line that is already full.
    if (cursor_ < text_.size() && !insert_) {
      text_[cursor_] = c;
      layout_.put(cursor_, c);
    } else {
      if (text_.size() >= kLongestLine) return false;
      text_.insert(cursor_, 1, c);
      redrawFrom(cursor_, text_.size());
    }
    ++cursor_;
    return true;
  }

  // Blanks up to the next column that is a multiple of 8; as many as fit into the line.
  void typeTab() {
    // Columns count from 1: from column 1 seven blanks lead to column 8, and from column 8 eight
    // lead to 16. When overwriting, the blanks replace the characters they pass.
    const int column = layout_.column(cursor_);
    for (int blanks = kTabWidth - column % kTabWidth; blanks > 0; --blanks) {
      if (!type(' ')) {
        refuse();
        return;
      }
    }
  }

  void erase(std::size_t from, std::size_t count) {
    // Redrawing up to the old length blanks the cells given up: deleting the b of "abcd" draws c,
    // d and a blank.
    const std::size_t oldLength = text_.size();
    text_.erase(from, count);
    redrawFrom(from, oldLength);
  }

  // Draws positions from..end-1 anew; those past the line's end become blanks.
  void redrawFrom(std::size_t from, std::size_t end) {
    for (std::size_t i = from; i < end; ++i) layout_.put(i, i < text_.size() ? text_[i] : ' ');
  }

  void refuse() {
    display_.sound.playTone(1000, 1.0f);
    display_.sound.playTone(500, 1.0f);
  }

  Display& display_;
  LineLayout layout_;
  std::string text_;
  // Stays within 0..text_.size(); at the upper end typing appends, whatever insert_ says.
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

}  // namespace

std::string readLine(Display& display, std::string_view prompt) {
  // The prompt must be printed before the editor is made, because the layout takes the screen
  // cursor as position 0.
  display.screen.printText(prompt, false);
  return LineEditor(display).run();
}

}  // namespace z
