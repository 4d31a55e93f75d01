/*
 * Tests the title, pause, options and question screens by touch and by key. A test launches the
 * game at the title or directly in a scene, acts through the player, and checks the texts, scenes,
 * volumes or pixels that result. Restarting the game and launching it again shows what was saved,
 * since the data of the earlier run is all that carries over. The layout test repeats a round of
 * five screens for three languages and three screen sizes.
 */
#include <gtest/gtest.h>

#include "Player.h"
#include "engine/audio/AudioMixer.h"
#include "engine/machines/Globals.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "interaction/screens/CinematicBars.h"
#include "support/Picture.h"
#include "support/StoryScenes.h"
#include "world/flow/SceneController.h"
#include "world/save/GameDataManager.h"

namespace Testing {
namespace {

using Stage::Key;

class Menus : public testing::Test {
protected:
    // Loading "Persistent" leads to the title, so that is the scene to wait for; any other scene
    // is waited for under its own name. The extra second lets the screen settle before the first
    // check.
    void Launch(std::string_view scene = "Persistent") {
        ASSERT_TRUE(Stage::Scenes::Load(scene));
        player.WaitForScene(scene == "Persistent" ? "Title" : scene);
        game.Run(1);
    }
    void Relaunch() {
        game.Restart();
        Launch();
    }
    void Press(Key key) {
        player.hand.TapKey(key);
        game.Run(0.5f);
    }
    void Open(std::string_view path) {
        player.Tap(path);
        game.Run(0.5f);
    }
    static float Decibels(std::string_view trim) {
        return *Stage::Resources::Load<Stage::AudioMixer>("Default")->Parameter(trim);
    }

    // Every control can be touched and is wholly on screen, and every text stays inside its box.
    void ExpectTidy(std::string_view path, const std::string& picture) {
        // Adds the picture's name to each failure below, which tells the screens, languages and
        // sizes apart.
        SCOPED_TRACE(picture);
        player.TakePicture(picture);
        const Stage::Object& screen = game.Find(path);
        ASSERT_TRUE(screen.IsActive());
        const Stage::Rect whole = Stage::Rect::FromCorners({}, Stage::Screen::Size());
        for (const auto& control : screen.GetComponentsInChildren<Stage::Selectable>()) {
            const Stage::Rect box = control->GetComponent<Stage::RectTransform>()->ScreenRect();
            EXPECT_TRUE(whole.Contains(box.Min()) && whole.Contains(box.Max())) << control->Label();
            // Works both ways: an enabled control must be reachable, and a disabled one must not
            // be.
            EXPECT_EQ(control->IsReachable(), control->interactable) << control->Label();
        }
        for (const auto& text : screen.GetComponentsInChildren<Stage::Text>()) {
            const Stage::Vec2 overflow = text->Layout().Extent().Size() - text->Rectangle().Size();
            // Allows an overflow of one unit: a text 201 wide passes in a box of 200, and one of
            // 202 fails.
            EXPECT_LE(std::max(overflow.x, overflow.y), 1) << text->Label();
        }
    }

