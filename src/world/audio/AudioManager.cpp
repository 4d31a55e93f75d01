/*
 * Files the sounds it plays as entries, by mixer group, in a global and a local pool. A play call
 * sets the clip, obtains an entry and calls Start, which plays at once or leaves it to the
 * StartLater sequence. Fades are sequences too, and the entry keeps the handles of both so that
 * StopSource can end them. StopSource also clears the clip, which marks a pooled source as free
 * for GetSource. CleanUp, called from OnFrame at intervals, does this for sources that have gone
 * quiet.
 */
#include "world/audio/AudioManager.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/utilities/CachedSearch.h"
#include "toolkit/utilities/UIDebug.h"
#include "world/flow/SceneController.h"

namespace Wendrake {
namespace {

constexpr float cleanUpInterval = 5;

Stage::RunState<Stage::Ref<AudioManager>> cachedInstance;

std::string NameOf(const AudioManager::Clip& clip) {
    return clip ? clip->Name() : "";
}

// Undoes what StopSource does to a source: it disables the component and, for a pooled one,
// deactivates the object.
void Wake(Stage::AudioSource& source) {
    source.SetEnabled(true);
    source.GetObject().SetActive(true);
}

}  // namespace

void AudioManager::Describe(Stage::Type<AudioManager>& type) {
    type.Field("_ambiant", &AudioManager::_ambiant)
        .Field("_SFX", &AudioManager::_SFX)
        .Field("_music", &AudioManager::_music)
        .Field("sceneController", &AudioManager::sceneController)
        .Operation("StopGroup", &AudioManager::StopGroup)
        .Operation("StopAllSounds", Stage::Overload<>(&AudioManager::StopAllSounds))
        .Operation("StopAllSounds", Stage::Overload<float>(&AudioManager::StopAllSounds))
        .Operation("StopSource", &AudioManager::StopSource)
        .Operation("SetSoundToGlobal", &AudioManager::SetSoundToGlobal);
}

Stage::Ref<AudioManager> AudioManager::instance() {
    const auto manager = Helper::Utilities::FindCached(cachedInstance);
    if (!manager) Stage::Log::Error("Ajouttez un audioManager dans Persistant please.");
    return manager;
}

void AudioManager::OnCreate() {
    if (sceneController) sceneController->BeforeSceneFadeOut.Join(this, &AudioManager::OnBeforeSceneUnload);
}

void AudioManager::OnBeforeSceneUnload(const std::string&, float fadeDuration) {
    // Only global sounds are faded here. Free sources are in the pool too, but FadeSound returns
    // at once when there is no clip.
    for (const GroupSources& sources : m_globalSources)
        for (const Entry& entry : sources.entries) FadeOut(entry, fadeDuration);
}

// The returned source goes back to the pool when its sound is over, so a caller that keeps it may
// later be holding somebody else's sound.
AudioManager::Source AudioManager::PlaySoundGlobal(const Clip& clip, const Stage::MixerGroup& group, bool loop,
                                                   float fadeTime, float delay, float volume) {
    const Entry entry = GetSource(group, true);
    // Setting the clip straight away is what claims the source: during a delay, another call to
    // GetSource must not find it empty.
    entry->source->clip = clip;
    entry->source->loop = loop;
    entry->source->spatialBlend = 0;
    Start(entry, fadeTime, delay, volume);
    return entry->source;
}

AudioManager::Entry AudioManager::PlaySoundLocal(Source source, Clip clip, const Stage::MixerGroup& group, bool loop,
                                                 float fadeTime, float delay, float volume) {
    source->clip = std::move(clip);
    source->loop = loop;
    const Entry entry = Register(m_localSources, group, source);
    Start(entry, fadeTime, delay, volume);
    return entry;
}

AudioManager::Entry AudioManager::PlaySoundLocal(Stage::Transform& transform, const Clip& clip,
                                                 const Stage::MixerGroup& group, bool loop, float fadeTime, float delay,
                                                 float volume) {
    const Source source = transform.GetObject().AddComponent<Stage::AudioSource>();
    // Nobody else can have routed a new source, and unrouted it would ignore the player's volumes.
    source->outputGroup = group;
    return PlaySoundLocal(source, clip, group, loop, fadeTime, delay, volume);
}

AudioManager::Entry AudioManager::PlaySoundLocal(const Stage::Vec3& position, const Clip& clip,
                                                 const Stage::MixerGroup& group, bool loop, float fadeTime, float delay,
                                                 float volume) {
    const auto object = Stage::Object::Create(fmt::format("Sound Local {}  {}", NameOf(clip), group.Name()));
    object->GetTransform().SetPosition(position);
    return PlaySoundLocal(object->GetTransform(), clip, group, loop, fadeTime, delay, volume);
}

// Without delay or fade the sound starts within this call. Otherwise a sequence does it, and Run
// files its handle so that the start can still be cancelled.
void AudioManager::Start(const Entry& entry, float fadeTime, float delay, float volume) {
    if (delay > 0 || fadeTime > 0) return Run(entry, StartLater(entry, fadeTime, delay, volume));

    Stage::AudioSource& source = *entry->source;
    Wake(source);
    if (source.loop) {
        source.Play();
    } else {
        source.PlayOneShot(source.clip);
    }
    source.volume = volume;
}

// The entry is taken by value because the sequence outlives the call, and its share keeps the
// entry alive even if CleanUp drops it from the pool.
Stage::Sequence AudioManager::StartLater(Entry entry, float fadeTime, float delay, float volume) {
    const Source source = entry->source;
    // Until the delay is over the source has a clip but is not playing, which CleanUp would take
    // for a finished sound and stop.
    entry->isWaiting = true;
    co_await Stage::Seconds(delay);
    entry->isWaiting = false;
    // The source may be destroyed during any wait, so it is tested again after each one.
    if (!source) co_return;

    Wake(*source);
    source->Play();
    source->volume = 0;
    for (float timer = fadeTime; timer > 0;) {
        timer -= Stage::Time::Delta();
        // The step is paced for a rise from 0 to 1. With fadeTime 4 and volume 0.5 the goal is
        // reached after 2 seconds and held for the other 2.
        source->volume = Stage::MoveTowards(source->volume, volume, Stage::Time::Delta() / fadeTime);
        co_await Stage::NextFrame();
        if (!source) co_return;
    }
    // Sets the volume when fadeTime is 0 and the loop never ran, and makes the end exact
    // otherwise.
    source->volume = volume;
}

Stage::Sequence AudioManager::FadeSound(Entry entry, float fadeTime, float target) {
    const Source source = entry->source;
    if (!source || !source->clip) co_return;
    UIDebug::WriteLine(fmt::format("Fade sound '{}'", source->clip->Name()), false);

    // The fade starts from the current volume, not from full: from 0.8 to 0 over 2 seconds, it
    // stands at 0.6 after half a second. A fadeTime of 0 skips the loop, and with it the division.
    const float from = source->volume;
    for (float timer = 0; timer < fadeTime;) {
        timer += Stage::Time::Delta();
        source->volume = Stage::Lerp(from, target, timer / fadeTime);
        co_await Stage::NextFrame();
        if (!source) co_return;
    }
    // This must stay the last step, since StopSource stops the sequences of the entry, and this
    // one may be among them.
    StopSource(source);
}

void AudioManager::Run(const Entry& entry, Stage::Sequence sequence) {
    const Stage::SequenceHandle started = StartSequence(std::move(sequence));
    // A sequence may already be over here, such as a fade of a source without a clip, and then
    // there is nothing left to stop.
    if (started.IsRunning()) entry->sequences.push_back(started);
}

void AudioManager::FadeOut(const Entry& entry, float fadeTime) {
    Run(entry, FadeSound(entry, fadeTime, 0));
}

void AudioManager::StopOrFade(const Entry& entry, float fadeTime) {
    if (fadeTime == 0) return StopSource(entry->source);
    FadeOut(entry, fadeTime);
}

AudioManager::Source AudioManager::GetSource(const Clip& clip) const {
    const std::vector<Entry> entries = EntriesWith(clip);
    if (!entries.empty()) return entries.front()->source;
    Stage::Log::Warning("Sound to find {} not found, you may want to launch it first", NameOf(clip));
    return {};
}

AudioManager::Source AudioManager::StopSound(const Clip& clip, float fadeTime) {
    // Sounds still waiting for a delayed start are found as well, because their clip is set when
    // they are requested.
    const std::vector<Entry> entries = EntriesWith(clip);
    if (entries.empty()) {
        Stage::Log::Warning("Sound to stop {} not found, you may want to launch it first", NameOf(clip));
        return {};
    }
    StopOrFade(entries.front(), fadeTime);
    // With a fadeTime of 0 the source has already lost its clip when the caller receives it.
    return entries.front()->source;
}

std::vector<AudioManager::Source> AudioManager::StopAllSoundsWithName(const Clip& clip, float fadeTime) {
    std::vector<Source> stopped;
    for (const Entry& entry : EntriesWith(clip)) {
        StopOrFade(entry, fadeTime);
        stopped.push_back(entry->source);
    }
    return stopped;
}

// Goes by the group a sound was filed under, which for a local sound may differ from the output of
// its source. A group missing from one pool may still be in the other.
void AudioManager::StopGroup(const Stage::MixerGroup& group) {
    for (const Pool* pool : {&m_globalSources, &m_localSources}) {
        const auto sources = std::ranges::find(*pool, group, &GroupSources::group);
        if (sources == pool->end()) continue;
        for (const Entry& entry : sources->entries) StopSource(entry->source);
    }
}

void AudioManager::StopAllSounds() {
    for (const Entry& entry : LivingEntries()) StopSource(entry->source);
}

void AudioManager::StopAllSounds(float fadeTime) {
    for (const Entry& entry : LivingEntries()) FadeOut(entry, fadeTime);
}

void AudioManager::StopSource(Source source) {
    if (!source) return;
    // A start or a fade that went on would take hold of the next sound on this source.
    for (const Entry& entry : LivingEntries()) {
        if (entry->source != source) continue;
        entry->isWaiting = false;
        // The list is emptied before the handles are stopped, so the entry holds no old handles
        // when the source is used again.
        for (const Stage::SequenceHandle& sequence : std::exchange(entry->sequences, {})) sequence.Stop();
    }
    source->Stop();
    source->clip.reset();
    // No clip and not enabled is the state CleanUp regards as idle, so it leaves this source alone
    // from now on.
    source->SetEnabled(false);
    // Only direct children of the manager, such as those from CreateSource, are deactivated. Any
    // other object may carry components that have to go on working.
    if (source->GetTransform().Parent().Get() == &GetTransform()) source->GetObject().SetActive(false);
}

void AudioManager::SetSoundToGlobal(Source source) {
    // By way of the manager, which brings it into this scene even when the manager has no parent.
    source->GetTransform().SetParent(&GetTransform());
    source->GetTransform().SetParent(GetTransform().Parent());
    // Filed under its own output, the source can be handed out by GetSource once its clip is gone.
    // Entries it already has in the local pool stay there.
    Register(m_globalSources, source->outputGroup, source);
}

// Takes the first living source that fits: true asks for one without a clip, false for one with a
// clip, and no value accepts either. If none fits, false logs an error and returns a null entry,
// while the other two create a source.
AudioManager::Entry AudioManager::GetSource(const Stage::MixerGroup& group, std::optional<bool> empty) {
    const auto sources = std::ranges::find(m_globalSources, group, &GroupSources::group);
    if (sources != m_globalSources.end()) {
        for (const Entry& entry : sources->entries)
            if (entry->source && (!empty || *empty == !entry->source->clip)) return entry;
    }
    if (empty.value_or(true)) return Register(m_globalSources, group, CreateSource(group));
    Stage::Log::Error("Can't find a source using {}", group.Name());
    return {};
}

AudioManager::Source AudioManager::CreateSource(const Stage::MixerGroup& group) {
    const Source source =
        Stage::Object::Create("Audio_" + group.Name(), &GetTransform())->AddComponent<Stage::AudioSource>();
    source->outputGroup = group;
    return source;
}

AudioManager::Entry AudioManager::Register(Pool& pool, const Stage::MixerGroup& group, Source source) {
    auto sources = std::ranges::find(pool, group, &GroupSources::group);
    // A new group goes at the end, which keeps the order of first use. Growing the pool can move
    // its groups in memory, so hold on to an Entry and not to a reference into the pool.
    if (sources == pool.end()) sources = pool.insert(sources, {group});
    return sources->entries.emplace_back(std::make_shared<CustomAudioSource>(source));
}

std::vector<AudioManager::Entry> AudioManager::LivingEntries() const {
    std::vector<Entry> living;
    for (const Pool* pool : {&m_globalSources, &m_localSources})
        for (const GroupSources& sources : *pool)
            for (const Entry& entry : sources.entries)
                if (entry->source) living.push_back(entry);
    return living;
}

std::vector<AudioManager::Entry> AudioManager::EntriesWith(const Clip& clip) const {
    std::vector<Entry> entries = LivingEntries();
    // A null clip matches nothing; otherwise it would match every free source. A local source
    // played several times can appear once for each of its entries.
    std::erase_if(entries, [&](const Entry& entry) { return !clip || entry->source->clip != clip; });
    return entries;
}

void AudioManager::OnFrame() {
    m_timer += Stage::Time::Delta();
    if (m_timer <= cleanUpInterval) return;
    // The remainder is carried over: at 5.1 the timer goes on from 0.1, so the checks do not drift
    // later.
    m_timer -= cleanUpInterval;
    CleanUp();
}

void AudioManager::CleanUp() {
    // Entries whose source was destroyed are dropped first, as scenes take their local sources
    // with them.
    for (GroupSources& sources : m_localSources)
        std::erase_if(sources.entries, [](const Entry& entry) { return !entry->source; });

    // A local source has an entry for each time it was played, and any of them may be waiting.
    const std::vector<Entry> entries = LivingEntries();
    for (const Entry& entry : entries) {
        const Source source = entry->source;
        const auto awaitsIt = [&](const Entry& other) { return other->isWaiting && other->source == source; };
        const bool isIdle = !source->clip && !source->IsEnabled();
        // One waiting entry is enough to spare the source, even if its other entries are done.
        // Idle sources are skipped, since StopSource has already dealt with them.
        if (!isIdle && !source->IsPlaying() && std::ranges::none_of(entries, awaitsIt)) StopSource(source);
    }
}

}  // namespace Wendrake
