#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>

// The time functions of the schedule due check. Schedule texts are local-time texts of fixed
// width ("yyyyMMdd", "hhmm", "yyyyMMddhhmm") compared as decimal numbers, so differences are
// taken between those numbers, not in days or minutes. Every function takes "now" from its
// caller, so one clock serves a whole check.
namespace Schedule {

// The source of "now"; the system clock unless a test injects another.
using Clock = std::function<std::chrono::system_clock::time_point()>;
Clock systemClock();

// One moment in local time (localtime_r).
struct LocalTime
{
    int year = 0;  // full year
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
    int weekday = 0; // 0 Sunday to 6 Saturday
    int millisecond = 0;
    std::time_t seconds = 0; // the moment as calendar time
};
LocalTime localTime(std::chrono::system_clock::time_point moment);

// A leading decimal number read the way stream extraction reads it (blanks, sign, digits);
// 0 when the text begins with none, the type's limit when it overflows.
template <typename T>
T readNumber(const std::string &text)
{
    std::istringstream stream(text);
    T value{};
    stream >> value;
    return value;
}

// The 12 digits yyyyMMddhhmm of `now`.
std::string getNow(const LocalTime &now);
// Prefixes "0" until `text` is `width` long, then keeps its first `width` characters.
std::string padLeft(const std::string &text, std::size_t width);
// Whether now (yyyyMMddhhmm as a number) is not below `date8` followed by `time4`.
bool isDateTimeReached(const LocalTime &now, const std::string &date8, const std::string &time4);
// Whether `date8` is exactly 8 digits "yyyyMMdd" naming a day of the calendar (year 1 or later).
bool isCalendarDate(const std::string &date8);
// Whether today (yyyyMMdd) is not below the first 8 characters of `date8`.
bool isDateReached(const LocalTime &now, const std::string &date8);
// Whether today minus `start8`, as yyyyMMdd numbers, is at least 7 (weekly, st 2), 30
// (monthly, st 3) or 1 (any other st).
bool isIntervalElapsed(const LocalTime &now, const std::string &start8, int st);
// Reads a time cell: its leading number when that is a time of day 0000 to 2359 as hhmm; false
// for any other number, for a number out of every integer range and for text without one.
bool readTimeOfDay(const std::string &time, int &hhmm);
// Whether hhmm of now minus `time` is between 0 and 10 ("0955": 09:55 to 09:59 only). A time
// that readTimeOfDay refuses is never in the window.
bool isInTimeWindow(const LocalTime &now, const std::string &time);
// The weekday 0 to 6 that `text` names; above 6, and negative, count as 6.
uint32_t weekdayOf(const std::string &text);
// The day of the month that `text` names; above 31, and negative, count as 31.
uint32_t monthDayOf(const std::string &text);
// Whole days from local standard-time midnight of `start8` to now, made absolute.
int64_t daysSince(const LocalTime &now, const std::string &start8);
// Whole weeks from that midnight to now, truncated toward zero; negative before it.
int64_t weeksSince(const LocalTime &now, const std::string &start8);
// Months from the month of `start8` to the current one.
int64_t monthsSince(const LocalTime &now, const std::string &start8);

} // namespace Schedule
