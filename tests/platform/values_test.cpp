// The pure functions between numbers, times and their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/answer.h"
#include "platform/clock.h"
#include "platform/number_text.h"

namespace vezra {
namespace {

using namespace std::chrono_literals;

TEST(NumberText, IsPlainUpToSevenDigitsOnEitherSideOfThePoint) {
  // A blank stands where the minus would be, and no zero precedes the point. Numbers are rounded
  // to seven digits. The exponent appears when plain writing would need more: 1E+07 has eight
  // digits before the point, and .01234567 has eight behind it, while .0000001 just fits.
  const std::pair<float, const char*> cases[] = {
      {0.0F, " 0"},
      {-0.0F, " 0"},
      {15.0F, " 15"},
      {100.0F, " 100"},
      {14.6F, " 14.6"},
      {-0.5F, "-.5"},
      {0.05F, " .05"},
      {1.23456789F, " 1.234568"},
      {0.99999994F, " .9999999"},
      {9999999.0F, " 9999999"},
      {1e7F, " 1E+07"},
      {12345678.0F, " 1.234568E+07"},
      {1e-7F, " .0000001"},
      {1.5e-7F, " 1.5E-07"},
      {1e-8F, " 1E-08"},
      {0.01234567F, " 1.234567E-02"},
      {-3.4e38F, "-3.4E+38"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(NumberText(number), text);
  }
}

TEST(Answer, IsOneText) {
  // A quote counts only as the first character after any blanks, so 5" disk keeps its own. Inside
  // quotes blanks and commas are kept, and a missing closing quote runs to the end of the line. A
  // comma outside them, or anything but blanks after the closing one, means no single text.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"", ""},
      {"      ", ""},
      {"  a b  ", "a b"},
      {R"(5" disk)", R"(5" disk)"},
      {R"(  " a, b "  )", " a, b "},
      {R"("open, end  )", "open, end  "},
      {R"("")", ""},
      {"a,b", std::nullopt},
      {R"(a"b,c")", std::nullopt},
      {R"("a" b)", std::nullopt},
      {R"("a",)", std::nullopt},
  };
  for (const auto& [line, text] : cases) {
    EXPECT_EQ(ReadTextAnswer(line), text) << line;
  }
}

TEST(Answer, IsOneNumber) {
  // An empty answer is zero. 1E-60 is too small for a float and becomes 0, but 1E39 below is
  // refused, since a float ends near 3.4E38.
  const std::pair<const char*, float> numbers[] = {
      {"", 0},   {"  ", 0},     {" +3 ", 3},    {"-2.5", -2.5F},   {".5", 0.5F},
      {"5.", 5}, {"1.5E1", 15}, {"5e-1", 0.5F}, {"1.00000001", 1}, {"1E-60", 0},
  };
  for (const auto& [line, number] : numbers) {
    EXPECT_EQ(ReadNumberAnswer(line), number) << line;
  }
  for (const char* line : {"abc", "3x", "1,2", "1 2", "-", ".", "1E", "E1", "--1", "1.2.3", "\"3\"",
                           "nan", "inf", "0x10", "1E39", "-1E39"}) {
    EXPECT_EQ(ReadNumberAnswer(line), std::nullopt) << line;
  }
  // The minus of -0 is dropped, which a comparison with 0 could not show, as the two compare
  // equal.
  EXPECT_FALSE(std::signbit(ReadNumberAnswer("-0").value()));
}

TEST(TimeOfDayText, RoundsToTheSecondWithoutWrappingTheHour) {
  // Fifty hundredths round up and carry: 10:59:59.50 becomes 11:00:00. At the end of the day the
  // hour runs on to 24 and does not return to 00.
  const std::pair<Hundredths, const char*> cases[] = {
      {0h, "00:00:00"},
      {9h + 5min + 7s + Hundredths(49), "09:05:07"},
      {9h + 5min + 7s + Hundredths(50), "09:05:08"},
      {10h + 59min + 59s + Hundredths(50), "11:00:00"},
      {23h + 59min + 59s + Hundredths(49), "23:59:59"},
      {23h + 59min + 59s + Hundredths(50), "24:00:00"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(TimeOfDayText(time).Text(), text);
  }
}

}  // namespace
}  // namespace vezra
