#pragma once

#include <optional>
#include <string>

// A day of the device's own calendar, as the preferences keep it: "2026_3_9".
namespace Wendrake::StoredDate {

std::string Today();
// From that day's midnight until now. Nothing for a text that is no date.
std::optional<double> DaysSince(const std::string& date);

}  // namespace Wendrake::StoredDate
