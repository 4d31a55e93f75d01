#pragma once

#include "engine/audio/MixerParts.h"
#include "engine/machines/Action.h"

namespace Stage {
class AudioClip;
class AudioSource;
}  // namespace Stage

// Actions on sounds that are playing already.
namespace Wendrake::Loomwork::Actions {

// Stops sources that play a clip, and finishes when they have faded out.
class StoppingAction : public Stage::Action {
public:
    static void Describe(Stage::Type<StoppingAction>& type);

    Stage::Resource<Stage::AudioClip> clip;
    Stage::Var<float> fadeTime = 0;

protected:
    using Sources = std::vector<Stage::Ref<Stage::AudioSource>>;

    virtual Sources Stop() const = 0;

private:
    void OnEnter() override;
    void OnFrame() override;

    Sources m_sources;
};

// The first such source.
class StopSound : public StoppingAction {
    Sources Stop() const override;
};

class StopAllSoundsWithName : public StoppingAction {
    Sources Stop() const override;
};

// Stops one group at once or, without a group, fades out everything.
class StopAllSound : public Stage::Action {
public:
    static void Describe(Stage::Type<StopAllSound>& type);

    float fadeTime = 0;
    Stage::MixerGroup outputGroup;

private:
    void OnEnter() override;
};

// Hands a scene's sound to the audio manager, so that it plays on when the scene is gone.
class SetSoundToGlobal : public Stage::Action {
public:
    static void Describe(Stage::Type<SetSoundToGlobal>& type);

    Stage::Ref<Stage::AudioSource> source;

private:
    void OnEnter() override;
};

// Sends `isFalse` while a clip plays, and `isTrue` otherwise.
class CheckSoundEnded : public Stage::RepeatableAction {
public:
    static void Describe(Stage::Type<CheckSoundEnded>& type);

    Stage::Resource<Stage::AudioClip> clip;
    Stage::EventName isTrue;
    Stage::EventName isFalse;

private:
    void OnEnter() override;
    void Perform() override;

    Stage::Ref<Stage::AudioSource> m_source;
};

// Finishes when a source has played a share of its clip, or has stopped.
class WaitForEndOfSound : public Stage::Action {
public:
    static void Describe(Stage::Type<WaitForEndOfSound>& type);

    Stage::Ref<Stage::AudioSource> source;
    Stage::Var<float> waitTo;  // 0..1

private:
    void OnFrame() override;
};

}  // namespace Wendrake::Loomwork::Actions
