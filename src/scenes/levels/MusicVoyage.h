#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class AudioSource;
}

namespace Wendrake {

class PathAnimationController;

// Music that follows a journey along a path: one track plays while it goes on and another while it goes back, each
// taken up at the moment that belongs to the place.
class MusicVoyage : public Stage::Component {
public:
    // With `Pitch` the tracks start and stop at full volume; the other two fade them. None bends the pitch.
    enum class FadingType { Pitch, Volume, PitchAndVolume };
    enum class movingState { Standing, Forward, Backward };

    static void Describe(Stage::Type<MusicVoyage>& type);

    // Leaves the forward track playing, and follows the path no more.
    void EndSequence();

    FadingType fadingType = FadingType::Pitch;
    Stage::Ref<PathAnimationController> path;
    Stage::Ref<Stage::AudioSource> sourceForward;
    Stage::Ref<Stage::AudioSource> sourceBackward;
    float lerpSpeed = 1;            // volume a second
    float stopingDistance = 0.05f;  // percent of the path a second: any slower is standing
    float forwardFadeValue = 0;
    float backwardFadeValue = 0;
    movingState state = movingState::Standing;
    bool normalised = false;            // whether the intervals are shares of a clip's length, not seconds
    Stage::Vec2 forwardInterval{0, 1};  // the part of the track that spans the path
    Stage::Vec2 backwardInterval{0, 1};
    float maxVolume = 1;

private:
    void OnFrame() override;

    void PlayTracks() const;
    void PlayTrack(Stage::AudioSource& source, float fade, Stage::Vec2 interval, float progress) const;
};

}  // namespace Wendrake
