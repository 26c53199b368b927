/*
 * Checks which command-line arguments set the model, help or version option, and which raise an
 * Error with an exact message.
 */
#include "window/window_options.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace vorerudiv {
namespace {

TEST(WindowOptions, CommandLines) {
  EXPECT_FALSE(parseWindowOptions({}).model);
  EXPECT_EQ(parseWindowOptions({"car.ldr"}).model, "car.ldr");
  // After "--", an argument with a leading dash is the model path, not an option.
  EXPECT_EQ(parseWindowOptions({"--", "-odd.ldr"}).model, "-odd.ldr");
  EXPECT_TRUE(parseWindowOptions({"--help"}).help);
  EXPECT_TRUE(parseWindowOptions({"--version"}).version);

  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  } errors[] = {
      {"two models", {"a.ldr", "b.ldr"}, "one model at a time: b.ldr"},
      {"unknown option", {"--fast"}, "unknown option --fast"},
  };
  for (const auto& row : errors) {
    SCOPED_TRACE(row.name);
    try {
      parseWindowOptions(row.arguments);
      // Reached only when parsing returns normally; the failure is recorded and the loop
      // continues.
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), row.message);
    }
  }
}

}  // namespace
}  // namespace vorerudiv
