#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"
#include "engine/particles/FloatRange.h"

namespace Stage {

// Sits where it was placed or on one of its perches, and flies in an arc to another when it has rested or is put up.
// An animator beside it is told "Flying".
class Bird : public Component {
public:
    static void Describe(Type<Bird>& type);

    // Takes off at once, unless it is in the air.
    void Flee();
    bool IsFlying() const { return m_isFlying; }

    std::vector<Ref<Transform>> perches;  // birds may share them: one that is taken is passed over
    FloatRange restTime{10, 25};          // seconds
    float speed = 6;
    float flightHeight = 3;  // above the straight way
    SceneEvent onTakeOff;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 ChoosePlace() const;
    void Fly();
    void SetFlying(bool isFlying);

    Vec3 m_home;
    Vec3 m_origin;
    Vec3 m_place;  // where it sits, or will
    float m_elapsed = 0;
    float m_duration = 0;  // of this rest or flight
    bool m_isFlying = false;
};

}  // namespace Stage
