/*
 * Declares a cook function for each kind of narrative source, with the names and the suffix that
 * those sources go by.
 */
#pragma once

#include <string_view>

namespace Wendrake::Tools {

class CookJob;

constexpr std::string_view narrativeSettingsSource = "Rezazid Eruraz/Settings.yaml";
constexpr std::string_view codedWordsSource = "Rezazid Eruraz/CodedWords.yaml";
constexpr std::string_view storySuffix = ".story.yaml";

void CookNarrativeSettings(CookJob& job);
void CookCodedWords(CookJob& job);
void CookStory(CookJob& job);

}  // namespace Wendrake::Tools
