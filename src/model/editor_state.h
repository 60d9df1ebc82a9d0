#pragma once
// The parameter editor's state; it lives for the whole run and survives leaving the editor.
namespace z {

struct EditorState {
  int editorScreen = 0;  // 0 global, 1 and 2 the dots, -1 the file screen
  int cursorRow = 1;     // 1..23
  int cursorColumn = 0;  // 0 left, 1 right
  int columnStep = 46;
  int markColumn = 1;
  float newValue = 0.0f;
};

}  // namespace z
