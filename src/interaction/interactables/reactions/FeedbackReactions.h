#pragma once

#include "engine/assets/Resource.h"
#include "engine/maths/Color.h"
#include "interaction/interactables/Reaction.h"

namespace Stage {
class AudioClip;
}

namespace Wendrake {

class TextUI;

// Shows a text line as a timed message.
class TextReaction : public Reaction {
public:
    static void Describe(Stage::Type<TextReaction>& type);

    int hash = 0;
    bool overrideDefaultTextColor = false;
    Stage::Color textColor = Stage::Colors::white;
    float delay = 0;  // seconds; the message display does the waiting

private:
    void SpecificInit() override;
    void ImmediateReaction(Interactor& interactor) override;

    Stage::Ref<TextUI> m_textUI;
};

// Plays a sound effect once.
class FXReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<FXReaction>& type);

    Stage::Resource<Stage::AudioClip> clip;
    float volume = 1;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// No longer does anything: panels come up by themselves. It tells an author who still uses it so.
class ShowInteractionPanelReaction : public PlayerOnlyReaction {
    void OnAuthoringReset() override { delay = 1; }
    void ImmediateReaction(Interactor& interactor) override;
};

}  // namespace Wendrake
