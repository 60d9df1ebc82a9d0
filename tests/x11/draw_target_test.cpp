/*
 * Checks how a drawing window is picked from an optional id given by the caller and the text of
 * XSCREENSAVER_WINDOW. The first test covers the number parser alone; the others pass text to
 * chooseDrawTarget, which returns a window, or none when both inputs are absent. Bad text throws
 * only if no id was given.
 */
#include "platform/x11/draw_target.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/cli/window_id.h"

namespace z::x11 {
namespace {

TEST(X11DrawTargetTest, WindowIdsAreReadAsXToolsPrintThem) {
  const struct {
    const char* text;
    // X resource ids keep their top three bits clear, so 0x1FFFFFFF is the largest accepted and
    // 0x20000000 the first refused.
    std::optional<WindowId> id;
  } cases[] = {
      {"4194305", 4194305},
      {"0x400001", 0x400001},
      {"0X1e00007", 0x1e00007},
      {"0x1FFFFFFF", 0x1FFFFFFF},
      {"0x20000000", std::nullopt},
      {"0", std::nullopt},
      {"0x", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"12ab", std::nullopt},
      {"0x12g", std::nullopt},
      {" 12", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cli::parseWindowId(c.text), c.id) << '"' << c.text << '"';
}

TEST(X11DrawTargetTest, TheDaemonsWindowReplacesTheRootButNotAGivenWindow) {
  EXPECT_EQ(chooseDrawTarget(std::nullopt, nullptr).window, std::nullopt);
  EXPECT_EQ(chooseDrawTarget(std::nullopt, "0x600003").window, WindowId{0x600003});
  EXPECT_EQ(chooseDrawTarget(WindowId{77}, "0x600003").window, WindowId{77});
  // A given window wins before the text matters, so even junk must not throw here.
  EXPECT_EQ(chooseDrawTarget(WindowId{77}, "junk").window, WindowId{77});
}

TEST(X11DrawTargetTest, ADaemonWindowThatIsNoIdIsRefusedByNameQuotedShortAndEscaped) {
  const std::string huge(100'000, 'x');
  const struct {
    std::string value;
    std::string message;
  } cases[] = {
      {"root", "XSCREENSAVER_WINDOW=\"root\" is not a window id"},
      {"\x1b]2;owned\x07", "XSCREENSAVER_WINDOW=\"\\x1B]2;owned\\x07\" is not a window id"},
      {huge, "XSCREENSAVER_WINDOW=\"" + huge.substr(0, 40) + "...\" is not a window id"},
  };
  for (const auto& c : cases) {
    try {
      chooseDrawTarget(std::nullopt, c.value.c_str());
      // Prints the expected message, since the raw value may hold control bytes or 100,000
      // characters.
      ADD_FAILURE() << "accepted XSCREENSAVER_WINDOW=" << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace z::x11
