/*
 * Declares achievements whose whole state lies in public fields, so that a script can prepare what
 * requests will meet and inspect what they leave.
 */
#pragma once

#include "engine/services/AchievementsService.h"
#include "engine/services/StandIn.h"

namespace Stage {

// Keeps achievements for the length of the run.
class DesktopAchievements : public AchievementsService, public StandIn {
public:
    using Interface = AchievementsService;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Callback<bool> answer) override;
    void Load(Callback<const std::vector<AchievementProgress>&> answer) override;
    void Report(const std::string& id, double percent, Callback<bool> answer) override;
    void ShowScreen() override { Record("ShowScreen"); }

    bool reachable = true;  // otherwise sign-ins and reports fail
    bool signedIn = false;
    // Keep looks for an id before it adds one, so reports make at most one entry for each.
    std::vector<AchievementProgress> achievements;

private:
    void Keep(const std::string& id, double percent);
};

}  // namespace Stage
