/*
 * Checks the hour arithmetic of `ZoneHour` on its own, then runs `compass`, `sextant1` and
 * `meridian` to see it at work. Each program takes an offset per zone from its input, reads the
 * clock and sends one 11-byte frame per zone.
 */
#include "clock_setters/zone_clock_config.h"
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

TEST(ZoneHour, WrapsRoundTheClock) {
  struct Case {
    int reference_hour;
    ZoneOffset offset;
    int on_24_hours;
    int on_12_hours;
  };
  // The sum wraps to 0 to 23, and on a 12-hour clock 0 shows as 12: 3 - 5 = -2 gives 22 or 10. The
  // last two offsets are huge powers of two: 2^31 leaves 8 on division by 24, so 3 - 8 gives 19,
  // and 2^100, beyond any 64-bit integer, leaves 16, so 3 - 16 gives 11.
  const Case cases[] = {
      {0, 0, 0, 12},    {12, 0, 12, 12}, {13, 0, 13, 1},       {14, 10, 0, 12},
      {23, 11, 10, 10}, {24, 0, 0, 12},  {24, 11, 11, 11},     {3, -3, 0, 12},
      {3, -5, 22, 10},  {3, -48, 3, 3},  {3, -0x1p31F, 19, 7}, {3, -0x1p100F, 11, 11},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.reference_hour << " + " << test.offset);
    EXPECT_EQ(ZoneHour(CLOCK_24H, test.reference_hour, test.offset), test.on_24_hours);
    EXPECT_EQ(ZoneHour(CLOCK_12H, test.reference_hour, test.offset), test.on_12_hours);
  }
}

using ZoneClockSetter = Visit;

TEST_F(ZoneClockSetter, CompassAsksAgainForABadOffsetAndSendsDigitValues) {
  // The empty answer counts as 0, while 24 and 5.5 make the program ask for zone 2 again.
  Program compass = Start("compass", "\r24\r5.5\r1\r10\r");
  EXPECT_EQ(compass.AwaitScreenEnd("ZONE 4 OFFSET TO ADD TO REF TIME >>  "),
            "ENTER TIME ZONE 1 OFFSET TO ADD TO REF TIME >>  \n"
            "ENTER TIME ZONE 2 OFFSET TO ADD TO REF TIME >>  24\n"
            "ENTER TIME ZONE 2 OFFSET TO ADD TO REF TIME >>  5.5\n"
            "ENTER TIME ZONE 2 OFFSET TO ADD TO REF TIME >>  1\n"
            "ENTER TIME ZONE 3 OFFSET TO ADD TO REF TIME >>  10\n"
            "ENTER TIME ZONE 4 OFFSET TO ADD TO REF TIME >>  ");
  // Set while the program still waits for zone 4, so the time on the screen shows that the clock
  // is read after the last answer.
  SetClock(9h + 59min + 59s, 1s);
  compass.Type("23\r");
  EXPECT_EQ(compass.AwaitExit(), 0);
  EXPECT_EQ(compass.ScreenText(),
            "09:59:59\n"
            "09\n"
            "TIME ZONE 1    0  9 : 5  9 : 5  9 \n"
            "TIME ZONE 2    1  0 : 5  9 : 5  9 \n"
            "TIME ZONE 3    1  9 : 5  9 : 5  9 \n"
            "TIME ZONE 4    0  8 : 5  9 : 5  9 \n");
  EXPECT_EQ(line.Rest(),
            "11 01 04 00 09 05 09 05 09 00 0D 11 02 04 01 00 05 09 05 09 00 0D "
            "11 03 04 01 09 05 09 05 09 00 0D 11 04 04 00 08 05 09 05 09 00 0D");
}

TEST_F(ZoneClockSetter, SextantSendsTwelveHoursToReversedAddresses) {
  // The limit is lower on 12 hours: 12 is refused and 11 serves zone 4, where 14 + 11 = 25 gives
  // 1. The offset -23 is taken, and 14 - 23 = -9 gives 3.
  Program sextant = Start("sextant1", "0\r-23\r10\r12\r11\r");
  EXPECT_EQ(sextant.AwaitExit(), 0);
  EXPECT_THAT(sextant.ScreenText(),
              StartsWith("14:05:09\n14\nTIME ZONE 1    0  2 : 0  5 : 0  9 \n"));
  EXPECT_EQ(line.Rest(),
            "11 04 03 00 02 00 05 00 09 00 0D 11 03 03 00 03 00 05 00 09 00 0D "
            "11 02 03 01 02 00 05 00 09 00 0D 11 01 03 00 01 00 05 00 09 00 0D");
}

TEST_F(ZoneClockSetter, MeridianSetsFifteenZonesFromAPipe) {
  SetClock(23h + 59min + 59600ms);
  // `seq` answers for zones 1 to 14; 24 is refused, so 23 goes to zone 15, where 24 + 23 = 47
  // gives 23.
  Program meridian = Start("meridian < <(seq 0 13; echo 24; echo 23)");
  EXPECT_EQ(meridian.AwaitExit(), 0);
  EXPECT_THAT(meridian.ScreenText(),
              StartsWith("24:00:00\n24\nTIME ZONE 1                  0  0 : 0  0 : 0  0 \n"));
  EXPECT_THAT(meridian.ScreenText(),
              EndsWith("\nTIME ZONE 15                 2  3 : 0  0 : 0  0 \n"));
  EXPECT_EQ(line.Await(11), "11 01 04 00 00 00 00 00 00 00 0D");
  // Eight frames, for zones 2 to 9; the 44 bytes further down are zones 11 to 14.
  line.Await(88);
  EXPECT_EQ(line.Await(11), "11 0A 04 00 09 00 00 00 00 00 0D");
  line.Await(44);
  EXPECT_EQ(line.Rest(), "11 0F 04 02 03 00 00 00 00 00 0D");
}

}  // namespace
}  // namespace vezra::rig
