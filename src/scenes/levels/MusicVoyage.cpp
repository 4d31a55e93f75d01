/*
 * Turns the change in path progress into a direction, the direction into two fade values, and
 * those into playing or pausing two audio sources. The fades decide the playback whatever the
 * fading type, which chooses whether they also set the volume. EndSequence writes the same state
 * by hand and then disables the component.
 */
#include "scenes/levels/MusicVoyage.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "interaction/animation/AnimationController.h"

namespace Wendrake {

void MusicVoyage::Describe(Stage::Type<MusicVoyage>& type) {
    type.Field("fadingType", &MusicVoyage::fadingType)
        .Field("path", &MusicVoyage::path)
        .Field("sourceForward", &MusicVoyage::sourceForward)
        .Field("sourceBackward", &MusicVoyage::sourceBackward)
        .Field("lerpSpeed", &MusicVoyage::lerpSpeed)
        .Field("stopingDistance", &MusicVoyage::stopingDistance)
        .Field("forwardFadeValue", &MusicVoyage::forwardFadeValue)
        .Field("backwardFadeValue", &MusicVoyage::backwardFadeValue)
        .Field("normalised", &MusicVoyage::normalised)
        .Field("forwardInterval", &MusicVoyage::forwardInterval)
        .Field("backwardInterval", &MusicVoyage::backwardInterval)
        .Field("maxVolume", &MusicVoyage::maxVolume)
        .Operation("EndSequence", &MusicVoyage::EndSequence);
}

void MusicVoyage::OnFrame() {
    constexpr float percent = 100;
    const float seconds = Stage::Time::Delta();
    // A frame without time would divide by zero in the pace below.
    if (seconds <= 0) return;

    using enum movingState;
    // A step of 0.001 in 0.02 seconds makes 5 percent a second.
    const float pace = path->deltaProgress() * percent / seconds;
    state = pace > stopingDistance ? Forward : pace < -stopingDistance ? Backward : Standing;
    forwardFadeValue = Stage::MoveTowards(forwardFadeValue, state == Forward ? maxVolume : 0, seconds * lerpSpeed);
    backwardFadeValue = Stage::MoveTowards(backwardFadeValue, state == Backward ? maxVolume : 0, seconds * lerpSpeed);
    PlayTracks();
}

void MusicVoyage::EndSequence() {
    state = movingState::Forward;
    forwardFadeValue = maxVolume;
    backwardFadeValue = 0;
    PlayTracks();
    // Otherwise the next frame would work out the state from the path again and undo the values
    // set here.
    SetEnabled(false);
}

void MusicVoyage::PlayTracks() const {
    PlayTrack(*sourceForward, forwardFadeValue, forwardInterval, path->rawProgress());
    PlayTrack(*sourceBackward, backwardFadeValue, backwardInterval, 1 - path->rawProgress());
}

void MusicVoyage::PlayTrack(Stage::AudioSource& source, float fade, Stage::Vec2 interval, float progress) const {
    source.volume = fadingType == FadingType::Pitch ? maxVolume : fade;
    if (fadingType == FadingType::Volume) source.pitch = 1;

    if (source.IsPlaying()) {
        if (fade == 0) source.Pause();
    } else if (fade > 0 && source.clip) {
        // Only a start or a resumption seeks: with the interval 0 to 1, normalised, an 80 second
        // clip at progress 0.25 starts at 20 seconds.
        source.SetTime(Stage::Lerp(interval.x, interval.y, progress) * (normalised ? source.clip->Length() : 1));
        source.Play();
    }
}

}  // namespace Wendrake
