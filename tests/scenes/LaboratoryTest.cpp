/*
 * Plays the puzzles of the laboratory scene: the lock with its two dials of names, the notebook in
 * which names are found, the mask to be wiped and the body to be put together. A test mostly skips
 * the story before its puzzle by sending an event such as Read, Lock, Unlocked or Clean to the
 * state machine on /Director. It then calls components directly, taps and drags with a simulated
 * hand, or walks a Player up to things. Progress is read back from the director's state, from the
 * names and from the pieces.
 */
#include <gmock/gmock.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "play/Player.h"
#include "scenes/levels/laboratory/BodyConstructor.h"
#include "scenes/levels/laboratory/LaboNamesManager.h"
#include "scenes/levels/laboratory/head_whiteLabo.h"
#include "support/Hand.h"
#include "support/Script.h"
#include "toolkit/ui/ClickableText.h"
#include "world/text/Language.h"

namespace {

using namespace Stage;
using namespace Wendrake;

struct Laboratory : testing::Test {
    Laboratory() {
        Scenes::Load("12_Labo Oswin");
        game.Run(1.5f);
    }

    StateMachine& Director() { return game.Find<StateMachine>("/Director"); }
    LaboNamesManager& Names() { return game.Find<LaboNamesManager>(); }
    // The plates hang in the order of the names, so the index is the same one that DiscoverName
    // and ToggleCrossName take.
    const Text& Plate(int index) {
        return *game.Find("/Lock/Card/Left/Names").GetTransform().Child(index).GetComponentInChildren<Text>();
    }

    // Sets both dials, tries the lock and tells whether OnSucess fired. No frame runs in between,
    // so the dials and the event must act at once.
    bool Opens(int left, int right) {
        bool opened = false;
        Names().OnSucess.Join(&Names(), [&opened] { opened = true; });
        Names().leftScrolls->ScrollTo(left);
        Names().rightScrolls->ScrollTo(right);
        Names().Tryvalidate();
        // The listener writes to a local variable, so it must be gone before this function
        // returns.
        Names().OnSucess.Clear();
        return opened;
    }

