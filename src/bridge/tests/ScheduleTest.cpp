/*
 * Checks how schedule cells, which are text, are read and compared with a moment. Each test builds
 * its moment with at() and passes it in, so no result hangs on the real clock. Interval and window
 * checks subtract dates and times as plain decimal numbers, so a gap across a month or an hour
 * comes out larger than the real one, while daysSince and weeksSince count elapsed time.
 */
#include "Schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

using namespace Schedule;

// A local moment; the tests run with TZ=UTC.
LocalTime at(int year, int month, int day, int hour, int minute)
{
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    date.tm_isdst = -1;
    return localTime(std::chrono::system_clock::from_time_t(std::mktime(&date)));
}

TEST(ScheduleTest, TextsReadAndPadLikeFixedWidthNumbers)
{
    EXPECT_EQ(readNumber<int>("0930"), 930);
    EXPECT_EQ(readNumber<int>(" 12x"), 12);
    EXPECT_EQ(readNumber<int>("-3"), -3);
    // Reading stops at the first character that is not part of a number, so text without leading
    // digits gives the same 0 as a real zero.
    EXPECT_EQ(readNumber<int>("x12"), 0);
    EXPECT_EQ(readNumber<int>(""), 0);
    EXPECT_EQ(padLeft("5", 4), "0005");
    // Longer text is cut to its first characters, which takes the date out of a date with time.
    EXPECT_EQ(padLeft("202603041230", 8), "20260304");
    EXPECT_EQ(padLeft("", 1), "0");
    EXPECT_EQ(getNow(at(2026, 3, 4, 7, 5)), "202603040705");
}

TEST(ScheduleTest, DifferencesAreTakenBetweenDecimalNumbers)
{
    const LocalTime marchFirst = at(2028, 3, 1, 10, 0);
    EXPECT_TRUE(isIntervalElapsed(marchFirst, "20280229", 3)); // 301 - 229 = 72
    // Only one calendar day has passed, yet the difference of 72 is enough.
    EXPECT_TRUE(isIntervalElapsed(marchFirst, "20280229", 2));
    EXPECT_FALSE(isIntervalElapsed(at(2026, 1, 31, 0, 0), "20260125", 2)); // 6
    EXPECT_FALSE(isIntervalElapsed(marchFirst, "20280302", 1));            // negative

    EXPECT_TRUE(isInTimeWindow(at(2026, 1, 1, 9, 55), "0955"));
    // Because of the jump from 0959 to 1000, this window lasts five minutes, not eleven as the one
    // from 1000 does.
    EXPECT_TRUE(isInTimeWindow(at(2026, 1, 1, 9, 59), "0955"));
    EXPECT_FALSE(isInTimeWindow(at(2026, 1, 1, 10, 0), "0955")); // 1000 - 955 = 45
    EXPECT_FALSE(isInTimeWindow(at(2026, 1, 1, 9, 54), "0955"));
    EXPECT_TRUE(isInTimeWindow(at(2026, 1, 1, 10, 10), "1000"));

    EXPECT_TRUE(isDateTimeReached(at(2026, 3, 4, 9, 30), "20260304", "0930"));
    EXPECT_FALSE(isDateTimeReached(at(2026, 3, 4, 9, 29), "20260304", "0930"));
    // Only the first eight digits count: midnight already reaches a date whose text says 12:00.
    EXPECT_TRUE(isDateReached(at(2026, 3, 4, 0, 0), "202603041200"));
    EXPECT_FALSE(isDateReached(at(2026, 3, 3, 23, 59), "20260304"));
}

TEST(ScheduleTest, PeriodsSinceADate)
{
    const LocalTime now = at(2026, 3, 4, 9, 57);
    EXPECT_EQ(daysSince(now, "20260304"), 0);
    EXPECT_EQ(daysSince(now, "20260302"), 2);
    EXPECT_EQ(daysSince(now, "20260306"), 1); // absolute: -1.6 days truncates to -1
    EXPECT_EQ(weeksSince(now, "20260225"), 1);
    // About -13.6 days is -1.9 weeks, cut towards zero to -1.
    EXPECT_EQ(weeksSince(now, "20260318"), -1); // not absolute
    EXPECT_EQ(monthsSince(now, "20251204"), 3);

    EXPECT_EQ(weekdayOf("3"), 3u);
    EXPECT_EQ(weekdayOf("9"), 6u);
    // A negative weekday ends at the upper limit, not at 0.
    EXPECT_EQ(weekdayOf("-1"), 6u);
    EXPECT_EQ(monthDayOf("40"), 31u);
    EXPECT_EQ(monthDayOf("15"), 15u);
}

} // namespace

namespace {

// Time cells as "AddSchedule" or a damaged db.xml may hold them, tried at every minute of a
// day (the sanitizer build stops at any overflow). Only a time of day 0000 to 2359 is ever in
// the window; `valid` is its hhmm.
TEST(ScheduleTest, OnlyTimesOfDayAreEverInTheWindow)
{
    struct Case
    {
        const char *cell;
        int valid; // -1: never in the window
    };
    const Case cases[] = {
            {"0955", 955},
            {"930", 930},
            {" 0000", 0},
            {"2359", 2359},
            {"2355x", 2355},
            {"2400", -1},
            {"9999", -1},
            {"-5", -1},
            {"-0", 0},
            {"-99999999999999999999", -1},
            {"99999999999999999999", -1},
            {"-9223372036854775808", -1},
            {"9223372036854775807", -1},
            {"", -1},
            {"abc", -1},
            {"+", -1},
    };
    for (const Case &c : cases) {
        int hhmm = -2;
        EXPECT_EQ(readTimeOfDay(c.cell, hhmm), c.valid >= 0) << c.cell;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const LocalTime now = at(2026, 3, 4, minute / 60, minute % 60);
            const int difference = now.hour * 100 + now.minute - c.valid;
            // Without the test of `valid`, a cell marked -1 would be expected at midnight, as 0 -
            // (-1) = 1.
            const bool expected = c.valid >= 0 && difference >= 0 && difference <= 10;
            ASSERT_EQ(isInTimeWindow(now, c.cell), expected) << c.cell << " at " << minute;
        }
    }
    // Twenty digits exceed 64 bits, but the sign must still decide: far future here, long past
    // below.
    EXPECT_FALSE(isIntervalElapsed(at(2026, 3, 4, 0, 0), "99999999999999999999", 1));
    EXPECT_TRUE(isIntervalElapsed(at(2026, 3, 4, 0, 0), "-99999999999999999999", 3));
}

} // namespace
