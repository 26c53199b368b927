#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/session.h"
#include "platform/local_file_system.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace vorerudiv::testing {

/// A session over a temporary directory that holds an LDraw library "ldraw" with a lower-case
/// box folder, as a Linux copy of a library has it.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { session.txtBaseDir = dir.path() + "/ldraw"; }

  /// `BaseDir` as AutoCheck derives it from txtBaseDir.
  std::string base() const { return dir.path() + "/ldraw\\"; }
  /// Writes a file of the box folder, e.g. box("3001.nfo", "Stud 0 0 0\n").
  void box(const std::string& name, const std::string& bytes = "0 box\r\n") const {
    dir.write("ldraw/parts/b/" + name, bytes);
  }
  void load(const std::string& bytes) { session.document.loadFromBytes(bytes); }
  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    for (size_t i = 0; i < session.document.count(); ++i) all.emplace_back(session.document.line(i));
    return all;
  }
  std::vector<std::string> logLines() const {
    std::vector<std::string> all;
    for (size_t i = 0; i < session.log.count(); ++i) all.emplace_back(session.log.line(i));
    return all;
  }
  std::vector<bool> marks() const {
    std::vector<bool> all;
    for (size_t i = 0; i < session.document.count(); ++i) all.push_back(session.document.checked(i));
    return all;
  }

  TempDir dir;
  LocalFileSystem fs;
  FakeHost host;
  Session session{fs, host, dir.file("bin/vorerudiv")};
};

}  // namespace vorerudiv::testing