    Testing::Game game;
    Testing::Hand hand{game};
};

TEST_F(Laboratory, OnlyTheRightPairOfUsableNamesOpensTheLock) {
    // Case and surrounding spaces do not matter when a name is given as text.
    Names().DiscoverName(" SORREL ");
    // The right pair, but name 4 has not been found yet.
    EXPECT_FALSE(Opens(2, 4));
    Names().DiscoverNameXML(7005);
    Names().DiscoverName(4);
    Names().DiscoverName(0);
    // Four calls come to three names, 0, 2 and 4, since a repeat adds nothing.
    EXPECT_EQ(Names().NumberOfNameDiscovered, 3);
    // Both names are usable here, so it is the pair that is wrong.
    EXPECT_FALSE(Opens(2, 0));
    // The right pair the wrong way round, which is accepted until orderMatter is set.
    EXPECT_TRUE(Opens(4, 2));
    Names().orderMatter = true;
    EXPECT_FALSE(Opens(4, 2));
    EXPECT_TRUE(Opens(2, 4));
    // Crossing out a name takes it out of use even where the pair and its order are right.
    Names().ToggleCrossName(4);
    EXPECT_FALSE(Opens(2, 4));
}

TEST_F(Laboratory, APlateShowsANameOnlyOnceItIsFoundAndWhileItIsNotCrossedOut) {
    std::string shown;
    const auto look = [&] { shown += Plate(3).IsEnabled() ? '+' : '-'; };
    Names().ToggleCrossName(3);
    Names().ToggleCrossName(3);
    look();
    Names().ToggleCrossName(3);
    Names().DiscoverName(3);
    look();
    Names().ToggleCrossName(3);
    look();
    Names().ToggleCrossName(3);
    look();
    // Crossings count even before the name is found. After two the plate is hidden because the
    // name is unknown; the third leaves it crossed out when it is found, hence the second minus.
    // The fourth shows it and the fifth hides it again.
    EXPECT_EQ(shown, "--+-");
}

TEST_F(Laboratory, NamesKeepTheirStateThroughAChangeOfLanguage) {
    for (const int index : {1, 2, 4}) Names().DiscoverName(index);
    Names().ToggleCrossName(1);
    Language::SetLanguage(2);

    EXPECT_EQ(Plate(2).Content(), "索蕾尔");
    // Name 0 was never found, 1 is crossed out and 2 is usable.
    EXPECT_THAT((std::array{Plate(0).IsEnabled(), Plate(1).IsEnabled(), Plate(2).IsEnabled()}),
                testing::ElementsAre(false, false, true));
    Names().OnlookDoor();
    // The dials stand on usable names: 0 and 3 are unfound and 1 is crossed out, which leaves 2
    // and 4.
    EXPECT_EQ(Names().leftScrolls->SelectedIndex(), 2);
    EXPECT_EQ(Names().rightScrolls->SelectedIndex(), 4);
    EXPECT_TRUE(Opens(2, 4));
}

TEST_F(Laboratory, ANameIsFoundOnBothLinesWhereItWrapsAndTheLastOneEndsTheSign) {
    Language::SetLanguage(2);
    // Finds every name but 0, so that the tap on the word has the last one to give.
    for (int index = 1; index < 6; ++index) Names().DiscoverName(index);
    Director().SendEvent("Read");
    // Narrow enough to break the word over two lines, which then has one rectangle for each.
    game.Find<RectTransform>("First/Alder").SetWidth(170);
    game.Run(0.5f);

    const auto& word = game.Find<Helper::UI::ClickableText>("First/Alder/Word");
    ASSERT_EQ(word.Rects().size(), 2);
    // Beside the word's part on the first line. A single box drawn round both parts could take
    // this tap for a hit.
    hand.Tap(word.Rects().front().Center() - Vec2(80, 0));
    EXPECT_FALSE(Names().AreAllNamesDiscovered());
    hand.Tap(word.Rects().back().Center());
    game.Step();
    EXPECT_TRUE(Names().AreAllNamesDiscovered());
    EXPECT_FALSE(game.Find<Interactable>("/Lectern/Read").ParticleShow);
}

TEST_F(Laboratory, ADialGoesRoundByDragAndByTap) {
    Director().SendEvent("Lock");
    game.Step(2);
    const InfiniteScroll& dial = *Names().leftScrolls;
    const Vec2 middle = Testing::Hand::ScreenPointOf(dial.GetObject());
    hand.Drag(middle + Vec2(0, 90), middle - Vec2(0, 90));
    game.Run(1);
    EXPECT_EQ(dial.SelectedIndex(), 4);
    // The dial must have settled with the chosen plate on its middle, not just have picked the
    // index.
    EXPECT_NEAR(Testing::Hand::ScreenPointOf(Plate(4).GetObject()).y, middle.y, 0.5f);
    // Each tap off the middle moves the dial one name on: from 4 to 5, the last, and then round to
    // 0.
    for (const int expected : {5, 0}) {
        hand.Tap(middle - Vec2(0, 80));
        game.Run(1);
        EXPECT_EQ(dial.SelectedIndex(), expected);
    }
}

TEST_F(Laboratory, TheMaskIsCleanOnceLessThanAQuarterOfItsDustIsLeft) {
    Director().SendEvent("Unlocked");
    game.Step(2);
    // Fifteen puffs leave too much dust and the sixteenth crosses the limit. The state changes
    // within that call, without a step.
    for (int puff = 0; puff < 15; ++puff) game.Find<head_whiteLabo>().RevealFogEvent();
    EXPECT_EQ(Director().ActiveStateName(), "Wiping");
    game.Find<head_whiteLabo>().RevealFogEvent();
    EXPECT_EQ(Director().ActiveStateName(), "Shining");
}

TEST_F(Laboratory, TheBodyIsBuiltFromTheLegsUp) {
    auto& body = game.Find<BodyConstructor>();
    // Nothing has been put in the hand yet, so this must end in an error and not a crash.
    body.PlaceHeldObject();
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::StartsWith("Please add a 'BodyPart' component")));
    Director().SendEvent("Clean");
    game.Step();

    std::map<std::string, Ref<Item>> pieces;
    for (const Ref<Item>& item : game.Find("/Pieces").GetComponentsInChildren<Item>()) pieces[item->Name()] = item;

    // The order carries the rules. The head is refused without a body, the body is refused while
    // there is one leg, and a wing is refused before the body. Once both legs and the body are on,
    // the head and both wings fit.
    const std::pair<std::string, bool> attempts[] = {{"Head", false}, {"Leg", true},       {"Body", false},
                                                     {"Wing", false}, {"Other leg", true}, {"Body", true},
                                                     {"Head", true},  {"Wing", true},      {"Other wing", true}};
    for (const auto& [piece, fits] : attempts) {
        EXPECT_EQ(Director().ActiveStateName(), "Building");
        Item& item = *pieces.at(piece);
        body.playerInventory->Switch(&item);
        EXPECT_EQ(body.IsHeldItemValid(), fits) << piece;
        body.PlaceHeldObject();
        // A piece that fits disappears from the world; a refused one stays as it was.
        EXPECT_EQ(item.GetObject().IsActive(), !fits) << piece;
        // Empties the hand, so that the next Switch starts without a refused piece in it.
        body.playerInventory->Remove();
    }
    EXPECT_EQ(Director().ActiveStateName(), "Done");
    EXPECT_TRUE(body.RightArmShadow->IsEnabled() && body.RightArmShadow->sprite == body.RightArm->sprite);
}

