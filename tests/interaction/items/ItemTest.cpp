/*
 * Follows items through being taken, changed, held, swapped, put down and thrown. Some tests go by
 * touch, through the labels, while others call the inventory, a reaction or the item itself to
 * reach cases that touch would make slow or awkward. After each change they compare the parts that
 * must agree: what Pell holds, which bone or object is the item's parent, which child is shown,
 * and whether the item can be used again.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interaction/InteractionStage.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "interaction/player/PlayerController.h"

namespace {

using namespace Wendrake;
using Stage::HumanBone;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Items : public Testing::InteractionStage {
protected:
    Stage::Ref<Item> ItemAt(std::string_view path) const { return &game.Find<Item>(path); }
    Stage::Ref<Stage::Transform> Bone(HumanBone bone) const { return Pell().animator()->Bone(bone); }
    void TapPell() { hand.Tap(Bone(HumanBone::Neck)->GetObject()); }
    // Empty while it is off the screen.
    std::string Banner() const {
        // The slip counts as shown when its anchored position is below 0. The text is read in that
        // case alone, as it may still hold the last name when the slip has gone.
        const bool isIn = game.Find<Stage::RectTransform>("Banner/Slip").AnchoredPosition().y < 0;
        return isIn ? game.Find<Stage::Text>("Slip/Name").Content() : "";
    }
};

// A state names the child to show and the hash of the name for the banner. Cold carries one
// action, Use, whose reaction moves the item to Lit, so the Lit child starts out inactive.
constexpr std::string_view candle = R"(
    - name: Candle
      template: Items/Item
      position: [2.5, 0.35, 0]
      with:
        states:
          - name: Cold
            m_itemHash: !hash Take
            m_gameObject: Cold
            m_actions:
              - hash: !hash Use
                reactionCollection: {ReactionCollection: {items: [InteractorItemStateReaction: !hash Lit]}}
          - {name: Lit, m_itemHash: !hash Lantern, m_gameObject: Lit}
      children: [{name: Cold}, {name: Lit, active: false}])";

TEST_F(Items, OneIsTakenChangedAndPutDownByTouch) {
    Open(candle);
    // Until this is called, a tap on Pell does not offer to put the item down.
    Pell().controller->ForceKeepItem(false);
    const Stage::Ref<Item> item = ItemAt("Candle");
    TapButton("TAKE");
    ASSERT_TRUE(game.RunUntil([&] { return Pell().HeldItem() == item; }));
    // A held item hangs from the hand bone and moves to the IgnorePlayer layer.
    EXPECT_EQ(item->GetTransform().Parent(), Bone(HumanBone::RightHand));
    EXPECT_EQ(item->GetObject().GetLayer().Name(), "IgnorePlayer");
    game.Run(1);
    EXPECT_EQ(Banner(), "Take");
    game.Run(3);
    EXPECT_EQ(Banner(), "");

    // Two taps in a row must leave the panel open with its two buttons, neither closed nor
    // doubled.
    TapPell();
    TapPell();
    EXPECT_THAT(Labels(), ElementsAre("Use", "Put down"));
    TapButton("Use");
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_EQ(Banner(), "The last lantern");
    EXPECT_TRUE(game.Find("Candle/Lit").IsActive());
    EXPECT_FALSE(game.Find("Candle/Cold").IsActive());

    TapPell();
    TapButton("Put down");
    // Putting down is a fall, so it needs time. By 1.6 seconds the candle must rest at its old
    // height of 0.35, be kinematic again and offer TAKE as it did at the start.
    game.Run(1.6f);
    EXPECT_FALSE(Pell().HeldItem());
    EXPECT_NEAR(item->GetTransform().Position().y, 0.35f, 0.05f);
    EXPECT_EQ(item->GetObject().GetLayer().index, 2);
    EXPECT_TRUE(item->rigidbody->IsKinematic());
    EXPECT_THAT(Labels(), ElementsAre("TAKE"));
}

TEST_F(Items, TheHeldItemsPanelClosesAtATouchOfTheGroundAndOthersStay) {
    Open("- {template: Story/Interactable, position: [-3, 0, 0]}", true);
    // The first tap on Pell adds nothing, because the held item must still be kept. After
    // ForceKeepItem(false) the same tap adds "Put down".
    TapPell();
    EXPECT_THAT(Labels(), ElementsAre("USE"));
    Pell().controller->ForceKeepItem(false);
    TapPell();
    EXPECT_THAT(Labels(), ElementsAre("USE", "Put down"));
    // A touch of the ground closes the held item's panel, but the panel of the object nearby has
    // to stay.
    TapGround({-2, 0, -1});
    EXPECT_THAT(Labels(), ElementsAre("USE"));
}

TEST_F(Items, TakingAnotherLetsGoOfTheFirstBeforehand) {
    // Opened with true, Pell already holds the Lantern.
    Open(candle, true);
    EXPECT_EQ(Banner(), "");
    Inventory& inventory = *Pell().inventory();
    std::string log;
    inventory.onAddItem.Join(&inventory, [&](Stage::Ref<Item> item) { log += "+" + item->Name(); });
    inventory.onRemoveItem.Join(&inventory, [&](Stage::Ref<Item> item) { log += "-" + item->Name(); });

    // Four calls that must change nothing: adding with a full hand, switching to what is already
    // held, removing what is not held, and removing at index 1 when one item is there. The empty
    // log shows that no event was sent.
    inventory.Add(ItemAt("Candle"));
    inventory.Switch(ItemAt("Lantern"));
    inventory.Remove(ItemAt("Candle"));
    inventory.RemoveAt(1);
    EXPECT_EQ(log, "");
    inventory.Switch(ItemAt("Candle"));
    // The removal has to be heard before the addition, so that listeners do not meet two held
    // items at once.
    EXPECT_EQ(log, "-Lantern+Candle");

    // Taken again while it still falls, it must not come to offer itself from the hand.
    inventory.Switch(ItemAt("Lantern"));
    game.Run(2);
    EXPECT_FALSE(ItemAt("Lantern")->interactable->IsUsable());
}

TEST_F(Items, APileIsTakenFromTheTopAndSetInItsPlace) {
    Open(R"(
        - {name: Pile, children: [{name: Stone, template: Items/Item, active: false}]}
        - name: Take
          template: Story/Interactable
          with: {reactions: [InteractorPickUpReaction: {multipleObjects: true, parent: /Pile}]}
        - name: Wall
          template: Story/Interactable
          position: [4, 2, 0]
          with:
            reactions:
              - InteractorDropReaction:
                  {specificLocation: true, location: ., deactivateItemCollider: true, SetChildOfLocation: true})");
    // The order covers the empty cases as well. The first /Wall has nothing to drop, /Take then
    // lifts the Stone from the pile, the second /Wall sets it down, and the last /Take finds the
    // pile empty, so Pell ends with nothing.
    for (const std::string_view action : {"/Wall", "/Take", "/Wall", "/Take"}) {
        Act(action);
        game.Run(1);
    }
    EXPECT_FALSE(Pell().HeldItem());
    // The path shows that the Stone became a child of Wall, and its position is exactly that of
    // Wall. It cannot be used there, as the reaction switches its collider off.
    EXPECT_EQ(game.Find("/Wall/Stone").GetTransform().Position(), Stage::Vec3(4, 2, 0));
    EXPECT_FALSE(ItemAt("Stone")->interactable->IsUsable());
}

TEST_F(Items, AReactionChangesTheStateOfOneThatNobodyHolds) {
    Open(std::string(candle) + R"(
    - name: Match
      template: Story/Interactable
      position: [-2, 0, 0]
      with: {reactions: [ItemStateReaction: {item: /Candle, stateHash: !hash Lit}]})");
    // This reaction names its item by path, unlike the candle's own Use, so it has to work with
    // empty hands.
    Act("Match");
    game.Run(1);
    EXPECT_FALSE(Pell().HeldItem());
    EXPECT_TRUE(game.Find("Candle/Lit").IsActive());
    EXPECT_FALSE(game.Find("Candle/Cold").IsActive());
}

TEST_F(Items, BothHandsHoldTheHandlesWhicheverWayTheCharacterFaced) {
    Open(R"(
        - name: Pot
          template: Items/Item
          with: {twoHands: true}
          children:
            - {name: LeftHandle, position: [0.35, 0, 0]}
            - {name: RightHandle, position: [0.05, 0, 0]})");
    // Pell takes the pot after a walk to the left and is checked after one to the right. An offset
    // that depended on the facing at the time of taking would show up here.
    TapGround({-3, 0, 0});
    game.Run(2);
    const Stage::Ref<Item> pot = ItemAt("Pot");
    Pell().inventory()->Add(pot);
    TapGround({3, 0, 0});
    game.Run(1);
    EXPECT_EQ(pot->GetTransform().Parent(), Bone(HumanBone::Neck));
    // The handles are 0.3 apart, from 0.05 to 0.35, so a tolerance of 0.05 also catches hands that
    // are swapped.
    EXPECT_LT(Stage::Distance(Bone(HumanBone::LeftHand)->Position(), pot->leftHandle->Position()), 0.05f);
    EXPECT_LT(Stage::Distance(Bone(HumanBone::RightHand)->Position(), pot->rightHandle->Position()), 0.05f);
}

TEST_F(Items, ATwoHandedItemWithoutHandlesIsHeldInOneHand) {
    Open("- {name: Pot, template: Items/Item, with: {twoHands: true}}");
    // The missing handles are reported on opening. The item stays usable and falls back to the
    // right hand.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Missing handles transforms on Pot")));
    Pell().inventory()->Add(ItemAt("Pot"));
    game.Step(2);
    EXPECT_EQ(ItemAt("Pot")->GetTransform().Parent(), Bone(HumanBone::RightHand));
}

TEST_F(Items, OneThatFallsOffTheWorldIsCaughtAndComesToRest) {
    Open(
        "- {name: Stone, template: Items/Item, position: [500, 1, 0], components: [Item: {unparentInteractable: "
        "true}]}");
    const Stage::Ref<Item> stone = ItemAt("Stone");
    // Picked and thrown without the inventory, far off the ground at x 500. While picked, the
    // interactable is a child of the stone, so that it moves along.
    stone->Pick();
    EXPECT_EQ(stone->interactable->GetTransform().Parent().Get(), &stone->GetTransform());
    stone->Throw({2, 0, 0});
    game.Run(1.6f);
    EXPECT_TRUE(stone->rigidbody->IsKinematic());
    EXPECT_GT(stone->GetTransform().Position().x, 501);
    // The stone starts at height 1 with no ground below, so a height above -0.5 after 1.6 seconds
    // means that the fall was caught. It must then be usable, with its interactable free of a
    // parent again.
    EXPECT_GT(stone->GetTransform().Position().y, -0.5f);
    EXPECT_TRUE(stone->interactable->IsUsable());
    EXPECT_FALSE(stone->interactable->GetTransform().Parent());
}

}  // namespace
