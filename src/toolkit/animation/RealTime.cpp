#include "toolkit/animation/RealTime.h"

#include "engine/Stage.h"

namespace Helper::Animation {

bool RealTime::Covers(const Stage::Component& component) {
    return static_cast<bool>(component.GetComponentInParents<RealTime>());
}

float RealTime::DeltaFor(const Stage::Component& component) {
    return Covers(component) ? Stage::Time::RealDelta() : Stage::Time::Delta();
}

}  // namespace Helper::Animation
