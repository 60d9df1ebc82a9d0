/*
 * Works out what the terminal can draw: the constructor asks libchafa about the environment, and
 * chooseAbilities turns its two flags, the user's choice and COLORTERM into a picture mode and a
 * colour depth.
 */
#include "platform/terminal/terminal_abilities.h"

#include <chafa.h>
#include <unistd.h>

#include <string>

namespace z::terminal {

TerminalSequences::TerminalSequences() {
  ChafaTermDb* database = chafa_term_db_get_default();
  info_ = chafa_term_db_detect(database, environ);
  // Both flags have to be read before the fallback is merged in below: afterwards a sequence may
  // come from the fallback, and Auto would pick images the terminal never claimed.
  sixels_ = chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_SIXELS) != FALSE;
  kitty_ = chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1) != FALSE;
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(database);
  chafa_term_info_supplement(info_, fallback);
  chafa_term_info_unref(fallback);
}

TerminalSequences::~TerminalSequences() { chafa_term_info_unref(info_); }

TerminalAbilities chooseAbilities(cli::TerminalPicture choice, const TerminalSequences& sequences,
                                  const char* colorTerm) {
  TerminalAbilities abilities;
  const std::string colors = colorTerm != nullptr ? colorTerm : "";
  if (colors == "truecolor" || colors == "24bit") abilities.colors = ColorDepth::Direct;
  switch (choice) {
    case cli::TerminalPicture::Auto:
      if (sequences.drawsKittyImages()) {
        abilities.picture = PictureMode::Kitty;
      } else if (sequences.drawsSixels()) {
        abilities.picture = PictureMode::Sixel;
      }
      break;
    case cli::TerminalPicture::Symbols:
      break;
    // An explicit choice is taken without asking the flags; only Auto depends on detection.
    case cli::TerminalPicture::Sixel:
      abilities.picture = PictureMode::Sixel;
      break;
    case cli::TerminalPicture::Kitty:
      abilities.picture = PictureMode::Kitty;
      break;
  }
  return abilities;
}

}  // namespace z::terminal
