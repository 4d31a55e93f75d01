#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Stage {

struct AchievementProgress {
    static constexpr double complete = 100;

    std::string id;
    double percent = 0;
};

// The platform's record of the local user's achievements. Answers come on a later frame.
class AchievementsService {
public:
    static AchievementsService& Current();
    virtual ~AchievementsService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Callback<bool> answer) = 0;
    virtual void Load(Callback<const std::vector<AchievementProgress>&> answer) = 0;
    virtual void Report(const std::string& id, double percent, Callback<bool> answer) = 0;
    virtual void ShowScreen() = 0;
};

}  // namespace Stage
