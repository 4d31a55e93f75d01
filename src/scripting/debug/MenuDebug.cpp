/*
 * Runs a hidden menu for developers. Each frame matches released taps, in order, against a list of
 * screen points, and the last match flips the canvas and picks the page to show. The GUI pass then
 * draws that page below the canvas' strip and acts on its buttons as they are pressed. Page
 * changes go through Select, which also drops what the previous page had left behind. One flag set
 * here is shared with scenes: a state machine action reads it to choose between two events.
 */
#include "scripting/debug/MenuDebug.h"

#include "engine/Stage.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "scripting/debug/DebugReports.h"
#include "toolkit/utilities/DirectoryUtility.h"
#include "toolkit/utilities/UIDebug.h"
#include "world/flow/SceneController.h"
#include "world/save/GameDataManager.h"
#include "world/states/StateCollections.h"

namespace Wendrake {
namespace {

namespace Screen = Stage::Screen;

constexpr float offset = 20;                        // pixels of margin
constexpr float ratioDebugArea = 0.85f;             // of the screen's height; the canvas has the rest
constexpr Stage::Vec2 LevelButtonSize{0.2f, 0.1f};  // of the screen
constexpr float scrollBarWidth = 0.05f;
constexpr int buttonLinesOnScreen = 30;
constexpr int labelLinesOnScreen = 25;

// Reached through sceneDebuging(), so the menu's button and the state machine action work on one
// value.
Stage::RunState<bool> isDebuggingScenes;

// Lays buttons out in rows.
class ButtonGrid {
public:
    ButtonGrid(Stage::Gui& gui, Stage::Vec2 start) : m_gui(gui), m_next(start) {}

