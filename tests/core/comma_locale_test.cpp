// Runs with LC_ALL=de_DE.UTF-8, as a German desktop would start the program.
// The window's toolkit switches the C library to the user's locale at start,
// so this does too: amounts must still be read with a period, while the
// total is written with the user's comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "core/amount_reading.h"
#include "core/commands.h"
#include "core/total.h"
#include "recording_form.h"

namespace tovrin {
namespace {

class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    const char* name = std::setlocale(LC_ALL, "");
    ASSERT_NE(name, nullptr) << "the locale " << std::getenv("LC_ALL")
                             << " is not installed; the set-up script generates it";
    ASSERT_EQ(*std::localeconv()->decimal_point, ',') << "not a comma locale: " << name;
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, ReadsOnlyThePeriodAsDecimalMark) {
  EXPECT_EQ(ReadAmount("12.5"), 12.5);
  EXPECT_EQ(ReadAmount("12,50"), 12.0);
  EXPECT_EQ(ReadAmount("2.5e2"), 250.0);
}

TEST_F(CommaLocale, WritesTheTotalWithTheUsersSeparator) {
  EXPECT_EQ(UserDecimalSeparator(), ",");
  EXPECT_EQ(SingleToText(12.5f), "12,5");

  testing_support::RecordingForm form;
  form.texts = {"10.25", "2.25", "", "", ""};
  Calculate(form);
  EXPECT_EQ(form.caption, "12,5");
}

}  // namespace
}  // namespace tovrin
