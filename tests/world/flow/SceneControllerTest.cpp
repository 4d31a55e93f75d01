/*
 * Switches between small story scenes through the scene controller and checks which scenes remain,
 * which events are raised and what covers the screen meanwhile. The fixture loads the persistent
 * scene from its templates, then records every fade, unload and load event as text, so that a test
 * can compare the whole sequence. A switch runs over several frames: the tests start it, step the
 * game until the controller is no longer busy and only then look at the result. The last test
 * starts a story scene directly, without the fixture.
 */
#include "engine/audio/AudioSource.h"
#include "engine/machines/StateMachine.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/Phone.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Picture.h"
#include "world/flow/SceneController.h"
#include "world/save/GameDataManager.h"
#include "world/states/StateCollections.h"
#include "world/text/TextManager.h"

namespace {

using namespace testing;
using namespace Wendrake;
namespace Scenes = Stage::Scenes;

std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes::Loaded()) names.push_back(scene->Name());
    return names;
}

struct SceneSwitch : Test {
    SceneSwitch() {
        game.AddScene("1_Meadow", "[name: Grass]");
        game.AddScene("Credits", "[name: Names]");
        game.AddScene("Shed", "[name: Rake]");
        Scenes::LoadFromText("Persistent", R"(objects:
          - template: Persistent/Emotions
          - template: Persistent/SceneController
          - template: Persistent/Save)");
        controller = SceneController::instance();
        // The events carry different extra arguments, such as the duration of the fade, so the
        // listener accepts any and keeps only the scene's name.
        const auto note = [this](const char* what) {
            return [this, what](const std::string& scene, auto...) { events.push_back(what + scene); };
        };
        controller->BeforeSceneFadeOut.Join(controller.Get(), note("fade to "));
        controller->BeforeSceneUnload.Join(controller.Get(), note("leave "));
        controller->AfterSceneLoad.Join(controller.Get(), note("enter "));
        game.Step();
    }

    // False means that the controller was still busy when the game gave up waiting, so a hanging
    // switch fails the test.
    bool Finish() {
        return game.RunUntil([this] { return !controller->IsBusy(); });
    }
    void SwitchTo(const std::string& scene) { ASSERT_TRUE(controller->FadeAndLoadScene(scene) && Finish()); }
    std::string_view PauseButton() { return controller->GetComponent<Stage::StateMachine>()->ActiveStateName(); }

    Testing::Game game;
    Stage::Ref<SceneController> controller;
    std::vector<std::string> events;
};

// Shed was added beside the story scene and still leaves with it, without events of its own. The
// emotion falls back from 40 to 0, so the state does not carry over. The first unload names
// Persistent because no story scene was there to leave.
TEST_F(SceneSwitch, ReplacesAllThatItLoadedAndTellsItsListeners) {
    SwitchTo("1_Meadow");
    EXPECT_EQ(PauseButton(), "PauseButtonShown");
    controller->LoadSceneAdditive("Shed", false);
    game.Step(2);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Persistent", "1_Meadow", "Shed"));
    EmotionCollection::instance()->SetStateValue(Stage::NameHash("Joy"), 40);

    SwitchTo("Credits");
    EXPECT_THAT(LoadedScenes(), ElementsAre("Persistent", "Credits"));
    EXPECT_EQ(Scenes::Active().Name(), "Credits");
    EXPECT_EQ(PauseButton(), "PauseButtonHidden");
    EXPECT_EQ(EmotionCollection::instance()->GetStateValue(Stage::NameHash("Joy")), 0);
    EXPECT_THAT(events, ElementsAre("fade to 1_Meadow", "leave Persistent", "enter 1_Meadow", "fade to Credits",
                                    "leave 1_Meadow", "enter Credits"));
    // The ambience may go on for a moment after the switch has ended.
    game.Run(0.1f);
    EXPECT_FALSE(controller->loadingAmbiance->IsPlaying());
}

TEST_F(SceneSwitch, CoversWithTheColourThenTheLoadingScreenAndRefusesOthersThroughout) {
    const auto colour = controller->faderCanvasGroup;
    const auto loading = controller->loadingScreenCanvvasGroup;
    // Half a second into a switch of duration 2 the colour is at 0.5, so covering takes one second
    // and not the full two.
    controller->FadeAndLoadScene("1_Meadow", 2, Stage::Colors::blue, true);
    game.Run(0.5f);
    EXPECT_NEAR(colour->alpha, 0.5f, 0.03f);
    EXPECT_EQ(loading->alpha, 0);
    EXPECT_TRUE(colour->blocksRaycasts);

    game.RunUntil([&] { return loading->alpha == 1; });
    const auto picture = Testing::Picture::Take();
    EXPECT_THAT(picture.At(5, 5), Testing::Near(Stage::Colors::blue));
    EXPECT_GT(picture.Count({0.7f, 0.7f, 0.3f}), 100);

    // The loading screen may be visible only behind a fully opaque colour, in every frame until
    // the end; otherwise the scene being replaced would show around it. Each of these frames also
    // tries another switch, which must be refused.
    while (controller->IsBusy()) {
        ASSERT_FALSE(controller->FadeAndLoadScene("Credits"));
        ASSERT_TRUE(loading->alpha == 0 || colour->alpha == 1);
        game.Step();
    }
    EXPECT_EQ(colour->alpha, 0);
    EXPECT_FALSE(colour->blocksRaycasts || loading->blocksRaycasts);
}

