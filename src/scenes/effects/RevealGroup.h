#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Vectors.h"

namespace Wendrake {

class RevealAnimationManager;

// Reveals a set of elements when the player comes near one of them, or when the scene asks: all at once, or in a wave
// from the first. It is enabled only while it has something to do.
class RevealGroup : public Stage::Component {
public:
    enum class Type { Normal, Spread, NormalizedSpread };

    static void Describe(Stage::Type<RevealGroup>& type);

    void Reveal(Stage::Ref<Stage::Transform> from);
    // What the wave has not reached yet stays hidden.
    void CancelRevealing() { m_waiting.clear(); }

    Type type = Type::Normal;
    float spreadSpeed = 1;                              // of a `Spread`, in units a second
    float spreadDuration = 3;                           // seconds that a `NormalizedSpread` takes to the farthest
    Stage::Curve spreadCurve = Stage::Curve::Linear();  // its delays, by share of that distance
    Stage::Ref<RevealAnimationManager> animationManager;
    bool actAsTrigger = false;  // whether it watches the player
    float distanceFromPlayer = 2;
    float distanceFromPlayerSqr = 4;  // worked out at the start
    Stage::SceneEvent onReveal;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    // One of the two runs in each frame.
    virtual void Listening();
    virtual void Revealing();

    int ElementCount() const { return static_cast<int>(m_transforms.size()); }
    bool IsInReach(int element, const Stage::Vec3& point, float squaredReach) const;
    Stage::Vec3 PlayerPosition() const;

private:
    struct Waiting {
        int element;
        float delay;  // seconds from the start of the wave
    };

    void TakeElements();
    void StartWave(const Stage::Vec3& origin);
    float DelayAt(float distance, float farthest) const;
    void Finish();

    std::vector<Stage::Ref<Stage::Transform>> m_transforms;
    Stage::Ref<Stage::Object> m_player;
    std::vector<Waiting> m_waiting;
    float m_timer = 0;
    bool m_listening = true;
    bool m_revealed = false;
};

}  // namespace Wendrake
