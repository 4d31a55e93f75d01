/*
 * Turns a map of achievement names into the binary table that is stored for the game, with the
 * entries in the order of the source.
 */
#include "tools/AchievementCooker.h"

#include "engine/assets/Codec.h"
#include "toolkit/utilities/DataManager.h"
#include "toolkit/utilities/SerializableValues.h"
#include "toolkit/utilities/Social.h"
#include "tools/CookJob.h"

namespace Wendrake::Tools {

void CookAchievements(CookJob& job) {
    using Helper::Social::Social;
    const Stage::Node source = Stage::Node::Parse(job.ReadSource(), job.Name());
    Helper::Serialization::ObjectsContainer<Social::Achievement> table;
    for (const Stage::Node& entry : source.Entries()) {
        Social::Achievement& achievement = table.values.emplace_back();
        // The entry's key is the name, so only its value is read into the identifiers.
        achievement.name = entry.Key();
        Stage::Reader().Read(entry, achievement.ids);
    }
    job.Write(std::string(Social::tableFile), Helper::Utilities::DataManager::ToBinaryData(table));
}

}  // namespace Wendrake::Tools
