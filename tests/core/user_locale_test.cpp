// Runs in a named locale, as a desktop in that locale would start the
// program (CTest sets LC_ALL and friends, and TOVRIN_EXPECTED_SEPARATOR to
// the separator that locale must give, as UTF-8). The window's toolkit
// switches the C library to the user's locale at start, so this does too:
// amounts must still be read with a period, while the total is written with
// the user's separator, found the same way the running program finds it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "core/amount_reading.h"
#include "core/commands.h"
#include "core/total.h"
#include "recording_form.h"

namespace tovrin {
namespace {

class UserLocale : public testing::Test {
 protected:
  void SetUp() override {
    const char* expected = std::getenv("TOVRIN_EXPECTED_SEPARATOR");
    ASSERT_NE(expected, nullptr)
        << "run through CTest, which names the expected separator";
    separator_ = expected;
    const char* name = std::setlocale(LC_ALL, "");
    ASSERT_NE(name, nullptr)
        << "the locale is not installed; the set-up script generates it";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }

  std::string separator_;
};

TEST_F(UserLocale, ReadsOnlyThePeriodAsDecimalMark) {
  EXPECT_EQ(ReadAmount("12.5"), 12.5);
  EXPECT_EQ(ReadAmount("12,50"), 12.0);
  EXPECT_EQ(ReadAmount("12\xD9\xAB"
                       "50"),
            12.0);  // U+066B ARABIC DECIMAL SEPARATOR
  EXPECT_EQ(ReadAmount("2.5e2"), 250.0);
}

TEST_F(UserLocale, WritesTheTotalWithTheUsersSeparator) {
  EXPECT_EQ(UserDecimalSeparator(), separator_);
  EXPECT_EQ(SingleToText(12.5f), "12" + separator_ + "5");

  testing_support::RecordingForm form;
  form.texts = {"10.25", "2.25", "", "", ""};
  Calculate(form);
  EXPECT_EQ(form.caption, "12" + separator_ + "5");
}

}  // namespace
}  // namespace tovrin
