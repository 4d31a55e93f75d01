#pragma once

#include "engine/maths/Vectors.h"
#include "world/states/EmotionEvent.h"

namespace Stage {
class PostProcessVolume;
}

// Emotion events that set how much there is of something: a size, a weight, a progress.
namespace Wendrake {

class ProgressiveBehaviour;

class ScaleEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<ScaleEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<Stage::Transform> target;  // by default, the nearest mesh
    bool useStartScale = true;            // `from` is the target's scale when the collection starts
    Stage::Vec3 from{1};
    Stage::Vec3 to{1};

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;
};

// Takes a volume from the weight that it starts with to `target`.
class PostProcessVolumeEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<PostProcessVolumeEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<Stage::PostProcessVolume> postProcessVolume;
    float target = 1;

private:
    void OnProgressUpdate(float progress) override;

    float m_originWeight = 0;
};

// Hands its progress on to a behaviour, by default the nearest.
class ProgressiveBehaviourEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<ProgressiveBehaviourEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<ProgressiveBehaviour> behaviour;

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;
};

}  // namespace Wendrake
