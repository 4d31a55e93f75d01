/*
 * Actions that work on sounds through the audio manager or through a source given to them. The two
 * that stop a clip share one flow: entering calls Stop(), which passes on the fade and returns the
 * sources, and OnFrame() then polls those until none is still enabled. The rest act once on entry
 * or check a source's playback.
 */
#include "scripting/actions/StopSoundActions.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "world/audio/AudioManager.h"

namespace Wendrake::Loomwork::Actions {

void StoppingAction::Describe(Stage::Type<StoppingAction>& type) {
    type.Field("clip", &StoppingAction::clip).AsShorthand().Field("fadeTime", &StoppingAction::fadeTime);
}

void StoppingAction::OnEnter() {
    m_sources = Stop();
    // Without a fade the action ends on entry. With one, the first check runs at once, so an empty
    // list or one of null sources ends it without waiting a frame.
    if (*fadeTime == 0) return Finish();
    OnFrame();
}

// The end of a fade disables its source.
void StoppingAction::OnFrame() {
    if (std::ranges::none_of(m_sources, [](const auto& source) { return source && source->IsEnabled(); })) Finish();
}

StoppingAction::Sources StopSound::Stop() const {
    return {AudioManager::instance()->StopSound(clip, *fadeTime)};
}

StoppingAction::Sources StopAllSoundsWithName::Stop() const {
    return AudioManager::instance()->StopAllSoundsWithName(clip, *fadeTime);
}

void StopAllSound::Describe(Stage::Type<StopAllSound>& type) {
    type.Field("fadeTime", &StopAllSound::fadeTime).Field("outputGroup", &StopAllSound::outputGroup);
}

void StopAllSound::OnEnter() {
    AudioManager& manager = *AudioManager::instance();
    outputGroup ? manager.StopGroup(outputGroup) : manager.StopAllSounds(fadeTime);
    Finish();
}

void SetSoundToGlobal::Describe(Stage::Type<SetSoundToGlobal>& type) {
    type.Field("source", &SetSoundToGlobal::source).AsShorthand();
}

void SetSoundToGlobal::OnEnter() {
    AudioManager::instance()->SetSoundToGlobal(source);
    Finish();
}

void CheckSoundEnded::Describe(Stage::Type<CheckSoundEnded>& type) {
    type.Base<RepeatableAction>()
        .Field("clip", &CheckSoundEnded::clip)
        .Field("isTrue", &CheckSoundEnded::isTrue)
        .Field("isFalse", &CheckSoundEnded::isFalse);
}

void CheckSoundEnded::OnEnter() {
    // Looked up once per entry, before the base class runs, so that Perform() tests this entry's
    // source.
    m_source = AudioManager::instance()->GetSource(clip);
    RepeatableAction::OnEnter();
}

void CheckSoundEnded::Perform() {
    // A clip without a source counts as ended.
    SendEvent(m_source && m_source->IsPlaying() ? isFalse : isTrue);
}

void WaitForEndOfSound::Describe(Stage::Type<WaitForEndOfSound>& type) {
    type.Field("source", &WaitForEndOfSound::source).Field("waitTo", &WaitForEndOfSound::waitTo);
}

void WaitForEndOfSound::OnFrame() {
    // A stopped source or a missing clip ends the wait before the clip's length is read.
    if (!source->IsPlaying() || !source->clip || *waitTo <= Stage::Progress(source->Time(), source->clip->Length()))
        Finish();
}

}  // namespace Wendrake::Loomwork::Actions
