/*
 * Turns the arguments and the LDraw folder from the environment into options, answers a help or
 * version request at once, and otherwise runs the generator on the local file system with the
 * raster check, passing its result on as the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "fit/fit_options.h"
#include "fit/fit_run.h"
#include "fitting/raster_variant_check.h"
#include "platform/error.h"
#include "platform/ldraw_environment.h"
#include "platform/local_file_system.h"
#include "platform/program_version.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  vorerudiv::FitOptions options;
  try {
    options = vorerudiv::parseFitOptions(arguments, vorerudiv::ldrawDirFromEnvironment());
  } catch (const vorerudiv::Error& error) {
    std::cerr << "vorerudiv-fit: " << error.what() << "\n" << vorerudiv::fitUsage();
    return 2;
  }
  if (options.help) {
    std::cout << vorerudiv::fitUsage();
    return 0;
  }
  if (options.version) {
    std::cout << vorerudiv::versionText("vorerudiv-fit");
    return 0;
  }
  vorerudiv::LocalFileSystem fileSystem;
  vorerudiv::RasterVariantCheck check;
  // The arguments have parsed by now, so an Error here also ends with status 2 but without the
  // usage text.
  try {
    return vorerudiv::runFit(fileSystem, options, std::cout, std::cerr, &check);
  } catch (const vorerudiv::Error& error) {
    std::cerr << "vorerudiv-fit: " << error.what() << "\n";
    return 2;
  }
}
