/*
 * Drives a full-screen fader in a running scene and judges it by rendered pixels, by the marks its
 * callbacks append to notes, and by whether the player can move. FadeIn leads to black and FadeOut
 * back to the clear picture; the scene tests go through ApplicationManager, which loads behind the
 * black and turns the sound down meanwhile. The fixture's colours tell the layers apart: white is
 * the bare background, and red is a text canvas that may lie above the black.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Picture.h"
#include "toolkit/utilities/ApplicationManager.h"
#include "toolkit/utilities/LockablePlayer.h"
#include "toolkit/utilities/PlaneFader.h"

namespace {

using namespace testing;
using namespace Helper::Utilities;
using Testing::Near;
using Testing::Picture;

struct Walker : Stage::Component, LockablePlayer {
    bool CanMove() const override { return canMove; }
    void TogglePlayerInteractivity(bool interactive) override { canMove = interactive; }
    // Makes this the player whose movement the fader takes and gives back.
    void OnCreate() override { SetCurrent(this); }

    bool canMove = true;
};

struct BlackFade : Test {
    BlackFade() {
        game.Register<Walker>();
        game.Load(R"(
          - {name: Walker, components: [Walker, Camera: {backgroundColor: "#ffffff"}]}
          - name: Texts
            components: [Canvas: {sortingOrder: 600}]
            children: [{name: Red, components: [UiImage: {color: "#ff0000"}]}])");
        fader = PlaneFader::instance();
    }

    Stage::Callback<> Note(char mark) {
        return {fader.Get(), [this, mark] { notes += mark; }};
    }
    bool& CanMove() { return game.Find<Walker>().canMove; }

    Testing::Game game;
    Stage::Ref<PlaneFader> fader;
    std::string notes;
};

TEST_F(BlackFade, CoversTheScreenAndMaySpareTexts) {
    fader->FadeOut(1, Note('a'));
    fader->FadeIn(-1, Note('b'), false, false);
    game.Run(1.5f);
    // The black is half way over the white background, hence grey.
    EXPECT_THAT(Picture::Take().At(0, 0), Near(Stage::Colors::grey, 0.05f));
    EXPECT_EQ(notes, "a");
    game.Run(1.6f);
    EXPECT_THAT(Picture::Take().At(Stage::Screen::Size() / 2.f), Near(Stage::Colors::red));

    // The screen is black already; a third argument of true puts the black over the texts as well,
    // before another frame has run.
    fader->FadeIn(1, Note('x'), true, false);
    EXPECT_THAT(Picture::Take().At(Stage::Screen::Size() / 2.f), Near(Stage::Colors::black));
    fader->FadeOut(0, Note('c'));
    game.Step();
    // There is no x: the FadeOut took over before that fade-in could report its end.
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(game.Find("Plane Fader/Black").IsActive());
}

TEST_F(BlackFade, GivesBackOnlyTheMovementThatItTook) {
    for (const bool couldMove : {true, false}) {
        CanMove() = couldMove;
        fader->FadeIn(0.2f, nullptr, true, true);
        game.Run(0.1f);
        // Half way in, the player's movement is untouched; it is taken once the fade is complete.
        EXPECT_EQ(CanMove(), couldMove);
        game.Run(0.2f);
        EXPECT_FALSE(CanMove());
        fader->FadeOut(0.2f);
        // Movement comes back as the FadeOut starts, not at its end, and a player who could not
        // move before stays that way.
        EXPECT_EQ(CanMove(), couldMove);
        game.Run(0.3f);
    }
}

TEST_F(BlackFade, ACallbackMayStartTheOppositeFade) {
    // The callback starts a fade while the one that called it is just ending; the new fade must
    // not be lost, nor the lock kept.
    fader->FadeIn(0.2f, {fader.Get(), [this] { fader->FadeOut(0.2f, Note('a')); }}, true, true);
    game.Run(1);
    EXPECT_TRUE(CanMove());

    fader->FadeIn(0.2f, nullptr, true, false);
    game.Run(0.1f);
    fader->FadeOut(0.2f, {fader.Get(), [this] { fader->FadeIn(0.2f, Note('b'), true, false); }});
    game.Run(1);
    EXPECT_EQ(notes, "ab");
}

TEST_F(BlackFade, ASecondFaderGivesWay) {
    game.Load("[{name: Rival, components: [PlaneFader]}]", "Other");
    EXPECT_FALSE(Stage::FindObject("Rival"));
    EXPECT_EQ(PlaneFader::instance(), fader);
}

TEST_F(BlackFade, HidesALoadWhileTheSoundIsDown) {
    game.AddScene("Menu", "[name: Buttons]");
    const auto mixer = Stage::Resources::Load<Stage::AudioMixer>("Default");
    for (const bool hasLoadingScene : {false, true}) {
        if (hasLoadingScene) game.AddScene("Loading", "[]");
        game.TakeInfos();
        ApplicationManager::instance()->LoadScene("Menu");
        // The volume is in decibels, so below -79 is close to silence. A missing parameter counts
        // as 0, which makes the wait fail instead of passing by mistake.
        ASSERT_TRUE(game.RunUntil([&] { return mixer->Parameter("MasterVolume").value_or(0) < -79; }));
        game.Run(0.75f);
        // Going through a loading scene keeps the screen covered for longer than a direct load.
        EXPECT_EQ(fader->progress() > 0, hasLoadingScene);
        game.Run(0.5f);
        EXPECT_EQ(mixer->Parameter("MasterVolume"), 0);
        // The bool serves as the count: no such message without a loading scene, one with it.
        EXPECT_THAT(game.TakeInfos(), Contains("Loaded scene 'Loading'").Times(hasLoadingScene));
        EXPECT_THAT(Stage::Scenes::Loaded(), ElementsAre(Stage::Scenes::Find("Menu")));
    }
}

TEST_F(BlackFade, AnUnknownSceneIsReportedAndFadesBack) {
    game.AddScene("Loading", "[]");
    ApplicationManager::instance()->LoadScene("Nowhere");
    game.Run(1.2f);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("'Nowhere' is not in the build")));
    // A failed load must still end the fade and release the player.
    EXPECT_EQ(fader->progress(), 0);
    EXPECT_TRUE(CanMove());
}

}  // namespace