    // Must stay declared before the player, which is built from it.
    Game game;
    Player player{game};
};

TEST_F(Menus, EnterStartsAGameAndLaterContinuesIt) {
    Launch();
    EXPECT_FALSE(player.Reads("Continue"));
    // Enter has to work even when the pointer was used just before.
    player.hand.Tap(Stage::Vec2(30, 30));
    Press(Key::Return);
    player.WaitForScene(storyScenes.front());
    EXPECT_FALSE(player.Reads("New game"));

    game.Restart();
    // Opening a page directly also saves it, which is what lets the title offer to continue there.
    Launch("6_Lake");
    EXPECT_FALSE(Stage::Scenes::Find("Title"));

    Relaunch();
    Press(Key::Return);
    player.WaitForScene("6_Lake");
}

TEST_F(Menus, ANewGameErasesTheSaveOnlyOnceConfirmed) {
    Launch("6_Lake");
    Relaunch();
    player.TapButton("New game");
    player.WaitForText("bookmark");
    Press(Key::Escape);
    // One Escape must close the question and leave neither text on screen.
    EXPECT_FALSE(player.Reads("bookmark") || player.Reads("Close the book"));

    Relaunch();
    // Refusing the question must have left the save in place, even after a restart.
    EXPECT_TRUE(player.Reads("Continue"));
    player.TapButton("New game");
    player.TapButton("Yes");
    player.WaitForScene(storyScenes.front());
}

TEST_F(Menus, ASaveOfAPageTheBookLacksIsNoBookmarkAndANewGameSavesItsFirstPage) {
    std::string torn = ReadFixture("stored/save.bytes");
    // The new name is also 9 bytes long, so the length stored in front of the string still fits
    // and only the name itself is wrong.
    torn.replace(torn.find("4_Village"), 9, "4_Villagf");
    const std::filesystem::path file = game.DataFolder() / "gdata.bytes";
    Stage::Files::Replace(file, torn);
    Launch();
    EXPECT_FALSE(player.Reads("Continue"));
    player.TapButton("New game");
    player.WaitForScene(storyScenes.front());
    game.Run(1);

    // Decodes the file from disk, so this checks what was written and not what the game holds in
    // memory.
    const auto saved = Stage::Nrbf::Decode<Wendrake::GameDataManager::Data>(*Stage::Files::Read(file));
    EXPECT_EQ(saved.scene(), storyScenes.front());
    EXPECT_EQ(saved.checkpoint(), 0);
}

TEST_F(Menus, PausingStopsTheGameUntilItIsResumed) {
    Launch("6_Lake");
    const Stage::Vec3 start = player.Position();
    // The goal is 6 away but the wait ends after 1, so the game is paused in the middle of a walk.
    player.WalkTo(start + Stage::Vec3(6, 0, 0), [&] { return player.Position().x > start.x + 1; });
    Open("Pause button");
    EXPECT_TRUE(Stage::Globals::Get<bool>("Paused"));
    const Stage::Vec3 place = player.Position();
    const double time = Stage::Time::Now();

    Open("Pause/Options");
    Press(Key::Escape);
    // With the game still paused, this touch must not send the player anywhere.
    player.hand.Tap(Stage::Vec2(100, 200));
    game.Run(2);
    // Exact equality is meant here: two seconds of running must move neither the player nor the
    // game's clock.
    EXPECT_EQ(player.Position(), place);
    EXPECT_EQ(Stage::Time::Now(), time);

    Press(Key::Escape);
    EXPECT_FALSE(Stage::Globals::Get<bool>("Paused"));
    // The interrupted walk has to go on during the half second that Press runs after the key.
    EXPECT_GT(player.Position().x, place.x);
}

TEST_F(Menus, ThePauseMenuLeadsBackToTheTitle) {
    Launch("6_Lake");
    Press(Key::Escape);
    player.TapButton("Back to the title");
    // Another Escape on the way out must not keep the title from coming up.
    Press(Key::Escape);
    player.WaitForScene("Title");
    EXPECT_FALSE(Stage::Scenes::Find("6_Lake") || Stage::FindObject("Pause button"));

    player.TapButton("Continue");
    player.WaitForScene("6_Lake");
    // The pause that was on when the page was left must not carry over into the continued game.
    EXPECT_FALSE(Stage::Globals::Get<bool>("Paused"));
    EXPECT_TRUE(Stage::FindObject("Pause button"));
}

TEST_F(Menus, APageThatBeginsToTurnAsTheGameIsPausedDoesNotTrapThePlayer) {
    Launch("6_Lake");
    // Press would run the game for half a second, but here the page must begin to turn right after
    // the key.
    player.hand.TapKey(Key::Escape);
    Wendrake::SceneController::instance()->FadeAndLoadScene("Workshop");
    player.TapButton("Resume");
    player.WaitForScene("Workshop");
}

TEST_F(Menus, TheBackKeyAsksBeforeQuitting) {
    Launch();
    Press(Key::Escape);
    // Return alone must take the answer that stays in the game; quitting takes a move to the left
    // first.
    Press(Key::Return);
    EXPECT_FALSE(Stage::Runtime::Current().WantsToQuit());

    Press(Key::Escape);
    for (const Key key : {Key::Left, Key::Left, Key::Return}) Press(key);
    EXPECT_TRUE(Stage::Runtime::Current().WantsToQuit());
}

TEST_F(Menus, OptionsApplyAtOnceAndOutlastTheRun) {
    Launch();
    EXPECT_EQ(Decibels("MusicVolume"), 0);
    Open("Extras/Options");
    player.TapButton("Français");
    EXPECT_TRUE(player.Reads("Musique"));
    // The corner lies well past the end of the slider, so the handle stops at its lowest value,
    // -80, wherever the layout puts it.
    player.hand.Drag(Hand::ScreenPointOf(game.Find("Music/Travel/Handle")), {0, 0});
    EXPECT_EQ(Decibels("MusicVolume"), -80);

    Relaunch();
    EXPECT_TRUE(player.Reads("Nouvelle partie"));
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    // The other volume was not touched and must still be at its default.
    EXPECT_EQ(Decibels("SoundsVolume"), 0);
}

TEST_F(Menus, TheBrightnessShowsAtOnceEvenWhilePausedAndOutlastsTheRun) {
    // Takes the blue of one fixed pixel as the measure of brightness. The title and the lake are
    // different pictures, so each is compared with its own earlier reading.
    const auto skyLight = [] { return Picture::Take().At(20, 700).b; };
    Launch();
    const float titleBefore = skyLight();
    game.Restart();
    Launch("6_Lake");
    Press(Key::Escape);
    Open("Pause/Options");
    const float lakeBefore = skyLight();
    player.hand.Drag(Hand::ScreenPointOf(game.Find("Brightness/Travel/Handle")), {0, 0});
    player.TakePicture("darkest");
    // The pause menu is still open, so the change must show without the game being resumed.
    EXPECT_LT(skyLight(), lakeBefore - 0.01f);

    Relaunch();
    EXPECT_LT(skyLight(), titleBefore - 0.1f);
}

TEST_F(Menus, TheCinematicBarsGoWithTheScene) {
    Launch("6_Lake");
    // This reference is read again after the lake has gone, so the bars have to outlive the page.
    const Stage::RectTransform& bar = game.Find<Stage::RectTransform>("CinematicBars/Top");
    Wendrake::CinematicBars::cinematicBars()->SetReveal(true, Stage::Colors::white);
    game.Run(1);
    EXPECT_GT(bar.ScreenRect().Size().y, 50);

    Press(Key::Escape);
    player.TapButton("Back to the title");
    player.WaitForScene("Title");
    EXPECT_EQ(bar.ScreenRect().Size().y, 0);
}

// Menus already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MenuLayout : public Menus, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MenuLayout, FitsTheScreenInEveryLanguage) {
    const auto [width, height] = GetParam();
    Stage::Screen::SetSize(width, height);
    Launch("6_Lake");
    // The language chosen in one round is still set when the next begins, so controls are opened
    // by object path and not by their translated labels. Each round ends on the lake page, where
    // the next one starts.
    for (const std::string language : {"French", "Chinese", "English"}) {
        // Gives names such as "1280-French-options". The three widths differ, so no picture
        // replaces another.
        const std::string prefix = fmt::format("{}-{}-", width, language);
        Press(Key::Escape);
        Open("Pause/Options");
        Open("Languages/" + language);
        ExpectTidy("Panels/Options", prefix + "options");
        Press(Key::Escape);
        ExpectTidy("Home/Pause", prefix + "pause");

        Open("To the title");
        player.WaitForScene("Title");
        ExpectTidy("Home/Title", prefix + "title");
        Open("Extras/Guide");
        player.Swipe({0.7f, 0.5f}, {0.3f, 0.5f});
        game.Run(1);
        ExpectTidy("Panels/Guide", prefix + "guide");
        Press(Key::Escape);
        Open("Title/New game");
        ExpectTidy("Popup/Box", prefix + "question");
        Press(Key::Escape);

        Open("Title/Continue");
        player.WaitForScene("6_Lake");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         testing::Values(std::tuple(1280, 720), std::tuple(2400, 1080), std::tuple(1024, 768)));

}  // namespace
}  // namespace Testing
