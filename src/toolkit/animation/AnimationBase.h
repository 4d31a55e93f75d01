#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/maths/Maths.h"

namespace Helper::Animation {

// A tween: it drives one value of its object from the origin that it finds when it starts to a target, along a curve,
// forwards or back. It is enabled only while it runs.
class AnimationBase : public Stage::Component {
public:
    enum class Type { None, Loop };

    // "Duration", "Curve", "Delay", "Type", "Loop Delay" and, for most tweens, "Target".
    using Settings =
        std::map<std::string, std::variant<float, Stage::Curve, Type, Stage::Vec2, Stage::Vec3>, std::less<>>;

    static void Describe(Stage::Type<AnimationBase>& type);

    // Plays the object's tween of that class from where the object now stands, adding one if need be.
    template <std::derived_from<AnimationBase> T>
    static Stage::Ref<T> Create(Stage::Object& object, const Settings& settings, bool destroyOnComplete) {
        if (const auto existing = object.GetComponent<T>()) existing->ResetAll();
        const Stage::Ref<T> tween = object.GetOrAddComponent<T>();
        tween->Initialize(settings);
        tween->Play(destroyOnComplete ? Stage::Callback<>(tween.Get(), &AnimationBase::Destroy) : nullptr);
        return tween;
    }

    // Rewinds `from`; when that is done, calls back and plays `to`.
    static void Transition(AnimationBase& from, AnimationBase& to, Stage::Callback<> callback = nullptr);

    // A missing key leaves its setting alone; a value of the wrong type throws.
    virtual void Initialize(const Settings& settings);

    // The callback takes the place of an earlier one, and is called at the end of every cycle of a loop.
    void Play(Stage::Callback<> callback = nullptr);
    void Rewind(Stage::Callback<> callback = nullptr);

    // These jump to the origin and to the target.
    virtual void ResetProgress(bool updateAnimation);
    void SetFull(bool updateAnimation);
    // Back to the start, with the present value as the new origin.
    void ResetAll();
    void Destroy();

    // The curve's value at the present point.
    float progress() const { return m_curve.Evaluate(m_progress); }

protected:
    template <class Value>
    static void ReadSetting(const Settings& settings, std::string_view key, Value& field) {
        const auto entry = settings.find(key);
        if (entry == settings.end()) return;
        if (!std::holds_alternative<Value>(entry->second)) ThrowWrongType(key);
        field = std::get<Value>(entry->second);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    // Captures the origin.
    virtual void SetValues() {}
    virtual void UpdateAnimation(float progress) = 0;
    virtual void OnComplete();

private:
    [[noreturn]] static void ThrowWrongType(std::string_view key);

    void RunTowards(float end, Stage::Callback<> callback);
    void JumpTo(float end, bool updateAnimation);

    float m_progress = 0;  // linear in time
    float m_targetProgress = 0;
    bool m_playAtStart = false;
    float m_duration = 1;  // seconds
    float m_speed = 0;     // progress a second
    Stage::Curve m_curve = Stage::Curve::Linear();
    float m_delay = 0;
    Type m_type = Type::None;
    float m_loopDelay = 0;
    float m_delayTimer = 0;
    bool m_inRealTime = false;
    Stage::Callback<> m_callback;
};

}  // namespace Helper::Animation