// Long enough for any message to have gone.
constexpr float messageTime = 8;

TEST_F(Laboratory, FastenIsOfferedOnlyForAPieceThatCanGoOnNow) {
    Testing::Player player(game);
    Director().SendEvent("Clean");
    player.WaitForText("both legs first");
    const Object& fasten = game.Find("/Frame/Fasten");
    Inventory& inventory = game.Find<Inventory>("/Player");
    Item& leg = game.Find<Item>("/Pieces/Leg");

    // The pieces are held but never fastened, so the body is still refused after the leg was
    // offered.
    for (const auto& [piece, fits] : {std::pair("Head", false), {"Leg", true}, {"Body", false}}) {
        inventory.Switch(&game.Find<Item>(std::string("/Pieces/") + piece));
        game.Run(0.5f);
        EXPECT_EQ(fasten.IsActive(), fits) << piece;
        EXPECT_EQ(player.Reads("Not that one yet"), !fits) << piece;
        // Lets the message fade; otherwise the one about the head would still be read while the
        // leg is held.
        game.Run(messageTime);
    }
    inventory.Switch(&leg);
    player.WalkTo({11, 0, -2.6f});
    player.TapButton("Fasten it on");
    EXPECT_TRUE(game.RunUntil([&] { return game.Find<BodyConstructor>().hasLeftLeg(); }));
    EXPECT_FALSE(fasten.IsActive());
}

TEST_F(Laboratory, TheLocksRiddleIsToldOnceTheNotebookHasGivenUpEveryName) {
    Testing::Player player(game);
    // The first round finds names 0 to 4 and leaves one hidden; the second finds all six. Finding
    // the same names again does no harm.
    for (int found = 5; found <= 6; ++found) {
        Director().SendEvent("Read");
        game.Run(0.5f);
        for (int index = 0; index < found; ++index) Names().DiscoverName(index);
        player.Tap("/Notebook/Pages/Close");
        game.Run(1);
        EXPECT_EQ(player.Reads("still hide in the notebook"), found < 6);
        EXPECT_EQ(player.Reads("Give their names to the locked door"), found == 6);
        game.Run(messageTime);
    }
}

// So that the frame's own button does not cover the piece's.
Vec3 BesideAwayFromTheFrame(const Item& piece) {
    constexpr float aside = 0.6f;
    const Vec3 lying = piece.GetTransform().Position();
    const Vec3 frame = FindObject("/Frame")->GetTransform().Position();
    // Height is left out of the direction, so the spot lies level with the piece. With the frame
    // at x 10 and a piece at x 13, it is x 13.6.
    return lying + Normalized((lying - frame) * Vec3(1, 0, 1)) * aside;
}

constexpr float farthestLook = 50;

