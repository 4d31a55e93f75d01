/*
 * Owns the current achievements back end, and has a component initialize it after a delay and
 * deinitialize it when destroyed.
 */
#include "world/save/AchievementsPlatform.h"

#include "engine/Stage.h"

namespace Wendrake {
namespace {

constexpr float initializationDelay = 1;  // seconds

Stage::RunState<std::unique_ptr<AchievementsPlatform>> currentPlatform;

Stage::Sequence InitializeLater() {
    co_await Stage::Seconds(initializationDelay);
    // The platform is looked up after the wait, so one set during that second is the one
    // initialized.
    AchievementsPlatform::instance().Initialize();
}

}  // namespace

AchievementsPlatform& AchievementsPlatform::instance() {
    if (!*currentPlatform) SetInstance(std::make_unique<Dummy>());
    return **currentPlatform;
}

// The previous platform is destroyed here, so references obtained from instance() must not be kept
// across this call.
void AchievementsPlatform::SetInstance(std::unique_ptr<AchievementsPlatform> platform) {
    *currentPlatform = std::move(platform);
}

void AchievementsManager::OnStart() {
    StartSequence(InitializeLater());
}

void AchievementsManager::OnDestroy() {
    AchievementsPlatform::instance().Deinitialize();
}

}  // namespace Wendrake
