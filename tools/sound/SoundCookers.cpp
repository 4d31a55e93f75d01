/*
 * Cooks a sound recipe into audio, and gathers the properties of all mixers into one list. Parsing
 * and rendering are left to the classes that know the formats; what comes back is written under
 * the source's stem.
 */
#include "tools/sound/SoundCookers.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Type.h"
#include "tools/CookJob.h"
#include "tools/sound/SoundRecipe.h"
#include "world/audio/AudioMixersProperties.h"

namespace Wendrake::Tools {

void CookSound(CookJob& job) {
    const auto recipe = Stage::Reader().Read<SoundRecipe>(Stage::Node::Parse(job.ReadSource(), job.Name()));
    job.Write(job.Stem() + std::string(Stage::AudioClip::suffix), Synthesise(recipe));
}

// The source's own text is not read. It only gives the list its place and name, and the entries
// come from the mixer files in sorted order.
void CookMixerList(CookJob& job) {
    nlohmann::json entries = nlohmann::json::array();
    for (const std::string& file : job.ListSources(Stage::AudioMixer::suffix)) {
        const std::filesystem::path path = std::filesystem::path(file).replace_extension();
        // For a path of 'Audio/Main' the mixer is called 'Main', while the entry below keeps the
        // folder. ReadOther makes each mixer file an input of this job.
        const AudioMixersProperties::MixerProperties entry(
            std::make_shared<Stage::AudioMixer>(path.filename(), Stage::Node::Parse(job.ReadOther(file), file)));
        entries.push_back({{"name", entry.name}, {"mixer", path.string()}, {"properties", entry.properties}});
    }
    // JSON is YAML too.
    job.Write(job.Stem() + ".yaml", nlohmann::json{{"mixersNames", entries}}.dump(2));
}

}  // namespace Wendrake::Tools
