#include <QApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/executable_path.h"
#include "platform/ldraw_environment.h"
#include "platform/local_file_system.h"
#include "platform/program_version.h"
#include "platform/state_directory.h"
#include "window/display_check.h"
#include "window/t_form1.h"
#include "window/window_options.h"
#include "window/window_start.h"

namespace {

// Help and version need no display: answered before Qt starts, with Qt's own options among the
// arguments still.
bool answeredWithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument(argv[i]);
    if (argument == "--help" || argument == "-h") {
      std::cout << vorerudiv::windowUsage();
      return true;
    }
    if (argument == "--version") {
      std::cout << vorerudiv::versionText("vorerudiv");
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (answeredWithoutWindow(argc, argv)) return 0;
  // Without a display Qt aborts with a message of its own; the exit status would say a crash.
  if (!vorerudiv::hasDisplay(vorerudiv::displayEnvironment(argc, argv))) {
    std::cerr << vorerudiv::noDisplayMessage("vorerudiv");
    return 2;
  }
  QApplication application(argc, argv);
  // The installed desktop entry and icon: a Wayland compositor finds both by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("vorerudiv"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vorerudiv")));
  vorerudiv::WindowOptions options;
  try {
    options = vorerudiv::parseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const vorerudiv::Error& error) {
    std::cerr << "vorerudiv: " << error.what() << "\n" << vorerudiv::windowUsage();
    return 2;
  }
  vorerudiv::LocalFileSystem fileSystem;
  vorerudiv::TForm1 form(fileSystem, vorerudiv::executablePath());
  form.session().stateDirectory = vorerudiv::userStateDirectory();
  vorerudiv::startWindow(form, vorerudiv::ldrawDirFromEnvironment(), options.model);
  application.exec();
  return 0;
}