    // Takes the next cell, pressed or not, so the caller's order is the layout. On a screen 1000
    // pixels wide a button is 200 wide and the next starts 240 further on. From x = 0 they stand
    // at 0, 240, 480 and 720; a fifth at 960 would pass the edge, so it opens a new row.
    bool Button(std::string_view label) {
        constexpr float pitch = 1.2f;
        const Stage::Vec2 size = LevelButtonSize * Screen::Size();
        const Stage::Rect rect = Stage::Rect::FromCorners(m_next, m_next + size);
        m_next.x += pitch * size.x;
        if (m_next.x + size.x + offset > Screen::Size().x) m_next = {0, m_next.y + pitch * size.y};
        return m_gui.Button(rect, label, static_cast<float>(Screen::Height() / buttonLinesOnScreen));
    }

private:
    // Only borrowed: a grid is made anew for each draw and must not outlive the pass.
    Stage::Gui& m_gui;
    Stage::Vec2 m_next;
};

// Does nothing in a scene without a player.
void StopPlayer() {
    if (const auto player = Stage::FindComponent<PlayerController>()) player->motor()->StopImmediately();
}

// Goes by the object's own switch, not by whether its parents are active.
void Toggle(Stage::Object& object) {
    object.SetActive(!object.IsActiveSelf());
}

void SetFrameRate(int framesASecond, bool verticalSync) {
    Screen::SetTargetFrameRate(framesASecond);
    Screen::SetVerticalSync(verticalSync);
}

// Wipes every preference, not only those of a saved game, and then puts the running game's
// checkpoint back to the entry one.
void ClearSave() {
    Stage::Preferences::DeleteAll();
    GameDataManager::instance()->SetCheckpointID(GameDataManager::entryCheckpoint, "");
}

}  // namespace

void MenuDebug::Area::Describe(Stage::Type<Area>& type) {
    type.Field("xPos", &Area::xPos).Field("yPos", &Area::yPos);
}

// Covers the settings and the calls, but none of the running state such as the page or the tap
// index.
void MenuDebug::Describe(Stage::Type<MenuDebug>& type) {
    type.Field("debugCanvas", &MenuDebug::debugCanvas)
        .Field("combinaison", &MenuDebug::combinaison)
        .Field("keyNeeded", &MenuDebug::keyNeeded)
        .Field("tolerance", &MenuDebug::tolerance)
        .Field("timeIntervalForDoubleTap", &MenuDebug::timeIntervalForDoubleTap)
        .Field("ScenesToIgnore", &MenuDebug::ScenesToIgnore)
        .Field("emotionCollection", &MenuDebug::emotionCollection)
        .Field("uiDebug", &MenuDebug::uiDebug)
        .Field("speedCheat", &MenuDebug::speedCheat)
        .Operation("OnActivate", &MenuDebug::OnActivate)
        .Operation("ToggleLevelSelectionMenu", &MenuDebug::ToggleLevelSelectionMenu)
        .Operation("ToggleGameInfoMenu", &MenuDebug::ToggleGameInfoMenu)
        .Operation("ToggleSceneInfoMenu", &MenuDebug::ToggleSceneInfoMenu)
        .Operation("ToggleScreenFunctions", &MenuDebug::ToggleScreenFunctions)
        .Operation("ToggleAchievementMenu", &MenuDebug::ToggleAchievementMenu)
        .Operation("SetEasyCombinaison", &MenuDebug::SetEasyCombinaison);
}

// A reference, so that callers can flip the flag in place.
bool& MenuDebug::sceneDebuging() {
    return *isDebuggingScenes;
}

// The hit test is strict, so at 0 no tap can hit a point.
void MenuDebug::OnAuthoringEdit() {
    tolerance = Stage::Clamp01(tolerance);
}

void MenuDebug::OnCreate() {
    // Closed to begin with, in step with the page, which starts as None.
    debugCanvas->SetEnabled(false);
    keyNeeded = Stage::Key::None;
}

void MenuDebug::SetEasyCombinaison() {
    keyNeeded = Stage::Key::None;
    // Both points are the top left corner, as y counts from the bottom. The tap index is left
    // alone and may now lie past the end of this shorter list, which HitsNextPoint allows for.
    combinaison = {{0, 1}, {0, 1}};
}

// In real time, so that the menu also opens while the game is paused.
void MenuDebug::OnFrame() {
    const float seconds = Stage::Time::RealDelta();
    FollowTaps(seconds);
    // A frame of no time has no rate. The weight grows with the frame's length, so the smoothing
    // is about as quick at any frame rate: after 0.02 s, 60 moves 4% of the way to 50 and becomes
    // 59.6.
    if (seconds > 0) m_framerate = Stage::Lerp(m_framerate, 1 / seconds, 2 * seconds);
    m_avgDeltaTime = Stage::Lerp(m_avgDeltaTime, seconds, seconds);
}

// A hit restarts the timer, so with 0.3 s each tap has that long after the one before. A tap that
// misses does not break the sequence; only running out of time does.
void MenuDebug::FollowTaps(float seconds) {
    m_timerDoubleTap -= seconds;
    // Comes before the tap is looked at, so that a late tap counts as the first of a new sequence.
    if (m_timerDoubleTap < 0) m_combinaisonIndex = 0;

    const bool tapsCount = keyNeeded == Stage::Key::None || Stage::Input::KeyHeld(keyNeeded);
    if (!tapsCount || !Stage::Input::PointerReleased() || !HitsNextPoint()) return;
    m_timerDoubleTap = timeIntervalForDoubleTap;
    if (++m_combinaisonIndex == combinaison.size()) OnActivate();
}

bool MenuDebug::HitsNextPoint() const {
    if (m_combinaisonIndex >= combinaison.size()) return false;
    const Area& point = combinaison[m_combinaisonIndex];
    const Stage::Vec2 miss =
        glm::abs(Stage::Input::PointerPosition() / Screen::Size() - Stage::Vec2(point.xPos, point.yPos));
    return miss.x < tolerance && miss.y < tolerance;
}

void MenuDebug::OnActivate() {
    // Also reached without taps, so a half-finished sequence is dropped here.
    m_combinaisonIndex = 0;
    debugCanvas->SetEnabled(!debugCanvas->IsEnabled());
    // Reads the canvas after it was flipped, which keeps page and canvas in step.
    Select(debugCanvas->IsEnabled() ? DEBUGMENU::LevelSelection : DEBUGMENU::None);
    Stage::UpdateLayouts();
}

// Choosing the page that is already open does not close it but starts it afresh, with a new scene
// tree when that is next drawn.
void MenuDebug::Select(DEBUGMENU menu) {
    StopPlayer();
    m_scrollPosition = {};
    m_scenesToDisplay.reset();
    m_currentDebugMenu = menu;
}

void MenuDebug::OnGui(Stage::Gui& gui) {
    if (m_currentDebugMenu == DEBUGMENU::None) return;
    const Stage::Vec2 screen = Screen::Size();
    // Here y counts down from the top. At a height of 1080 the page starts at 0.15 * 1080 + 20 =
    // 182.
    const Stage::Vec2 topLeft(offset, (1 - ratioDebugArea) * screen.y + offset);
    gui.Area(Stage::Rect::FromCorners(topLeft, screen - offset), [&] { DrawPage(gui); });
}

void MenuDebug::DrawPage(Stage::Gui& gui) {
    const auto labelSize = static_cast<float>(Screen::Height() / labelLinesOnScreen);
    switch (m_currentDebugMenu) {
        case DEBUGMENU::LevelSelection: return DrawScrolled(gui, [&] { DrawLevelSelection(gui); });
        case DEBUGMENU::GameInfo:
            return DrawScrolled(gui, [&] { gui.Label(GameInfoReport(m_framerate, m_avgDeltaTime)); });
        // Not wrapped in a scroll view here, because its refresh button has to stay above the part
        // that scrolls.
        case DEBUGMENU::SceneInfo: return DrawSceneInfo(gui);
        case DEBUGMENU::ScreenFunctions: return DrawScrolled(gui, [&] { DrawScreenFunctions(gui); });
        case DEBUGMENU::Achievements: return DrawScrolled(gui, [&] { gui.Label(AchievementsReport(), labelSize); });
        case DEBUGMENU::None: return;
    }
}

// The pages share one scroll position, which is why Select clears it.
void MenuDebug::DrawScrolled(Stage::Gui& gui, const Stage::Gui::Body& body) {
    gui.ScrollView(m_scrollPosition, scrollBarWidth * Screen::Size().x, body);
}

void MenuDebug::DrawLevelSelection(Stage::Gui& gui) {
    ButtonGrid grid(gui, {0, 0});
    for (const std::string& scene : Stage::Scenes::InBuild()) {
        const std::string name = DirectoryUtility::GetPathElement(scene, 0, false);
        // The ignore list is tested first, so a scene on it takes up no cell in the grid.
        if (std::ranges::count(ScenesToIgnore, name) > 0 || !grid.Button(name)) continue;
        // Emotions, tags and counters outlive a scene, so they are cleared before the jump;
        // otherwise the chosen scene would start with those of the one being left.
        emotionCollection->ResetAll();
        RezazidEruraz::Engine::FictionGlobalObjects::instance()->ClearAllTagsAndCounters();
        SceneController::instance()->FadeAndLoadScene(scene);
        // The menu is open while this is drawn, so this closes it.
        OnActivate();
    }
}

void MenuDebug::DrawSceneInfo(Stage::Gui& gui) {
    // The button has to stand first: with the test for a missing tree before it, it would not be
    // drawn on the pass that builds one. A new tree starts with every row folded.
    if (gui.Button("REFRESH") || !m_scenesToDisplay) m_scenesToDisplay.emplace();
    DrawScrolled(gui, [&] { m_scenesToDisplay->Draw(gui); });
}

void MenuDebug::DrawScreenFunctions(Stage::Gui& gui) const {
    ButtonGrid grid(gui, {offset / 2, 0});
    // The label is made before the press is handled, so it shows the new state from the next draw
    // on.
    if (grid.Button(std::string(" SceneDebug") + (sceneDebuging() ? " is active" : " is not active")))
        sceneDebuging() = !sceneDebuging();
    for (const glm::ivec2& size : Screen::Resolutions()) {
        if (grid.Button(fmt::format("{}x{}", size.x, size.y))) Screen::SetSize(size.x, size.y);
    }
    if (grid.Button("Toggle Fullscreen")) Screen::SetFullScreen(!Screen::IsFullScreen());
    if (grid.Button("Uncap FPS")) SetFrameRate(-1, true);
    if (grid.Button("Lock 60FPS")) SetFrameRate(60, false);
    if (grid.Button("Lock 30 FSP")) SetFrameRate(30, false);
    if (grid.Button("Lock 10 FSP")) SetFrameRate(10, false);
    if (grid.Button("Toggle Debugs")) Toggle(uiDebug->GetObject());
    if (grid.Button("Toggle Speed Cheat")) Toggle(*speedCheat);
    if (grid.Button("Clear Save")) ClearSave();
}

namespace Loomwork::Actions {

void SceneDebugingActive::Describe(Stage::Type<SceneDebugingActive>& type) {
    type.Field("eventTarget", &SceneDebugingActive::eventTarget)
        .Field("eventTrue", &SceneDebugingActive::eventTrue)
        .Field("eventFalse", &SceneDebugingActive::eventFalse);
}

// Reads the flag once on entry; a later flip is noticed only when the state is entered again.
void SceneDebugingActive::OnEnter() {
    eventTarget.Send(MenuDebug::sceneDebuging() ? eventTrue : eventFalse, Machine());
    Finish();
}

}  // namespace Loomwork::Actions
}  // namespace Wendrake