// With the time scale at 0 a fade that counted scaled time would never end. Without a duration the
// cover is complete before the call returns, and the rest needs only a few frames.
TEST_F(SceneSwitch, TakesNoTimeWithoutADurationEvenWhilePaused) {
    Stage::Time::SetScale(0);
    game.Step();
    controller->FadeAndLoadScene("1_Meadow", 0, Stage::Colors::black, false);
    EXPECT_EQ(controller->faderCanvasGroup->alpha, 1);
    game.Step(10);
    EXPECT_FALSE(controller->IsBusy());
    EXPECT_EQ(controller->faderCanvasGroup->alpha, 0);
}

// An empty name, an unknown scene and the persistent scene itself are refused before the first
// event or any fading, so the caller can try again at once.
TEST_F(SceneSwitch, RefusesWhatIsNoStorySceneBeforeAnythingHappens) {
    for (const char* name : {"", "Nowhere", "Persistent"}) {
        EXPECT_FALSE(controller->FadeAndLoadScene(name));
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("not a story scene")));
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(controller->faderCanvasGroup->alpha, 0);
}

// The old scene is gone by the time the new one fails, so the last event is a leave with no enter
// after it, and the cover is lifted all the same. The save still names the meadow because the torn
// scene was never entered, and continuing from it brings the meadow back.
TEST_F(SceneSwitch, ALoadThatFailsKeepsTheSaveAndEndsTheSwitch) {
    game.AddScene("2_Torn", "[{name: Tear, components: [NoSuchThing]}]");
    SwitchTo("1_Meadow");
    SwitchTo("2_Torn");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("NoSuchThing")));
    EXPECT_EQ(events.back(), "leave 1_Meadow");
    EXPECT_EQ(controller->faderCanvasGroup->alpha, 0);

    ASSERT_TRUE(GameDataManager::instance()->Load() && Finish());
    EXPECT_THAT(LoadedScenes(), ElementsAre("Persistent", "1_Meadow"));
}

TEST_F(SceneSwitch, UnloadingTheActiveSceneHandsOverToTheLastOne) {
    SwitchTo("1_Meadow");
    controller->LoadSceneAdditive("Shed", true);
    game.Step(2);
    EXPECT_EQ(Scenes::Active().Name(), "Shed");
    // No step follows, so the handover to the remaining story scene has to happen within the call.
    controller->UnloadSpecificScene("Shed");
    EXPECT_EQ(Scenes::Active().Name(), "1_Meadow");

    // The unload is asked for before the load has had a frame to finish, and Credits must not turn
    // up later. The switch to Shed then shows that the controller still accepts work.
    controller->LoadSceneAdditive("Credits", true);
    controller->UnloadSpecificScene("Credits");
    game.Step(2);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Persistent", "1_Meadow"));
    SwitchTo("Shed");
}

TEST(StoryScene, StartedAloneRunsAsIfReachedByASwitch) {
    Testing::Game game;
    Stage::Phone::Get().Desktop<Stage::DesktopDevice>().language = "English";
    game.AddScene("1_Meadow", R"(
      - {template: Story/Page, with: {scene: 1_Meadow, follow: ~}}
      - name: Director
        components:
          - StateMachine: {states: {Waiting: {on: {Begin: Playing}}, Playing: {}}}
          - Checkpoint: {toRestore: {call: StateMachine.SendEvent, with: Begin}})");
    game.WriteContent("Text/1_Meadow/1_Meadow_0.json", R"({"lines": [{"m_hash": 7, "m_text": "Meadow"}]})");
    game.AddScene("Credits", "[]");
    Scenes::Load("1_Meadow");
    game.Step();
    EXPECT_EQ(game.Find<Stage::StateMachine>("Director").ActiveStateName(), "Playing");
    EXPECT_EQ(GameDataManager::instance()->CurrentSceneName(), "1_Meadow");
    EXPECT_EQ(TextManager::GetLine(7), "Meadow");

    const auto switchTo = [&](const std::string& scene) {
        // A request is refused while the controller is busy, so it is repeated until one is
        // accepted.
        game.RunUntil([&] { return SceneController::instance()->FadeAndLoadScene(scene); });
        game.RunUntil([] { return !SceneController::instance()->IsBusy(); });
    };
    switchTo("Credits");
    EXPECT_THAT(LoadedScenes(), ElementsAre("Persistent", "Credits"));
    EXPECT_EQ(TextManager::GetLine(7), "");
    switchTo("1_Meadow");
    EXPECT_EQ(TextManager::GetLine(7), "Meadow");
}

}  // namespace
