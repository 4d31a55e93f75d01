#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorBehaviour.h"
#include "engine/animation/AnimatorName.h"
#include "engine/animation/BodyGoals.h"
#include "engine/animation/TargetMatch.h"
#include "engine/assets/Resource.h"

namespace Stage {

struct AnimatorController;
class AnimatorLayer;

// For a component beside an animator that applies root motion. While it is enabled, it moves the object in the
// animator's place: by `DeltaPosition`, or by calling `MoveByRootMotion`.
class RootMotionHandler {
public:
    virtual void OnRootMotion(Animator& animator) = 0;

protected:
    ~RootMotionHandler() = default;
};

// Plays a controller's states on its object and on the objects below. Disabled, it holds still; when its object is
// deactivated, the states start over and the parameters keep their values.
// An unknown parameter or state is one warning, and reads as 0; a layer that is not there throws.
class Animator : public Animated {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    float Float(AnimatorName name) const;
    int Int(AnimatorName name) const;
    // Also whether a trigger is waiting.
    bool Bool(AnimatorName name) const;
    void SetFloat(AnimatorName name, float value);
    // Eases towards the value: about two thirds of the way in each `dampTime`.
    void SetFloat(AnimatorName name, float value, float dampTime, float seconds);
    void SetInt(AnimatorName name, int value);
    void SetBool(AnimatorName name, bool value);
    // It stays set until a transition uses it up.
    void SetTrigger(AnimatorName name) { SetBool(name, true); }
    void ResetTrigger(AnimatorName name) { SetBool(name, false); }

    // During a transition, the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Cuts to a state, by its name or path. The next frame shows exactly that time, so calling it in every frame
    // holds the state there. A state that plays already is not entered again.
    void Play(AnimatorName state, int layer = 0, float normalizedTime = 0);
    void PlayAtSeconds(AnimatorName state, int layer, float seconds);

    // -1 when there is none of that name.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    // Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);

    // The first layer's root motion in this frame, in the world.
    Vec3 DeltaPosition() const { return m_deltaPosition; }
    void MoveByRootMotion();

    // Empty when the figure has no such bone. It is searched for: keep the answer.
    Ref<Transform> Bone(HumanBone bone) const { return FindBone(GetTransform(), bone); }
    // Applies to the state that the first layer is in, or heading for, in the coming frame. It replaces an earlier one.
    void Match(const MatchTarget& target) { m_match.emplace(target, GetTransform()); }

    Resource<const AnimatorController> controller;  // not to be changed once it is created
    float speed = 1;
    bool applyRootMotion = false;
    std::string startState;  // of the first layer, in place of its first state

private:
    struct Playing;
    struct Rig;

    void OnAuthoringEdit() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    Playing& State() const;
    void Restart() const;
    AnimatorLayer& LayerAt(int layer) const;
    double* ValueOf(AnimatorName name) const;
    void WarnOfUnknown(std::string_view what, AnimatorName name) const;

    void TakeTransitions();
    void AdvanceLayers(float seconds);
    void WritePose();
    void HandOverRootMotion();
    void ReachGoals();

    // Both are made on first use: others may set parameters before this component is created.
    mutable std::unique_ptr<Playing> m_playing;
    std::unique_ptr<Rig> m_rig;
    std::optional<TargetMatch> m_match;
    Vec3 m_deltaPosition;
    float m_deltaTurn = 0;
};

}  // namespace Stage
