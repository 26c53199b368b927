/*
 * Reads and writes numbers while the process runs under a locale whose decimal mark is a comma, so
 * code that leaned on the C library's locale would fail. The fixture switches the locale before
 * each test and restores it afterwards. Without such a locale installed the tests skip.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "model/coordinate_text.h"
#include "model/line_update.h"
#include "model/number_text.h"
#include "support/raised_message.h"

namespace vorerudiv {
namespace {

using testing::raisedMessage;

/// Switches the process to an installed locale whose decimal mark is a comma, and back.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null name only asks. The result is copied, as later setlocale calls may overwrite it.
    previous_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                             "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
        return;
      }
    }
    // The loop may have left an installed locale with another mark in force.
    std::setlocale(LC_ALL, previous_.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }

  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST_F(CommaLocale, NumbersStillUseThePoint) {
  EXPECT_EQ(readNumber("1.5"), 1.5);
  EXPECT_EQ(readNumber("-24.0625e1"), -240.625);
  // More than nineteen digits go through the C library's conversion.
  EXPECT_EQ(readNumber("1.2345678901234567890123"), 1.2345678901234567);
  EXPECT_EQ(readNumber("2.5e-40"), 2.5e-40);
  // The locale's own mark is still refused.
  EXPECT_EQ(raisedMessage([] { readNumber("1,5"); }), "'1,5' is not a valid floating point value");
}

TEST_F(CommaLocale, CoordinateTextStillUsesThePoint) {
  EXPECT_EQ(FloatToLDraw(-1.5), "-1.5");
  EXPECT_EQ(FloatToLDraw(123456789012.3456), "123456789012.346");
  EXPECT_EQ(ldLineUpdate("1 16 0.5 0 0 1 0 0 0 1 0 0 0 1 a.dat", 15, "a.dat"), "1 16 0.5 0 0 1 0 0 0 1 0 0 0 1 a.dat");
}

}  // namespace
}  // namespace vorerudiv
