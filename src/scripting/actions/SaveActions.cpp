/*
 * Lets a state machine set a checkpoint, ask for a save, load or reset it, and validate an
 * achievement. The actions on the save fetch GameDataManager each time they are entered and pass
 * over that step when there is none, so the machine moves on either way.
 */
#include "scripting/actions/SaveActions.h"

#include "engine/Stage.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "world/save/AchievementsDatabase.h"
#include "world/save/GameDataManager.h"

namespace Wendrake::Loomwork::Actions {

void SetCheckpointID::Describe(Stage::Type<SetCheckpointID>& type) {
    type.Field("id", &SetCheckpointID::id).AsShorthand();
}

void SetCheckpointID::OnEnter() {
    if (const auto saves = GameDataManager::instance()) saves->SetCheckpointID(*id, Owner().GetScene().Name());
    Finish();
}

void HasSavedGame::Describe(Stage::Type<HasSavedGame>& type) {
    type.Field("isTrue", &HasSavedGame::isTrue).Field("isFalse", &HasSavedGame::isFalse);
}

void HasSavedGame::OnEnter() {
    // Without a manager neither event is sent, so the state then has only the finish to go on.
    if (const auto saves = GameDataManager::instance()) SendEvent(saves->HasSave() ? isTrue : isFalse);
    Finish();
}

void LoadLastSave::Describe(Stage::Type<LoadLastSave>& type) {
    type.Field("Fail", &LoadLastSave::Fail);
}

void LoadLastSave::OnEnter() {
    // Fail needs a manager whose Load answers false; a missing manager sends nothing.
    if (const auto saves = GameDataManager::instance(); saves && !saves->Load()) SendEvent(Fail);
    Finish();
}

void EraseSave::OnEnter() {
    // Tags and counters are cleared even when there is no save manager.
    RezazidEruraz::Engine::FictionGlobalObjects::instance()->ClearAllTagsAndCounters();
    if (const auto saves = GameDataManager::instance()) saves->SetCheckpointID(GameDataManager::noCheckpoint, "");
    Finish();
}

void SetAchievement::Describe(Stage::Type<SetAchievement>& type) {
    type.Field("achievementName", &SetAchievement::achievementName).AsShorthand();
}

void SetAchievement::OnEnter() {
    // Held by reference, so that Validate acts on the database's own entry and not on a copy.
    auto& achievements = AchievementsDatabase::achievementsDatabase().allAchievements;
    const auto named = std::ranges::find(achievements, *achievementName, &AchievementsDatabase::Achievement::name);
    if (named == achievements.end())
        return Stage::Log::Warning(*this, "There is no achievement '{}'", *achievementName);
    named->Validate();
}

}  // namespace Wendrake::Loomwork::Actions
