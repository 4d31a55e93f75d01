/*
 * Plays through the workshop scene as a visitor would: the neighbouring scenes, the walk round the
 * crate, the thrown stones, the clerk's dialogue and the tabs of the toolkit panel. The tests act
 * through taps, keys and walks, and then look at texts, objects, files or recorded calls. Much of
 * what they check takes time, so they wait for a condition before the next step, and the order of
 * those waits matters.
 */
#include <gtest/gtest.h>

#include "Dialogue.h"
#include "Player.h"
#include "engine/physics/RigidBody.h"
#include "engine/services/DesktopAchievements.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/Phone.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "toolkit/ui/List.h"
#include "toolkit/utilities/PlaneFader.h"

namespace Testing {
namespace {

// Each test starts in a newly loaded workshop. Unlike a visitor who waits, it begins while the
// traveller is still on his first walk, which one test depends on.
class Workshop : public testing::Test {
protected:
    Workshop() {
        Stage::Scenes::Load("Workshop");
        player.WaitForScene("Workshop");
    }

    // Taps only what is not open yet, first the panel and then the tab, so it can be called from
    // any state. `tab` is the name of the tab's object, under which its button and content are
    // looked up.
    void OpenTab(const std::string& tab) {
        if (!Stage::FindObject("/Toolkit/Panel")) player.Tap("/Toolkit/Open");
        if (!Stage::FindObject(tab + "/Content")) player.Tap(tab + "/Button");
        game.Run(0.6f);
    }

