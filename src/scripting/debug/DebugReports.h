#pragma once

#include <string>

// The debug menu's pages that are only text, with colour markup.
namespace Wendrake {

std::string GameInfoReport(float framerate, float avgDeltaTime);
// Those that the platform's service does not know are red.
std::string AchievementsReport();

// In whole millions above one million.
std::string FormatSize(std::size_t bytes);

}  // namespace Wendrake
