#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Animator;
}

namespace Wendrake {

// Sets a parameter on several animators, each at its own random moment: a crowd that does not react as one.
class AnimatorCallParameters : public Stage::Component {
public:
    static void Describe(Stage::Type<AnimatorCallParameters>& type);

    // `window` becomes the `delay`. Nothing is set before the next frame.
    void SetFloat(const std::string& triggerName, float value, Stage::Vec2 window);
    void SetInt(const std::string& triggerName, int value, Stage::Vec2 window);
    void SetBool(const std::string& triggerName, bool value, Stage::Vec2 window);
    void SetTrigger(const std::string& triggerName, Stage::Vec2 window) { SetBool(triggerName, true, window); }

    void SetDelay(float from, float to) { delay = {from, to}; }
    void AddAnimator(Stage::Ref<Stage::Animator> animator) { animators.push_back(animator); }
    void RemoveAnimator(Stage::Ref<Stage::Animator> animator);
    void RemoveAnimator(int index);

    std::vector<Stage::Ref<Stage::Animator>> animators;
    Stage::Vec2 delay;  // the earliest and the latest moment, in seconds. Shortening it cuts off the calls under way.

private:
    using Setter = std::function<void(Stage::Animator&)>;

    Stage::Sequence SetOnEach(Stage::Vec2 window, Setter set);
};

}  // namespace Wendrake