    Game game;
    Player player{game};
};

TEST_F(Workshop, TheStargazerIsIntroducedAndTheAnnexeComesAndGoes) {
    player.WalkTo({89.5f, 0, -5.5f});
    player.WaitForText("at the moon");
    player.TakePicture("walking");
    player.WalkTo({97, 0, -3});
    // The annexe is there at x = 97 and must be gone again at x = 90.
    EXPECT_TRUE(Stage::Scenes::Find("Annexe"));
    // Waits for the text to go, so that the picture is taken without it.
    player.WaitFor("the narrator to fall silent", [&] { return !player.Reads("at the moon"); });
    player.TakePicture("annexe");
    player.WalkTo({90, 0, -3});
    EXPECT_FALSE(Stage::Scenes::Find("Annexe"));
}

// A neighbour loaded beside the workshop leaves it the active scene, so that the reload starts the workshop over.
TEST_F(Workshop, TheReloadStartsTheWorkshopOverBesideEitherNeighbour) {
    const auto reload = [&](const char* neighbour) {
        SCOPED_TRACE(neighbour);
        EXPECT_TRUE(Stage::Scenes::Find(neighbour));
        EXPECT_EQ(Stage::Scenes::Active().Name(), "Workshop");
        OpenTab("Actions");
        // The new scene has the same name, so waiting for the name alone could be met by the old
        // one. This reference turns empty when the old scene is gone.
        const Stage::Ref<Stage::Scene> before = Stage::Scenes::Find("Workshop");
        player.TapButton("Reload the scene");
        player.WaitFor("the reload", [&] { return !before; });
        player.WaitForScene("Workshop");
        EXPECT_FALSE(Stage::Scenes::Find(neighbour));
        // Where the traveller begins, and sets off from at once.
        EXPECT_LT(Stage::Distance(player.Position(), {-8, 0, -3}), 3);
    };
    // One neighbour comes by walking near it, the other by opening the cupboard; both must be gone
    // after the reload.
    player.WalkTo({97, 0, -3});
    reload("Annexe");

    player.WalkTo("/Interaction/Cupboard");
    player.TapButton("Open");
    player.WaitFor("the shelves", [] { return bool(Stage::Scenes::Find("Cupboard")); });
    game.Run(0.5f);
    reload("Cupboard");
}

TEST_F(Workshop, TheTravellerWalksRoundTheCrateAndKnocksTheBall) {
    const Stage::Vec3 crate = game.Find("/Engine/Crate").GetTransform().Position();
    const Stage::Vec3 goal = game.Find("/Engine/Goal").GetTransform().Position();
    // Starts at infinity so that the first distance measured replaces it.
    float nearest = Stage::infinity;
    // The test gives no order to walk: he sets off by himself when the scene starts. The condition
    // also records his distance from the crate each time it is asked.
    player.WaitFor("the walk", [&] {
        nearest = std::min(nearest, Stage::Distance(player.Position(), crate));
        return Stage::Distance(player.Position(), goal) < 0.5f;
    });
    game.Run(2);
    player.TakePicture("engine");
    // He must have gone round: a straight way through the crate would bring the distance close to
    // 0.
    EXPECT_GT(nearest, 0.7f);
    EXPECT_GT(game.Find("/Engine/Ball").GetTransform().Position().x, goal.x - 1);

    player.WalkTo(Stage::Vec3(-21, 0, -6));
    player.TapButton("Drop a stone");
    game.Run(0.7f);
    player.TakePicture("gadgets");
    // Only when the first stone is gone can finding one after the second press show that another
    // was dropped.
    player.WaitFor("the stone to go back to its pool", [] { return !Stage::FindObject("Workshop stone"); });
    player.TapButton("Drop a stone");
    game.Run(0.7f);
    EXPECT_TRUE(Stage::FindObject("Workshop stone"));
}

TEST_F(Workshop, TheBoyThrowsAtTheNearestGrownUpAndThenAtTheGirl) {
    const Stage::Vec3 thrower = game.Find("/Stones/Thrower").GetTransform().Position();
    // Where the last stone thrown has come to rest, across the room from the boy.
    const auto thrown = [&] {
        Stage::Ref<Stage::Object> stone;
        // A stone counts only when it is active and more than 2 units to the right of the boy, so
        // one that has barely left him is not taken.
        player.WaitFor("a thrown stone", [&] {
            stone = Stage::FindObject("/Stone");
            return stone && stone->IsActive() && stone->GetTransform().Position().x > thrower.x + 2;
        });
        // Below a speed of 0.1 it counts as lying still, and its place can be compared.
        player.WaitFor("the stone to land",
                       [&] { return Stage::Length(stone->GetComponent<Stage::RigidBody>()->Velocity()) < 0.1f; });
        return stone->GetTransform().Position() - thrower;
    };

    player.WalkTo(Stage::Vec3(-42, 0, -7));
    player.TapButton("At a grown-up");
    const Stage::Vec3 atTheBaker = thrown();
    player.TakePicture("stones");
    // The result is relative to the boy, so the sign of z tells the target: the baker's side is
    // positive, the girl's negative.
    EXPECT_GT(atTheBaker.z, 0.5f);
    // Otherwise the next call of `thrown` could find this stone, already at rest, and return its
    // place again.
    player.WaitFor("the stone to go back to its pool", [] { return !Stage::FindObject("/Stone"); });

    player.TapButton("At a child");
    EXPECT_LT(thrown().z, -0.5f);
}

TEST_F(Workshop, TheClerksBeadsObeyTheirRulesAndHisLedgerKeepsAName) {
    player.WalkTo(Stage::Vec3(28, 0, 0.5));
    ReadOnUntil(player, "my box holds 5");
    player.TakePicture("ledger");
    ReadOnUntil(player, "you may ask no more of beads");
    ReadOnUntil(player, "I am reading the ledger");
    // Kept from before the choices appear, to check below that the arrow is hidden then.
    const Stage::Object& arrow = game.Find("/Rezazid Eruraz Objects/Buttons/Force Button");
    // The first press shows the whole line, the second goes on.
    for (int press = 0; press < 3 && !player.Reads("Will you sign?"); ++press) {
        player.Tap("/Rezazid Eruraz Objects/Buttons/Force Button");
        player.RunUntil([&] { return player.Reads("Will you sign?"); }, 1.5f);
    }
    player.WaitForText("Will you sign?", 1);
    // While there are choices to make, the arrow that goes on must be out of the way.
    EXPECT_FALSE(arrow.IsActive());
    ReadOnUntil(player, "Goodbye.");
    const std::vector<std::string_view> choices{"Sign the ledger.", "Tear out my page.", "How many names?", "Goodbye."};
    // The question can be read before all its buttons are there, so this waits for the four
    // together.
    player.WaitFor("four choices",
                   [&] { return std::ranges::all_of(choices, [&](auto c) { return player.SeesButton(c); }); });
    // Each choice is said aloud before the clerk asks again.
    const auto choose = [&](std::string_view choice) {
        Choose(player, choice);
        ReadOnUntil(player, "Will you sign?");
    };
    choose("Sign the ledger.");
    // Signed twice on purpose: the ledger must count 2 entries, and tearing out the page must then
    // take both, leaving "Not one".
    choose("Sign the ledger.");
    Choose(player, "How many names?");
    ReadOnUntil(player, "Yours, 2 times over");
    ReadOnUntil(player, "Will you sign?");
    choose("Tear out my page.");
    Choose(player, "How many names?");
    ReadOnUntil(player, "Not one");
    ReadOnUntil(player, "Will you sign?");
    Choose(player, "Goodbye.");
}

TEST_F(Workshop, TheToolkitsTabsWork) {
    OpenTab("List");
    const auto& names = game.Find<Helper::UI::List>("Window/Names");
    // Selects the name that the next button removes: 7 names become 6, and the refill brings back
    // the seventh.
    player.TapButton("Tuck");
    player.TakePicture("list");
    player.TapButton("Remove");
    EXPECT_EQ(names.items().size(), 6);
    player.TapButton("Refill");
    EXPECT_EQ(names.items().size(), 7);

    OpenTab("Form");
    player.TapButton("By post");
    game.Run(0.5f);
    player.Tap("Rows/Name/Box");
    // The name has a letter outside ASCII, so the box has to take more than plain letters.
    player.hand.Type("Zoé");
    player.Tap("Rows/Page/Box");
    // The x breaks the rule of one or two digits and brings up its message. The backspace leaves
    // "1", which the form accepts.
    player.hand.Type("1x");
    player.WaitForText("One or two digits");
    player.TakePicture("form");
    player.hand.TapKey(Stage::Key::Backspace);
    player.TapButton("Send");
    player.TapButton("Yes");
    // An empty box shows that the form was sent after the question was confirmed.
    EXPECT_EQ(game.Find<Stage::InputField>("Rows/Name/Box").Content(), "");

    OpenTab("Controls");
    player.TakePicture("controls");
    // A key of the gamepad, not a tap, puts out the flame; the count shown must follow the object.
    player.hand.TapKey(Stage::Key::PadEast);
    EXPECT_FALSE(game.Find("Content/Lantern/Flame").IsActive());
    EXPECT_TRUE(player.Reads("Flames: 0"));

    OpenTab("Motion");
    player.WaitForText("glimmers");
    player.TakePicture("motion");

    OpenTab("Actions");
    player.TakePicture("actions");
    // Comes last because it leaves the workshop for the title.
    player.TapButton("Restart the game");
    player.WaitFor("the title", [&] { return player.Reads("New game"); });
}

TEST_F(Workshop, TheMenuActionsDoWhatTheirButtonsSay) {
    const auto& sdk = Stage::Phone::Get().Desktop<Stage::DesktopPublisherSdk>();
    const auto& achievements = Stage::Phone::Get().Desktop<Stage::DesktopAchievements>();
    // Counts the calls that the desktop service has recorded, so the checks below compare totals:
    // 1 after the two tabs were opened, 2 after the button.
    const auto adverts = [&] { return std::ranges::count(sdk.Calls(), "ShowInterstitial()"); };
    const auto blackness = [] { return Helper::Utilities::PlaneFader::instance()->progress(); };
    OpenTab("Form");
    OpenTab("Actions");
    EXPECT_EQ(adverts(), 1);
    player.TapButton("Ask for an advert");
    EXPECT_EQ(adverts(), 2);

    player.TapButton("Achievements");
    player.WaitFor("the achievements", [&] { return std::ranges::count(achievements.Calls(), "ShowScreen()") == 1; });

    // The file has to exist first, or its absence after the button would show nothing.
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "workshop.bytes"));
    player.TapButton("Forget the form");
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "workshop.bytes"));

    player.TapButton("Fade to black");
    // The blackness is 0 before the fade as well, so the black must be seen before the wait for
    // the light means anything.
    player.WaitFor("the black", [&] { return blackness() > 0.99f; });
    player.WaitFor("the light", [&] { return blackness() == 0; });

    const Stage::Ref<Stage::Scene> before = Stage::Scenes::Find("Workshop");
    player.TapButton("Reload the scene");
    // Both are needed: the old scene has to be gone and the fade fully over before he is sent
    // walking.
    player.WaitFor("the reload", [&] { return !before && blackness() == 0; });
    player.WaitForScene("Workshop");
    // Shows that the workshop still obeys after the reload.
    player.WalkTo({-12, 0, -6});
}

}  // namespace
}  // namespace Testing
