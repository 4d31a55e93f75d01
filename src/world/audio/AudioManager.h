#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/MixerParts.h"
#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class AudioClip;
class AudioSource;
}  // namespace Stage

namespace Wendrake {

class SceneController;

// Starts, fades and stops sounds. Global ones play on pooled sources of its own and fade when the scene changes; local
// ones play on a scene's sources, which it only keeps track of. A source that has fallen silent loses its clip.
class AudioManager : public Stage::Component {
public:
    using Clip = Stage::Resource<Stage::AudioClip>;
    using Source = Stage::Ref<Stage::AudioSource>;

    // What the manager knows of one source.
    struct CustomAudioSource {
        Source source;
        bool isWaiting = false;                        // for a delayed start
        std::vector<Stage::SequenceHandle> sequences;  // its starts and fades, which end when it is stopped
    };
    using Entry = std::shared_ptr<CustomAudioSource>;

    static void Describe(Stage::Type<AudioManager>& type);

    // Logs an error when there is none.
    static Stage::Ref<AudioManager> instance();
    static Stage::MixerGroup ambiant() { return instance()->_ambiant; }
    static Stage::MixerGroup SFX() { return instance()->_SFX; }
    static Stage::MixerGroup music() { return instance()->_music; }

    Source PlaySoundGlobal(const Clip& clip, const Stage::MixerGroup& group, bool loop = false, float fadeTime = 0,
                           float delay = 0, float volume = 1);
    // The group only files the source: its output stays as it is.
    Entry PlaySoundLocal(Source source, Clip clip, const Stage::MixerGroup& group, bool loop, float fadeTime,
                         float delay, float volume);
    // On a new source.
    Entry PlaySoundLocal(Stage::Transform& transform, const Clip& clip, const Stage::MixerGroup& group, bool loop,
                         float fadeTime, float delay, float volume);
    // On a new object.
    Entry PlaySoundLocal(const Stage::Vec3& position, const Clip& clip, const Stage::MixerGroup& group, bool loop,
                         float fadeTime, float delay, float volume);

    // These two take the first source with that clip, and warn when there is none.
    Source GetSource(const Clip& clip) const;
    Source StopSound(const Clip& clip, float fadeTime);
    std::vector<Source> StopAllSoundsWithName(const Clip& clip, float fadeTime);
    void StopGroup(const Stage::MixerGroup& group);
    void StopAllSounds();
    void StopAllSounds(float fadeTime);
    void StopSource(Source source);

    // Takes the source's object out of its scene, and the source into the pool.
    void SetSoundToGlobal(Source source);

    // A pooled source without a clip (`empty`), with one, or either. Makes one if needed, except one with a clip.
    Entry GetSource(const Stage::MixerGroup& group, std::optional<bool> empty = {});
    Source CreateSource(const Stage::MixerGroup& group);
    // Stops the source at the end, whatever the target.
    Stage::Sequence FadeSound(Entry entry, float fadeTime, float target);

    Stage::MixerGroup _ambiant;
    Stage::MixerGroup _SFX;
    Stage::MixerGroup _music;
    Stage::Ref<SceneController> sceneController;

private:
    struct GroupSources {
        Stage::MixerGroup group;
        std::vector<Entry> entries;
    };
    using Pool = std::vector<GroupSources>;  // in the order of first use

    void OnCreate() override;
    void OnFrame() override;
    void OnBeforeSceneUnload(const std::string& sceneName, float fadeDuration);

    static Entry Register(Pool& pool, const Stage::MixerGroup& group, Source source);
    // Those whose source still exists, the global ones first.
    std::vector<Entry> LivingEntries() const;
    std::vector<Entry> EntriesWith(const Clip& clip) const;

    void Start(const Entry& entry, float fadeTime, float delay, float volume);
    Stage::Sequence StartLater(Entry entry, float fadeTime, float delay, float volume);
    void Run(const Entry& entry, Stage::Sequence sequence);
    void FadeOut(const Entry& entry, float fadeTime);
    void StopOrFade(const Entry& entry, float fadeTime);
    void CleanUp();

    Pool m_globalSources;
    Pool m_localSources;
    float m_timer = 0;
};

}  // namespace Wendrake
