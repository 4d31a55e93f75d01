/*
 * Loads the list of achievements on first use and hands each newly won one to the platform. The
 * list stays in loadedDatabase, so the `validated` flags set on its entries last as long as it
 * does.
 */
#include "world/save/AchievementsDatabase.h"

#include "engine/Stage.h"
#include "world/save/AchievementsPlatform.h"

namespace Wendrake {
namespace {

Stage::RunState<Stage::Resource<AchievementsDatabase>> loadedDatabase;

}  // namespace

void AchievementsDatabase::Achievement::Describe(Stage::Type<Achievement>& type) {
    type.Field("nameID", &Achievement::nameID)
        .Field("name", &Achievement::name)
        .Field("descriptionID", &Achievement::descriptionID)
        .Field("description", &Achievement::description)
        .Field("plateformID", &Achievement::plateformID);
}

void AchievementsDatabase::Achievement::Validate() {
    // The flag is raised before the award, so a repeated call stops here. InternalValidate raises
    // it without awarding anything.
    if (!std::exchange(validated, true)) AchievementsPlatform::instance().Award(*this);
}

void AchievementsDatabase::Describe(Stage::Type<AchievementsDatabase>& type) {
    type.Field("allAchievements", &AchievementsDatabase::allAchievements);
}

AchievementsDatabase& AchievementsDatabase::achievementsDatabase() {
    Stage::Resource<AchievementsDatabase>& database = *loadedDatabase;
    if (!database) database = Stage::Resources::Load<AchievementsDatabase>(defaultPath);
    // An empty database fills the same slot, so a failed load is not tried again on each call.
    if (!database) database = std::make_shared<AchievementsDatabase>();
    return *database;
}

}  // namespace Wendrake
