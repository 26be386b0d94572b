// Runs in a named locale, as a desktop in that locale would start the
// program (CTest sets LC_ALL). The window's toolkit switches the C library to
// the user's locale at start, so this does too: amounts must still be read
// with the period and the separator the form hands over, and the total
// written with exactly that separator, whatever the C library's locale says.
#include <gtest/gtest.h>

#include <clocale>

#include "core/amount_reading.h"
#include "core/commands.h"
#include "core/total.h"
#include "support/recording_form.h"

namespace tovrin {
namespace {

class UserLocale : public testing::Test {
 protected:
  void SetUp() override {
    const char* name = std::setlocale(LC_ALL, "");
    ASSERT_NE(name, nullptr)
        << "the locale is not installed; the set-up script generates it";
    // Without this the test would pass vacuously in a locale with a period.
    ASSERT_STRNE(std::localeconv()->decimal_point, ".")
        << "run through CTest, which names a locale with another separator";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UserLocale, ReadsWithTheHandedOverSeparatorOnly) {
  EXPECT_EQ(ReadAmount("12.5"), 12.5);
  EXPECT_EQ(ReadAmount("12,50"), 12.0);
  EXPECT_EQ(ReadAmount("12\xD9\xAB"
                       "50"),
            12.0);  // U+066B ARABIC DECIMAL SEPARATOR
  EXPECT_EQ(ReadAmount("2.5e2"), 250.0);
  EXPECT_EQ(ReadAmount("12,50", ","), 12.5);
  EXPECT_EQ(ReadAmount("12,50", "\xD9\xAB"), 12.0);
}

TEST_F(UserLocale, WritesTheTotalWithTheHandedOverSeparatorOnly) {
  EXPECT_EQ(SingleToText(12.5f, "."), "12.5");

  // A string of one char rather than ".": GCC 12 at -O3 (Release) wrongly
  // warns that the copy of a one-character literal into a std::string may
  // overlap (-Wrestrict, GCC bug 105329). Back to "." once we no longer
  // build with GCC 12.
  testing_support::RecordingForm form(std::string(1, '.'));
  form.texts = {"10.25", "2.25", "", "", ""};
  Calculate(form);
  EXPECT_EQ(form.caption, "12.5");
}

}  // namespace
}  // namespace tovrin
