/*
 * Starts a tween that moves an entry vertically and keeps its x. Since y grows upwards, a depth of
 * 80 becomes a target y of -80.
 */
#include "toolkit/ui/Stacking.h"

#include "engine/Stage.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/animation/Motions.h"

namespace Helper::UI::Stacking {

void SlideTo(Stage::RectTransform& entry, float depth, float duration, const Stage::Curve& curve) {
    const Stage::Vec2 target(entry.AnchoredPosition().x, -depth);
    Animation::AnimationBase::Create<Animation::MoveToUI>(
        entry.GetObject(), {{"Duration", duration}, {"Curve", curve}, {"Target", target}}, false);
}

}  // namespace Helper::UI::Stacking
