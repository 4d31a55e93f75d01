#pragma once

#include "engine/machines/Action.h"

// Actions that move the game between scenes and cover the screen.
namespace Wendrake::Loomwork::Actions {

// Finishes once the screen is black.
class BlackFadeIn : public Stage::Action {
public:
    static void Describe(Stage::Type<BlackFadeIn>& type);

    Stage::Var<float> duration = -1;  // seconds; -1 for the fader's own
    Stage::EventName finishEvent;
    Stage::Var<bool> hideText = true;
    Stage::Var<bool> stopPlayer = true;

private:
    void OnEnter() override;
};

// Finishes once the screen is clear.
class BlackFadeOut : public Stage::Action {
public:
    static void Describe(Stage::Type<BlackFadeOut>& type);

    Stage::Var<float> duration = -1;  // seconds; -1 for the fader's own
    Stage::EventName finishEvent;

private:
    void OnEnter() override;
};

// Switches to another scene, and finishes at once. A story scene is preceded by the publisher's control tip and advert.
class LoadScene : public Stage::Action {
public:
    static void Describe(Stage::Type<LoadScene>& type);

    Stage::Var<std::string> sceneName;
    Stage::Var<float> fadeDuration = 1;  // seconds
    Stage::Var<Stage::Color> fadeColor = Stage::Colors::white;
    Stage::Var<bool> showLoadingScreen = true;

private:
    void OnEnter() override;
    Stage::Sequence SwitchAfterPublisher() const;
    void Switch() const;
};

// Loads or unloads one scene beside the others, without a fade.
class LoadSceneAdditive : public Stage::Action {
public:
    static void Describe(Stage::Type<LoadSceneAdditive>& type);

    Stage::Var<std::string> sceneName;
    Stage::Var<bool> unload;
    Stage::Var<bool> setAsActiveScene = true;

private:
    void OnEnter() override;
};

// Sends an event when an object belongs to the active scene.
class IsInActiveScene : public Stage::Action {
public:
    static void Describe(Stage::Type<IsInActiveScene>& type);

    Stage::Var<Stage::Ref<Stage::Object>> target;  // the machine's own object when unset
    Stage::EventName isTrue;
    bool everyFrame = false;  // until it does

private:
    void OnEnter() override;
    void OnFrame() override;
};

}  // namespace Wendrake::Loomwork::Actions
