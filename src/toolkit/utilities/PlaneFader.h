#pragma once

#include "engine/core/Callback.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace Stage {
class Canvas;
}

namespace Helper::Animation {
class Fade;
}

namespace Helper::Utilities {

// The one full-screen fade to black. It outlives scenes. A fade that is started during another goes on from where that
// one was, and the earlier callback never comes.
class PlaneFader final : public SceneSingleton<PlaneFader> {
public:
    static constexpr const char* objectName = "Plane Fader";
    static constexpr float useDefaultDuration = -1;

    static void Describe(Stage::Type<PlaneFader>& type);

    // To black. Without `hideText`, canvases ordered above 500 stay visible. With `autoLock`, the player is locked from
    // when the screen is black until the next fade out begins.
    void FadeIn(float duration, Stage::Callback<> callback, bool hideText, bool autoLock);
    // When nothing is shown, the callback comes at once.
    void FadeOut(float duration, Stage::Callback<> callback = nullptr);

    // 0 is clear, 1 black.
    float progress() const;

    float defaultDuration = 3;  // seconds

private:
    void OnBecomeInstance() override;

    void SetDuration(float duration);
    void LockPlayer();

    Stage::Ref<Animation::Fade> m_fade;
    Stage::Ref<Stage::Canvas> m_canvas;
    bool m_previousPlayerLock = false;  // whether the player could move before being locked
    bool m_isFadingOut = false;
};

}  // namespace Helper::Utilities
