/*
 * Keeps one shared manager and hands out the first character of its list. `instance` fills
 * `current` by a search if it is asked before `OnCreate` has run, and `OnCreate` accepts that
 * choice.
 */
#include "interaction/player/PlayerManager.h"

#include "engine/Stage.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {
namespace {

Stage::RunState<Stage::Ref<PlayerManager>> current;

}  // namespace

void PlayerManager::Describe(Stage::Type<PlayerManager>& type) {
    type.Field("players", &PlayerManager::players);
}

Stage::Ref<PlayerManager> PlayerManager::instance() {
    if (!*current) *current = Stage::FindComponent<PlayerManager>();
    if (!*current) Stage::Log::Error("Please add a PlayerManager component in the Persistant scene.");
    return *current;
}

Stage::Ref<PlayerController> PlayerManager::GetPlayer() {
    const Stage::Ref<PlayerManager> manager = instance();
    // An absent manager has already been logged by `instance`, so it gets no second message.
    if (!manager) return {};
    if (manager->players.empty()) {
        Stage::Log::Warning("No players in the scene");
        return {};
    }
    if (manager->players.size() > 1) Stage::Log::Warning("Multiple players in the scene, be carefull!");
    return manager->players.front();
}

void PlayerManager::OnCreate() {
    if (!*current) *current = this;
    // Also true when `instance` found this one first; only a different manager goes on to be
    // removed.
    if (current->Get() == this) return;
    Stage::Log::Error(*this, "More than one PlayerManager is present, this is too much");
    Stage::Destroy(Stage::Ref<Stage::Component>(this));
}

}  // namespace Wendrake
