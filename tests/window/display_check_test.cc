/*
 * Checks the decision whether a window can be opened, the reading of the platform choice from the
 * arguments, and the message for when there is no display. The decision takes its settings as a
 * value, so the table needs no real display or environment change.
 */
#include "window/display_check.h"

#include <gtest/gtest.h>

namespace vorerudiv {
namespace {

// With no platform named, either display variable is enough. A named xcb or wayland needs its own
// variable, offscreen and minimal need none, and in a list one usable entry suffices.
TEST(DisplayCheck, PlatformsAndDisplays) {
  struct Row {
    const char* name;
    DisplayEnvironment environment;
    bool hasDisplay;
  };
  const Row rows[] = {
      {"nothing set", {"", "", ""}, false},
      {"X11 display", {"", ":0", ""}, true},
      {"Wayland display", {"", "", "wayland-0"}, true},
      {"offscreen", {"offscreen", "", ""}, true},
      {"minimal", {"minimal", "", ""}, true},
      {"xcb without DISPLAY", {"xcb", "", "wayland-0"}, false},
      {"xcb with DISPLAY", {"xcb", ":1", ""}, true},
      {"wayland without WAYLAND_DISPLAY", {"wayland", ":0", ""}, false},
      {"wayland-egl with WAYLAND_DISPLAY", {"wayland-egl", "", "w"}, true},
      {"options after the name", {"xcb:nograb", "", ""}, false},
      {"list, first usable", {"wayland;xcb", "", "w"}, true},
      {"list, last usable", {"wayland;xcb", ":0", ""}, true},
      {"list, none usable", {"wayland;xcb", "", ""}, false},
      {"list with an empty entry", {"xcb;", "", ""}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(hasDisplay(row.environment), row.hasDisplay);
  }
}

TEST(DisplayCheck, PlatformArgumentOverridesTheEnvironment) {
  char program[] = "vorerudiv", option[] = "-platform", value[] = "offscreen", model[] = "car.ldr";
  char* argv[] = {program, option, value, model};
  EXPECT_EQ(displayEnvironment(4, argv).platform, "offscreen");
  char* last[] = {program, model, option};
  // A trailing -platform has no value and must change nothing. The expected value comes from a
  // call that sees only the program name, because the test does not know the real environment.
  EXPECT_EQ(displayEnvironment(3, last).platform, displayEnvironment(1, last).platform);
}

TEST(DisplayCheck, MessageIsOneLine) {
  const std::string message = noDisplayMessage("vorerudiv");
  // The first newline is also the last character, so there is just one.
  EXPECT_EQ(message.find('\n'), message.size() - 1);
  EXPECT_EQ(message.substr(0, 11), "vorerudiv: ");
}

}  // namespace
}  // namespace vorerudiv
