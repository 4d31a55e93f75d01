#pragma once

#include <vector>

#include "world/states/EmotionEvent.h"

namespace Stage {
class ParticleSystem;
}

// Emotion events that switch something as the value crosses their threshold.
namespace Wendrake {

// On from the threshold up and off below it, or with `inverse` the other way round.
class SwitchingEvent : public ThresholdEmotionEvent {
public:
    static void Describe(Stage::Type<SwitchingEvent>& type);

    bool inverse = false;

private:
    void OnReachThreshold() final { Switch(!inverse); }
    void OnPassUnderThreshold() final { Switch(inverse); }

    virtual void Switch(bool on) = 0;
};

class EnableEmotionEvent : public SwitchingEvent {
public:
    static void Describe(Stage::Type<EnableEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::Component> behaviour;

private:
    void Switch(bool on) override { behaviour->SetEnabled(on); }
};

class EnableMultipleEmotionEvent : public SwitchingEvent {
public:
    static void Describe(Stage::Type<EnableMultipleEmotionEvent>& type);

    std::string ToString() const override;

    std::vector<Stage::Ref<Stage::Component>> behaviours;

private:
    void Switch(bool on) override;
};

// Deactivates an object, by default the root of its own hierarchy.
class HideEmotionEvent : public SwitchingEvent {
public:
    static void Describe(Stage::Type<HideEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::Object> obj;

private:
    void OnAuthoringReset() override;
    void Switch(bool on) override;
};

class ParticlesEmotionEvent : public SwitchingEvent {
public:
    static void Describe(Stage::Type<ParticlesEmotionEvent>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::ParticleSystem> particleSystem;

private:
    void OnAuthoringReset() override;
    void Switch(bool on) override;
};

}  // namespace Wendrake
