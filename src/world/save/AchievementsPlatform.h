#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "world/save/AchievementsDatabase.h"

namespace Wendrake {

// The back end that validated achievements are passed to.
class AchievementsPlatform {
public:
    using Achievement = AchievementsDatabase::Achievement;
    class Dummy;

    // A `Dummy`, unless another was set.
    static AchievementsPlatform& instance();
    static void SetInstance(std::unique_ptr<AchievementsPlatform> platform);

    virtual ~AchievementsPlatform() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool Exists(const Achievement& achievement) const = 0;
    virtual bool AlreadyAwarded(const Achievement& achievement) const = 0;
    virtual void Award(const Achievement& achievement) = 0;
    virtual void Reset(const Achievement& achievement) = 0;
};

// For builds that report their achievements to nobody.
class AchievementsPlatform::Dummy : public AchievementsPlatform {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    bool Exists(const Achievement&) const override { return false; }
    bool AlreadyAwarded(const Achievement&) const override { return false; }
    void Award(const Achievement&) override {}
    void Reset(const Achievement&) override {}
};

// In the persistent scene: opens the back end shortly after the game starts, and closes it at the end.
class AchievementsManager : public Stage::Component {
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Wendrake
