/*
 * Chooses how a source is cooked by the end of its name, from a fixed table that is searched from
 * the top.
 */
#include "tools/Cookers.h"

#include <algorithm>

#include "tools/AchievementCooker.h"
#include "tools/ArtCooker.h"
#include "tools/CookFonts.h"
#include "tools/CookJob.h"
#include "tools/TextCookers.h"
#include "tools/sound/SoundCookers.h"
#include "tools/stories/StoryCookers.h"

namespace Wendrake::Tools {
namespace {

void CopyAsItIs(CookJob& job) {
    job.Write(job.Name(), job.ReadSource());
}

// The first row that fits wins, so a row must stand above any broader one that would also take its
// names.
constexpr Cooker cookers[] = {
    {".fontlink", CookFont, Cooker::Cost::Slow},
    {".svg", CookArt, Cooker::Cost::Slow},
    {".sound", CookSound, Cooker::Cost::Slow},
    {".mixerlist", CookMixerList},
    {"Data/achievements.yaml", CookAchievements},
    {lineTableSuffix, CookLineTable},
    {languageTextsSuffix, CookLanguageTexts},
    {narrativeSettingsSource, CookNarrativeSettings},
    {codedWordsSource, CookCodedWords},
    {storySuffix, CookStory},
    {"", CopyAsItIs},
};

}  // namespace

const Cooker& CookerFor(std::string_view name) {
    // The result is used without a test for the end, so the table must keep a last row that fits
    // every name.
    return *std::ranges::find_if(cookers, [name](const Cooker& cooker) { return name.ends_with(cooker.suffix); });
}

}  // namespace Wendrake::Tools
