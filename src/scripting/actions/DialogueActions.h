#pragma once

#include "engine/machines/Action.h"

namespace RezazidEruraz::Engine {
class CharactersFictionDelayer;
class SpeechBubble;
}  // namespace RezazidEruraz::Engine

// Actions on how lines are spoken.
namespace Wendrake::Loomwork::Actions {

// Whether each page of a line stays until the player taps.
class ActivateWaitForClickDelayerMode : public Stage::Action {
public:
    static void Describe(Stage::Type<ActivateWaitForClickDelayerMode>& type);

    Stage::Var<bool> activate = true;

private:
    void OnEnter() override;

    Stage::Ref<RezazidEruraz::Engine::CharactersFictionDelayer> m_delayer;
};

// The colour and the place of the narrator's words.
class SetNarrationTextSettings : public Stage::Action {
public:
    enum class color { White, Black };
    enum class Position { Bottom, Middle };

    static void Describe(Stage::Type<SetNarrationTextSettings>& type);

    color _color = color::White;
    Position _position = Position::Bottom;
    // By default the last loaded one with "narrator" in its name.
    Stage::Ref<RezazidEruraz::Engine::SpeechBubble> speechBubble;

private:
    void OnPrepare() override;
    void OnEnter() override;
};

// Scales the time that every text display takes for a character, from now on and across scenes.
class SetSpeedTextMultiplicator : public Stage::Action {
public:
    static void Describe(Stage::Type<SetSpeedTextMultiplicator>& type);

    Stage::Var<float> multiplicatorValue = 1;

private:
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
