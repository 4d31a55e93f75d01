/*
 * Plays the garden page, and tests it with the steps taken out of order. The lantern is set down,
 * the head is lifted, brushed and given back, and then the lantern is taken up and its flame
 * shared. PlayGarden skips what the checkpoint already covers, while the test goes to the head
 * first and offers it back too early. Both run the same helpers, and each helper relies on what
 * the one before left in hand.
 */
#include <gtest/gtest.h>

#include "Legs.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/items/Item.h"
#include "world/states/StateCollections.h"

namespace Testing {
namespace {

constexpr Stage::Vec3 byThePedestal{-12.5f, 0, -2.5f};
constexpr Stage::Vec3 byTheKeeper{-4, 0, -2.5f};
constexpr Stage::Vec3 byTheHead{15.3f, 0, -4.4f};

float Fear() {
    return Wendrake::EmotionCollection::instance()->GetStateValue(Stage::NameHash("Fear"));
}

std::string HeldItem(Player& player) {
    const auto item = player.game.Find<Wendrake::Interactor>("/Player").HeldItem();
    return item ? item->Name() : "";
}

// Comes before both "Brush off the moss" and "Put down" are looked for, as the choices for a held
// item.
void TapPell(Player& player) {
    player.hand.Tap(player.game.Find("/Player/Figure/Hips/Spine/Neck"));
}

void PictureSoon(Player& player, std::string_view name) {
    player.game.Run(1.5f);
    player.TakePicture(name);
}

void SetTheLanternDown(Player& player) {
    player.WalkTo(byThePedestal);
    player.WaitForText("Set the lantern down on");
    PictureSoon(player, "keeper");
    player.TapButton("Set the lantern down");
    player.WaitForText("Be brave");
}

void LiftTheHead(Player& player) {
    // The hands must be empty, so the lantern has to be set down before this is called.
    EXPECT_EQ(HeldItem(player), "");
    player.WalkTo({5, 0, -3});
    player.TakePicture("darker");
    player.WalkTo(byTheHead);
    PictureSoon(player, "afraid");
    // PictureSoon has let 1.5 seconds pass at this spot. The test reads 0 here before the lantern
    // is set down.
    EXPECT_GT(Fear(), 90);
    if (Stage::FindObject("/Head")) player.WalkTo("/Head", [&] { return player.SeesButton("Lift"); });
    player.TapButton("Lift");
    player.WaitForText("brush it off");
}

void BrushTheHead(Player& player) {
    player.game.Run(1);
    TapPell(player);
    PictureSoon(player, "mossy");
    player.TapButton("Brush off the moss");
    player.WaitForText("she was smiling");
}

void MendTheKeeper(Player& player) {
    player.WalkTo(byTheKeeper);
    PictureSoon(player, "back");
    EXPECT_LT(Fear(), 10);
    player.TapButton("Give back her head");
    player.WaitForText("Take up the lantern");
}

// Expects the lantern on the pedestal at the start and leaves it in hand at the end.
void ShareTheFlame(Player& player) {
    player.WalkTo(byThePedestal);
    PictureSoon(player, "whole");
    player.TapButton("Take the lantern");
    player.WaitForText("Go to her");
    player.WalkTo(byTheKeeper);
    player.TapButton("Share the flame");
    player.WaitForText("wanted to be warm");
    PictureSoon(player, "warm");
    EXPECT_EQ(HeldItem(player), "Lantern");
}

void Begin(Player& player) {
    ASSERT_TRUE(Stage::Scenes::Load("8_Sculpture"));
    player.WaitForScene("8_Sculpture");
}

TEST(Garden, CanBeFinishedByAPlayerWhoDoesEverythingInTheWrongOrder) {
    Game game;
    Player player(game);
    Begin(player);
    player.WalkTo(byTheHead);
    EXPECT_EQ(Fear(), 0);
    player.TapButton("Look");
    player.WaitForText("Too heavy");

    player.WalkTo(byThePedestal);
    player.TapButton("Set the lantern down");
    player.WaitForText("Be brave");
    LiftTheHead(player);
    player.WalkTo(byTheKeeper);
    player.TapButton("Give back her head");
    game.Run(2);
    // The moss is still on, so the offer must come to nothing and the head stay in hand.
    EXPECT_EQ(HeldItem(player), "Head");

    TapPell(player);
    player.TapButton("Put down");
    // Putting the head down must not block the page: it can be lifted again, and the hint to brush
    // it returns.
    player.WaitForText("lift the head again");
    player.TapButton("Lift");
    player.WaitForText("brush it off");
    BrushTheHead(player);
    player.TapButton("Give back her head");
    player.WaitForText("Take up the lantern");
    ShareTheFlame(player);
}

}  // namespace

void PlayGarden(Player& player) {
    PictureSoon(player, "arrival");
    if (player.Checkpoint() < 1) SetTheLanternDown(player);
    if (player.Checkpoint() < 2) {
        LiftTheHead(player);
        BrushTheHead(player);
        MendTheKeeper(player);
    }
    ShareTheFlame(player);
    player.WalkTo(byTheHead);
    player.TakePicture("leaving");
    player.LeaveByTheArch();
}

}  // namespace Testing