// Walks up to the piece and takes it by its button. Answers the one that was in hand and is let go for it, if any.
Ref<Item> TakeInExchange(Testing::Player& player, const Item& piece) {
    const auto& inventory = player.game.Find<Inventory>("/Player");
    player.WalkTo(*Navigation::SamplePosition(BesideAwayFromTheFrame(piece), farthestLook));
    // Another piece close by may be the one whose button is on top.
    const Ref<Item> held = inventory.GetItem();
    player.TapButton("Take");
    // Waits for a change of hand and not for this very piece, since a neighbour's button may have
    // been the one tapped.
    player.WaitFor("a piece in hand", [&] { return inventory.GetItem() != held; });
    return held;
}

// Each piece is taken in exchange for the one in hand, which is let go where the new one is held.
TEST_F(Laboratory, PiecesSwappedOverAndOverStayWithinReachOfWhereTheyAreTaken) {
    constexpr int swaps = 24;
    Testing::Player player(game);
    Director().SendEvent("Clean");
    player.WaitForText("both legs first");
    const std::vector<Ref<Item>> pieces = game.Find("/Pieces").GetComponentsInChildren<Item>();

    // Goes round the pieces again and again; with six of them, each is walked up to four times.
    for (int swap = 0; swap < swaps; ++swap) TakeInExchange(player, *pieces[swap % pieces.size()]);
    game.Run(2);

    const auto& inventory = game.Find<Inventory>("/Player");
    for (const Ref<Item>& piece : pieces) {
        // The piece in hand is not lying anywhere.
        if (inventory.GetItem() == piece) continue;
        const Vec3 lying = piece->GetTransform().Position();
        const auto ground = Navigation::SamplePosition(lying, farthestLook);
        ASSERT_TRUE(ground) << piece->Name();
        const float reach = piece->interactable->GetComponent<SphereCollider>()->Radius();
        // Heights are zeroed, so this is the distance over the floor from the piece to the nearest
        // walkable point. It must be less than the radius of the piece's interaction sphere for
        // the player to get at it.
        EXPECT_LT(Distance(*ground * Vec3(1, 0, 1), lying * Vec3(1, 0, 1)), reach)
            << piece->Name() << " lies at " << lying.x << ", " << lying.z;
        // A piece that has come to rest is kinematic, so none may still be falling or sliding.
        EXPECT_TRUE(piece->rigidbody->IsKinematic()) << piece->Name();
    }
}

// Both are at the hand at the moment of the exchange: were they to meet, the one let go would be thrown out of it.
TEST_F(Laboratory, APieceLetGoForAnotherDropsFromTheHandNoFasterThanItFalls) {
    constexpr int swaps = 7;          // the first takes a piece with none in hand, so each is let go once
    constexpr float gravity = 9.81f;  // m/s², the world's
    constexpr float settling = 2;     // seconds, more than an item takes to come to rest
    Testing::Player player(game);
    Director().SendEvent("Clean");
    player.WaitForText("both legs first");
    const std::vector<Ref<Item>> pieces = game.Find("/Pieces").GetComponentsInChildren<Item>();

    for (int swap = 0; swap < swaps; ++swap) {
        const Ref<Item> letGo = TakeInExchange(player, *pieces[swap % pieces.size()]);
        // The first piece is taken with an empty hand, so nothing is let go.
        if (!letGo) continue;
        const Vec3 hand = letGo->GetTransform().Position();
        const float fall = hand.y - Navigation::SamplePosition(hand, farthestLook)->y;
        float fastest = 0;
        // The condition doubles as a probe: whenever it is asked it notes the speed, and it ends
        // the run once the piece is at rest.
        game.RunUntil(
            [&] {
                fastest = std::max(fastest, Length(letGo->rigidbody->Velocity()));
                return letGo->rigidbody->IsKinematic();
            },
            settling);
        // A body falling freely from height h lands at the root of 2gh; from 1.2 m that is about
        // 4.85 m/s. A push from the other piece would add to this and go over the limit.
        ASSERT_LE(fastest, std::sqrt(2 * gravity * fall))
            << letGo->Name() << " let go at " << hand.x << ", " << hand.y << ", " << hand.z;
    }
}

}  // namespace
