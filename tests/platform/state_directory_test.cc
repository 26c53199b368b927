/*
 * Checks how userStateDirectory picks its directory from XDG_STATE_HOME and HOME. Each row sets or
 * unsets both variables through scoped objects, whose destructors undo the change before the next
 * row.
 */
#include "platform/state_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vorerudiv {
namespace {

/// Sets or unsets an environment variable for one scope, then puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before set() runs, because setenv may invalidate the
    // pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { set(old_); }

 private:
  void set(const std::optional<std::string>& value) const {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A relative or empty XDG_STATE_HOME counts as unset. A trailing slash on HOME is not doubled, and
// without a usable HOME the result is empty.
TEST(StateDirectory, FromXdgStateHomeElseBelowHome) {
  const struct {
    const char* name;
    std::optional<std::string> state, home;
    std::string expected;
  } rows[] = {
      {"state home set", "/var/state", "/home/u", "/var/state"},
      {"state home relative", "state", "/home/u", "/home/u/.local/state"},
      {"state home empty", "", "/home/u/", "/home/u/.local/state"},
      {"state home unset", std::nullopt, "/home/u", "/home/u/.local/state"},
      {"neither", std::nullopt, std::nullopt, ""},
      {"home empty", std::nullopt, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ScopedVariable state("XDG_STATE_HOME", row.state);
    const ScopedVariable home("HOME", row.home);
    EXPECT_EQ(userStateDirectory(), row.expected);
  }
}

}  // namespace
}  // namespace vorerudiv
