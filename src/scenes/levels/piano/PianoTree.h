#pragma once

#include "scenes/levels/piano/PianoManager.h"

namespace Stage {
class AudioSource;
class Collider;
}  // namespace Stage

namespace Wendrake {

class Trigger;

// Six keys on the ground, played by stepping on them, and a tree that grows as far as the tune has come.
// The growth is the first second of the animator's state "default".
class PianoTree : public PianoManager {
public:
    // One key.
    struct PianoTouch {
        static void Describe(Stage::Type<PianoTouch>& type);

        Stage::Ref<Trigger> trigger;
        Stage::Ref<Stage::Collider> collider;
        Stage::Ref<Stage::AudioSource> audiosource;
    };

    static void Describe(Stage::Type<PianoTree>& type);

    // The keys play the tune once by themselves; the player's progress is kept for afterwards.
    void TreeDemo();

    Stage::Ref<Stage::Transform> tree;
    std::vector<PianoTouch> touches;  // by key; the holder's children when not given
    bool canInteract = true;          // false during a demonstration
    float progress = 0;               // of the growth, 0..1
    float progressSpeed = 0.1f;       // a second

private:
    void OnAuthoringEdit() override { CheckTouches(); }
    void CustomUpdate() override;
    bool OnKeyPressed(int index) override;
    void OnPartitionFinished() override;
    void OnFail() override;
    // A wrong key sounds as itself, so it must be one of the default sounds, unless the note brings its own.
    bool HasKey(int index) const override;

    void CheckTouches();
    void SetTouchesEnabled(bool enabled) const;
    Stage::Sequence Demonstrate();

    int m_savedProgression = 0;
    Stage::SequenceHandle m_demonstration;
};

}  // namespace Wendrake
