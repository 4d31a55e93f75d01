#pragma once

#include "engine/audio/MixerParts.h"
#include "engine/machines/Action.h"

namespace Stage {
class AudioClip;
class AudioSource;
}  // namespace Stage

namespace Wendrake {
class FXManager;
}

// Actions that start sounds. A clip or a group that is missing is an error for that clip, and the action still
// finishes.
namespace Wendrake::Loomwork::Actions {

using Clip = Stage::Resource<Stage::AudioClip>;

// Draws clips at random, each once before any repeats.
class ClipBag {
public:
    // Null when there are none.
    Clip Draw(const std::vector<Clip>& clips);

private:
    std::vector<Clip> m_tempClips;
};

// Finishes at once or, if asked to and there is no delay, when what it started has played.
class PlayingAction : public Stage::Action {
public:
    static void Describe(Stage::Type<PlayingAction>& type);

    bool waitForEndOfSound = false;
    Stage::Vec2 delay;  // the least and the most seconds

protected:
    // Answers the length of what it started.
    virtual float Play() = 0;

    float DrawDelay() const;
    // Logs an error when it is not.
    bool IsThere(const Clip& clip) const;

    float m_fxLenght = 0;  // seconds left to wait

private:
    void OnEnter() override;
    void OnFrame() override;
};

// Plays one of its clips through the audio manager, everywhere or from a place.
class PlaySound : public PlayingAction {
public:
    static void Describe(Stage::Type<PlaySound>& type);

    std::vector<Clip> clips{nullptr};
    Stage::MixerGroup outputGroup;
    Stage::Var<float> volume = 1;
    float fadeTime = 0;
    bool loop = false;
    bool is3D = false;
    Stage::Vec2 range3D{1, 500};  // the distances at which it begins to fade, and is gone
    Stage::Ref<Stage::Transform> soundPosition;

private:
    void OnPrepare() override;
    float Play() override;
    void PlayFromItsPlace(const Clip& clip);
    std::string StateName() const;

    ClipBag m_bag;
    Stage::Ref<Stage::AudioSource> m_source;
};

// Plays all of its clips, each in the group at the same place in the other list.
class PlaySounds : public PlayingAction {
public:
    static void Describe(Stage::Type<PlaySounds>& type);

    std::vector<Clip> clips{nullptr};
    std::vector<Stage::MixerGroup> outputGroups;
    float volume = 1;
    float fadeTime = 0;
    bool loop = false;

private:
    float Play() override;
};

// Plays a short effect through the effect player.
class EffectAction : public PlayingAction {
public:
    static void Describe(Stage::Type<EffectAction>& type);

    Stage::Var<float> volume = 1;

protected:
    float PlayEffect(const Clip& clip);

private:
    Stage::Ref<FXManager> m_manager;
};

class PlayFX : public EffectAction {
public:
    static void Describe(Stage::Type<PlayFX>& type);

    Clip clip;

private:
    float Play() override { return PlayEffect(clip); }
};

class PlayFXRandom : public EffectAction {
public:
    static void Describe(Stage::Type<PlayFXRandom>& type);

    std::vector<Clip> clips;

private:
    float Play() override { return PlayEffect(m_bag.Draw(clips)); }

    ClipBag m_bag;
};

}  // namespace Wendrake::Loomwork::Actions
