#pragma once

#include "engine/maths/Vectors.h"
#include "world/states/EmotionEvent.h"

namespace Stage {
class Animator;
}

// Emotion events that steer an animator.
namespace Wendrake {

// Plays it faster or slower as the value rises.
class AnimatorSpeedProgressiveEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<AnimatorSpeedProgressiveEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::Animator> animator;
    Stage::Vec2 speedRange{1};

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;
};

// Makes the progress the weight of one layer.
class AnimatorWeightEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<AnimatorWeightEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::Animator> animator;
    std::string layerName;  // for the label only
    // Notes for the author: it is `progressCurve` that limits the weight.
    float weightMinValue = 0;
    float weightMaxValue = 1;
    int layer = 0;

private:
    void OnAuthoringReset() override;
    void OnAuthoringEdit() override;
    void OnProgressUpdate(float progress) override;
};

// Keeps a bool parameter true from the threshold up.
class AnimationEmotionEvent : public ThresholdEmotionEvent {
public:
    static void Describe(Stage::Type<AnimationEmotionEvent>& type);

    Stage::Ref<Stage::Animator> animator;
    int booleanHash = 0;

private:
    void OnReachThreshold() override;
    void OnPassUnderThreshold() override;
};

// Plays it at `speed` from the threshold up, and below at the speed that it had before.
class AnimatorSpeedEmotionEvent : public ThresholdEmotionEvent {
public:
    static void Describe(Stage::Type<AnimatorSpeedEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::Animator> animator;
    float speed = 1;

private:
    void OnAuthoringReset() override;
    void OnReachThreshold() override;
    void OnPassUnderThreshold() override;

    float m_originSpeed = 0;  // so an animator that starts below the threshold stands still
};

}  // namespace Wendrake
