/*
 * Predicts from environment variables and arguments alone whether a window can be opened, without
 * contacting a display server. displayEnvironment gathers the values, and hasDisplay tests the
 * requested platforms against them.
 */
#include "window/display_check.h"

#include <cstdlib>
#include <string_view>

namespace vorerudiv {
namespace {

// An unset variable and an empty one read the same.
std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// One platform of a list, "xcb" or "wayland-egl:option=value": is it usable here?
bool canOpen(std::string_view platform, const DisplayEnvironment& environment) {
  platform = platform.substr(0, platform.find(':'));
  if (platform.empty()) return false;
  if (platform == "xcb") return !environment.x11Display.empty();
  // The prefix also covers variants such as wayland-egl.
  if (platform.starts_with("wayland")) return !environment.waylandDisplay.empty();
  return true;
}

}  // namespace

DisplayEnvironment displayEnvironment(int argc, char** argv) {
  DisplayEnvironment environment{environmentText("QT_QPA_PLATFORM"), environmentText("DISPLAY"),
                                 environmentText("WAYLAND_DISPLAY")};
  // Stops one short of the end so that a value follows; the last -platform wins over earlier ones
  // and over QT_QPA_PLATFORM.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "-platform") environment.platform = argv[i + 1];
  }
  return environment;
}

bool hasDisplay(const DisplayEnvironment& environment) {
  if (environment.platform.empty()) {
    return !environment.x11Display.empty() || !environment.waylandDisplay.empty();
  }
  // Qt tries the platforms of a list such as "wayland;xcb" in turn.
  std::string_view rest = environment.platform;
  // With "wayland;xcb" and only DISPLAY set, the first entry fails and the second succeeds.
  // Without a semicolon left, end is npos and substr takes the whole rest.
  while (true) {
    const size_t end = rest.find(';');
    if (canOpen(rest.substr(0, end), environment)) return true;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

std::string noDisplayMessage(std::string_view program) {
  return std::string(program) +
         ": no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
         "vorerudiv-cli boxes models without one\n";
}

}  // namespace vorerudiv
