/*
 * Serves achievement requests from memory: each one here is recorded at once, while its effect and
 * its answer run together on a later frame.
 */
#include "engine/services/DesktopAchievements.h"

#include <algorithm>

#include <fmt/format.h>

namespace Stage {

void DesktopAchievements::SignIn(Callback<bool> answer) {
    Record("SignIn");
    AnswerLater([this, answer] {
        signedIn = reachable;
        answer(signedIn);
    });
}

void DesktopAchievements::Load(Callback<const std::vector<AchievementProgress>&> answer) {
    Record("Load");
    AnswerLater([this, answer] { answer(achievements); });
}

void DesktopAchievements::Report(const std::string& id, double percent, Callback<bool> answer) {
    Record("Report", {id, fmt::format("{:g}", percent)});
    AnswerLater([=, this] {
        // Both flags are read when the answer runs, so a report made right after SignIn in the
        // same frame already sees that sign-in's result.
        const bool accepted = reachable && signedIn;
        if (accepted) Keep(id, percent);
        answer(accepted);
    });
}

void DesktopAchievements::Keep(const std::string& id, double percent) {
    auto kept = std::ranges::find(achievements, id, &AchievementProgress::id);
    if (kept == achievements.end()) kept = achievements.insert(kept, {id});
    // Progress does not go back: with 40 kept, a report of 25 leaves 40, and one of 130 gives 100.
    kept->percent = std::clamp(percent, kept->percent, AchievementProgress::complete);
}

}  // namespace Stage
