#pragma once

#include "engine/input/Key.h"
#include "engine/machines/Action.h"
#include "engine/machines/EventTarget.h"
#include "engine/render/Gui.h"
#include "scripting/debug/SceneTree.h"

namespace Stage {
class Canvas;
}

namespace Wendrake {

class EmotionCollection;
class UIDebug;

// The developers' hidden menu. A secret sequence of taps opens and closes it.
class MenuDebug : public Stage::GuiComponent {
public:
    enum class DEBUGMENU { None, LevelSelection, GameInfo, SceneInfo, ScreenFunctions, Achievements };

    // A point of the screen, in fractions from its bottom left.
    struct Area {
        static void Describe(Stage::Type<Area>& type);

        float xPos = 0;
        float yPos = 0;
    };

    static void Describe(Stage::Type<MenuDebug>& type);
    // Lets scenes' state machines branch into behaviour for debugging.
    static bool& sceneDebuging();

    // Opens or closes it.
    void OnActivate();
    void ToggleLevelSelectionMenu() { Select(DEBUGMENU::LevelSelection); }
    void ToggleGameInfoMenu() { Select(DEBUGMENU::GameInfo); }
    void ToggleSceneInfoMenu() { Select(DEBUGMENU::SceneInfo); }
    void ToggleScreenFunctions() { Select(DEBUGMENU::ScreenFunctions); }
    void ToggleAchievementMenu() { Select(DEBUGMENU::Achievements); }
    // From then on two taps will do.
    void SetEasyCombinaison();

    DEBUGMENU currentDebugMenu() const { return m_currentDebugMenu; }

    Stage::Ref<Stage::Canvas> debugCanvas;
    std::vector<Area> combinaison;
    Stage::Key keyNeeded = Stage::Key::None;  // phones have no keys, so it is cleared when the menu is created
    float tolerance = 0.1f;                   // in fractions of the screen
    float timeIntervalForDoubleTap = 0.3f;    // seconds
    std::vector<std::string> ScenesToIgnore;
    Stage::Ref<EmotionCollection> emotionCollection;
    Stage::Ref<UIDebug> uiDebug;
    Stage::Ref<Stage::Object> speedCheat;

private:
    void OnAuthoringEdit() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnGui(Stage::Gui& gui) override;

    void FollowTaps(float seconds);
    bool HitsNextPoint() const;
    void Select(DEBUGMENU menu);
    void DrawPage(Stage::Gui& gui);
    void DrawScrolled(Stage::Gui& gui, const Stage::Gui::Body& body);
    void DrawLevelSelection(Stage::Gui& gui);
    void DrawSceneInfo(Stage::Gui& gui);
    void DrawScreenFunctions(Stage::Gui& gui) const;

    DEBUGMENU m_currentDebugMenu = DEBUGMENU::None;
    std::size_t m_combinaisonIndex = 0;
    float m_timerDoubleTap = 0;
    float m_framerate = 60;
    float m_avgDeltaTime = 0.02f;
    Stage::Vec2 m_scrollPosition;
    std::optional<SceneTree> m_scenesToDisplay;  // none when it has to be made anew
};

namespace Loomwork::Actions {

// Tells machines whether scene debugging is switched on.
class SceneDebugingActive : public Stage::Action {
public:
    static void Describe(Stage::Type<SceneDebugingActive>& type);

    Stage::EventTarget eventTarget;
    Stage::EventName eventTrue;
    Stage::EventName eventFalse;

private:
    void OnEnter() override;
};

}  // namespace Loomwork::Actions
}  // namespace Wendrake
