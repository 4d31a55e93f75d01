/*
 * Writes today's date as text and measures the days since such a text. Both use LocalNow, so days
 * begin at the device's local midnight.
 */
#include "publisher/StoredDate.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace Wendrake::StoredDate {
namespace {

using namespace std::chrono;

// What the device's clock shows.
sys_seconds LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the offset makes a system time read as local time: 23:30 UTC with an offset of 3600
    // already falls on the next day.
    return sys_seconds(seconds(now + local.tm_gmtoff));
}

}  // namespace

std::string Today() {
    const year_month_day today(floor<days>(LocalNow()));
    return fmt::format("{}_{}_{}", int(today.year()), unsigned(today.month()), unsigned(today.day()));
}

std::optional<double> DaysSince(const std::string& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    char surplus = 0;
    // The final %c catches surplus text: "2026_3_9x" fills four fields and is refused, as is
    // "2026_3" with two.
    if (std::sscanf(date.c_str(), "%4d_%2d_%2d%c", &year, &month, &day, &surplus) != 3) return std::nullopt;
    const year_month_day then = std::chrono::year(year) / month / day;
    // Refuses days that fit the pattern but do not exist, such as 2026_2_30.
    if (!then.ok()) return std::nullopt;
    return duration<double, days::period>(LocalNow() - sys_days(then)).count();
}

}  // namespace Wendrake::StoredDate
