#pragma once

#include "engine/core/Component.h"

namespace Wendrake {

// Logs the player in shortly after the game starts, and keeps the SDK's logged-in flag true to its results for the
// rest of the run.
class FirstIn : public Stage::Component {
    void OnCreate() override;
    void OnStart() override { StartSequence(LogInSoon()); }

    Stage::Sequence LogInSoon();
};

// Has the results of logging in and of initialising logged, for as long as `owner` lasts.
void BindLoginResults(const Stage::Entity& owner);

}  // namespace Wendrake
