#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_file_system.h"

namespace vorerudiv::testing {

/// The machine's file system, counting the calls made through it: per path text as the program
/// formed it, and the command starts.
class CountingFileSystem : public LocalFileSystem {
 public:
  bool fileExists(std::string_view path) override;
  std::string readFile(std::string_view path) override;
  std::vector<std::string> listFiles(std::string_view pattern) override;
  void beginCommand() override;

  std::map<std::string, int> fileExistsCalls;
  std::map<std::string, int> readFileCalls;
  std::map<std::string, int> listFilesCalls;
  int commandsBegun = 0;
};

}  // namespace vorerudiv::testing
