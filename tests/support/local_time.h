// A local calendar date and time of day as seconds since the epoch, in the time zone in force.
#pragma once

#include <ctime>

namespace testing_support {

inline std::time_t localTime(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace testing_support
