#pragma once

#include "engine/core/Component.h"

namespace Stage {
class ClipPlayer;
}

namespace Wendrake {

// Shows the progress of an `AnimationController`.
class AnimationLogic : public Stage::Component {
public:
    static void Describe(Stage::Type<AnimationLogic>& type);

    void SetProgress(float progress);

protected:
    // From 0 to 1.
    virtual void UpdateProgress(float progress) = 0;
};

// Holds the default clip of the `ClipPlayer` beside it at that share of its length.
class LegacyAnimationLogic : public AnimationLogic {
public:
    static void Describe(Stage::Type<LegacyAnimationLogic>& type);

    bool interpolate = false;       // runs there, rather than jumping
    float interpolationSpeed = 10;  // clip lengths a second

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void UpdateProgress(float progress) override;

    Stage::Ref<Stage::ClipPlayer> m_animation;
    float m_targetProgress = 0;
};

}  // namespace Wendrake
