#pragma once

#include "engine/core/Component.h"

namespace Stage {

// The base of the components that play clips. While enabled, they advance in the frame's animation phase, in the order
// in which they were enabled. A subclass that overrides OnEnable calls this one.
class Animated : public Component {
protected:
    virtual void Animate(float seconds) = 0;

    void OnEnable() override;

private:
    friend class AnimationService;
};

}  // namespace Stage
