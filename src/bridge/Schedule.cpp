/*
 * Breaks a moment into local calendar fields and answers the due check's questions from that
 * snapshot. Dates and times are joined into decimal numbers, which keep their order but not their
 * distance; daysSince and weeksSince therefore go back to calendar time through midnightOf. Stored
 * texts are mostly read leniently with readNumber, so the due check pads them to full width first.
 */
#include "Schedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Schedule {

namespace {

int64_t today(const LocalTime &now)
{
    // 7 March 2024 gives 20240307. 64 bits leave room for callers that append hhmm, as
    // 202403070955 exceeds 32 bits.
    return int64_t(now.year) * 10000 + now.month * 100 + now.day;
}

std::string part(const std::string &text, std::size_t position, std::size_t length)
{
    // substr throws when the position lies beyond the end; a short text gives an empty part
    // instead, which reads as 0.
    return position < text.size() ? text.substr(position, length) : std::string();
}

// Local midnight, standard time, of the date in the first 8 characters of `start8`.
std::time_t midnightOf(const std::string &start8)
{
    std::tm date{};
    date.tm_year = readNumber<int>(part(start8, 0, 4)) - 1900;
    date.tm_mon = readNumber<int>(part(start8, 4, 2)) - 1;
    date.tm_mday = readNumber<int>(part(start8, 6, 2));
    // Forces standard time, so on a summer date the result is 01:00 by the daylight-saving clock.
    date.tm_isdst = 0;
    return std::mktime(&date);
}

} // namespace

Clock systemClock()
{
    return [] { return std::chrono::system_clock::now(); };
}

LocalTime localTime(std::chrono::system_clock::time_point moment)
{
    LocalTime now;
    now.seconds = std::chrono::system_clock::to_time_t(moment);
    const auto sinceEpoch =
            std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch());
    // The second modulo keeps moments before the epoch within 0 to 999: -1 ms becomes 999.
    now.millisecond = static_cast<int>(((sinceEpoch.count() % 1000) + 1000) % 1000);
    std::tm local{};
    localtime_r(&now.seconds, &local);
    now.year = local.tm_year + 1900;
    now.month = local.tm_mon + 1;
    now.day = local.tm_mday;
    now.hour = local.tm_hour;
    now.minute = local.tm_min;
    now.second = local.tm_sec;
    now.weekday = local.tm_wday;
    return now;
}

std::string getNow(const LocalTime &now)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute);
    return text;
}

std::string padLeft(const std::string &text, std::size_t width)
{
    std::string padded = text;
    if (padded.size() < width)
        padded.insert(0, width - padded.size(), '0');
    // Cuts as well as pads: "955" at width 4 gives "0955", while a 12-digit start at width 8 keeps
    // only its date.
    return padded.substr(0, width);
}

bool isDateTimeReached(const LocalTime &now, const std::string &date8, const std::string &time4)
{
    const int64_t current = today(now) * 10000 + now.hour * 100 + now.minute;
    return current >= readNumber<int64_t>(date8 + time4);
}

bool isCalendarDate(const std::string &date8)
{
    // With only digits let through, the std::stoi calls below cannot throw.
    if (date8.size() != 8 ||
        !std::all_of(date8.begin(), date8.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int year = std::stoi(date8.substr(0, 4));
    const int month = std::stoi(date8.substr(4, 2));
    const int day = std::stoi(date8.substr(6, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    // Century years are leap only when divisible by 400: 20000229 is accepted, 19000229 refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day <= lengths[month - 1];
}

bool isDateReached(const LocalTime &now, const std::string &date8)
{
    return today(now) >= readNumber<int64_t>(date8.substr(0, 8));
}

bool isIntervalElapsed(const LocalTime &now, const std::string &start8, int st)
{
    const int64_t interval = st == 2 ? 7 : st == 3 ? 30 : 1;
    // today - start >= interval, compared without a subtraction that a stored number of any
    // size could overflow.
    return readNumber<int64_t>(start8) <= today(now) - interval;
}

bool readTimeOfDay(const std::string &time, int &hhmm)
{
    std::istringstream stream(time);
    int64_t value = 0;
    // Extraction fails both without a number and beyond 64 bits, and hhmm then stays as it was.
    if (!(stream >> value) || value < 0 || value > 2359)
        return false;
    hhmm = static_cast<int>(value);
    return true;
}

bool isInTimeWindow(const LocalTime &now, const std::string &time)
{
    int hhmm = 0;
    if (!readTimeOfDay(time, hhmm))
        return false;
    const int difference = now.hour * 100 + now.minute - hhmm;
    // The window does not pass midnight: for 2355 it ends after 23:59, as 00:02 gives 2 - 2355.
    return difference >= 0 && difference <= 10;
}

uint32_t weekdayOf(const std::string &text)
{
    const int64_t day = readNumber<int64_t>(text);
    // Text without a number reads as 0 and so means Sunday.
    return day < 0 || day > 6 ? 6 : static_cast<uint32_t>(day);
}

uint32_t monthDayOf(const std::string &text)
{
    const int64_t day = readNumber<int64_t>(text);
    // Not fitted to the current month: "40" becomes 31, which equals today's day only in months of
    // 31 days. Text without a number gives 0, which matches no day.
    return day < 0 || day > 31 ? 31 : static_cast<uint32_t>(day);
}

int64_t daysSince(const LocalTime &now, const std::string &start8)
{
    const int64_t seconds = static_cast<int64_t>(now.seconds - midnightOf(start8));
    // Divides before taking the absolute value, so 36 hours on either side of the start count as
    // 1.
    return std::llabs(seconds / 86400);
}

int64_t weeksSince(const LocalTime &now, const std::string &start8)
{
    const double seconds = static_cast<double>(now.seconds - midnightOf(start8));
    // Ten days before the start give -1, three days before give 0.
    return static_cast<int64_t>(seconds / 604800.0);
}

int64_t monthsSince(const LocalTime &now, const std::string &start8)
{
    // Days are ignored: November 2023 to February 2024 is 12 + (2 - 11) = 3, and 31 January to 1
    // February is already 1.
    return (int64_t(now.year) - readNumber<int>(part(start8, 0, 4))) * 12 +
           (now.month - readNumber<int>(part(start8, 4, 2)));
}

} // namespace Schedule
