#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

/// What decides, before Qt starts, whether it can find a display to open windows on.
struct DisplayEnvironment {
  std::string platform;        ///< QT_QPA_PLATFORM, or the value of a "-platform" argument
  std::string x11Display;      ///< DISPLAY
  std::string waylandDisplay;  ///< WAYLAND_DISPLAY
};

/// The environment of this process and the "-platform" argument among `argv`.
DisplayEnvironment displayEnvironment(int argc, char** argv);

/// True when one of the platforms asked for (Qt's own choice when none is) can open a window:
/// an X11 or Wayland one whose display is named, or one that draws without a display, such as
/// offscreen.
bool hasDisplay(const DisplayEnvironment& environment);

/// The one line printed instead of starting without a display, ending in a line break.
std::string noDisplayMessage(std::string_view program);

}  // namespace vorerudiv
