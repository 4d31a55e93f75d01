/*
 * Plays out how the action buttons of interactable objects come up, work and go away, by simulated
 * taps on buttons and ground. A test opens a small scene written as text, taps or alters its
 * objects, then reads what the screen offers through Labels() and how often an action ran through
 * Runs(). Where a walk has to finish, the test runs game time before it looks; where an effect
 * must be immediate, it checks straight after the call. Forced walks are followed through
 * HasControl(), which tells whether the player's controller is enabled.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "interaction/InteractionStage.h"
#include "interaction/interactables/ConditionCollection.h"
#include "interaction/interactables/GetNearInteractables.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/InteractableFeedback.h"
#include "interaction/interactables/panels/InteractionPanel.h"
#include "interaction/interactables/panels/InteractionPanels.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "world/states/StateCollections.h"
#include "world/text/Language.h"

namespace {

using namespace Wendrake;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Panels : public Testing::InteractionStage {
protected:
    int Runs(std::string_view path) const { return game.Find<ConditionCollection>(path).execution(); }
    // The value goes into the shared EmotionCollection under the same hash that a scene's
    // EmotionCondition compares, so a test can flip a condition without playing an action.
    void SetJoy(float value) const { EmotionCollection::instance()->SetStateValue(Stage::NameHash("Joy"), value); }
    bool HasControl() const { return Pell().controller->IsEnabled(); }
};

// The bell stands 6 from the origin and its range is 7, so USE can be pressed straight after
// opening while there is still a walk to make. With forceMove that walk takes control from the
// player until it ends or is replaced.
constexpr std::string_view farBell = R"(
    - name: Bell
      template: Story/Interactable
      position: [6, 0, 0]
      with: {range: 7}
      components: [ConditionCollection: {forceMove: true}])";

TEST_F(Panels, ComeUpNearAnObjectAndGoWhenItIsLeft) {
    Open("- {name: Bell, template: Story/Interactable, position: [7, 0, 0]}");
    EXPECT_THAT(Labels(), IsEmpty());
    // The bell is at 7, out of reach from the start. At 5 the distance is 2 and the label shows;
    // at -2 it is 9 and the label goes.
    TapGround({5, 0, 0});
    game.Run(2);
    EXPECT_THAT(Labels(), ElementsAre("USE"));

    TapGround({-2, 0, 0});
    game.Run(2);
    EXPECT_THAT(Labels(), IsEmpty());

    Language::SetLanguage("French");
    TapGround({5, 0, 0});
    game.Run(2);
    EXPECT_THAT(Labels(), ElementsAre("UTILISER"));
    // The object was approached twice, yet one panel exists, so a second showing must not leave a
    // further panel behind.
    EXPECT_EQ(Stage::FindComponents<InteractionPanel>().size(), 1u);
}

TEST_F(Panels, ActOnceWithinReachAndReturnAtTheNextPress) {
    Open("- {name: Bell, template: Story/Interactable, position: [1.5, 0, 0]}");
    ASSERT_THAT(Labels(), ElementsAre("USE"));
    // The screen point is worked out before the first tap, so the second lands on the same spot
    // although the button has gone by then. Looking it up again could miss what is being tested:
    // two quick taps run the action once.
    const Stage::Vec2 button = Testing::Hand::ScreenPointOf(game.Find("Text 1/Paper"));
    hand.Tap(button);
    hand.Tap(button);
    EXPECT_EQ(Runs("Bell"), 1);
    EXPECT_THAT(Labels(), IsEmpty());

    // No time is run between this press and the check, so the label has to return with the press
    // itself, not at the end of the walk.
    TapGround({1, 0, -1});
    EXPECT_THAT(Labels(), ElementsAre("USE"));
}

TEST_F(Panels, WalkToAFarObjectUnlessTheGroundIsTappedOnTheWay) {
    Open("- {name: Bell, template: Story/Interactable, position: [6, 0, 0], with: {range: 9}}");
    TapButton("USE");
    // An ordinary walk gives way to a tap on the ground, and the pending action is dropped with
    // it: four seconds later the count is still 0.
    TapGround({0, 0, -2});
    game.Run(4);
    EXPECT_EQ(Runs("Bell"), 0);

    TapButton("USE");
    ASSERT_TRUE(game.RunUntil([&] { return Runs("Bell") == 1; }));
    // 0.9 * 1.7 is 1.53, so Pell must stop between 1.33 and 1.73 from the bell, short of its
    // centre.
    EXPECT_NEAR(Stage::Distance(PellsPlace(), Stage::Vec3(6, 0, 0)), 0.9f * 1.7f, 0.2f);
}

TEST_F(Panels, AForcedWalkCannotBeSteered) {
    Open(farBell);
    TapButton("USE");
    // This tap leads away from the bell. The action can run only if the tap is ignored, and
    // control must be back once it has run.
    TapGround({-4, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return Runs("Bell") == 1; }));
    EXPECT_TRUE(HasControl());
}

TEST_F(Panels, AForcedWalkThatIsReplacedGivesControlBack) {
    Open(farBell);
    TapButton("USE");
    ASSERT_FALSE(HasControl());
    // The destination is set on the motor directly, since taps do nothing while the controller is
    // disabled. Control has to return at once, before time passes, and the bell's action must not
    // run afterwards.
    Pell().motor()->SetDestination(Stage::Vec3(-3, 0, 0));
    EXPECT_TRUE(HasControl());
    game.Run(3);
    EXPECT_EQ(Runs("Bell"), 0);
}

TEST_F(Panels, AnArrivalAtSomethingThatIsGoneOnlyGivesControlBack) {
    Open(farBell);
    TapButton("USE");
    // The bell goes while the walk is under way. There is no action left to run, but the arrival
    // still has to enable the controller, or the player would stay locked.
    Stage::Destroy(Stage::Ref(&game.Find("Bell")));
    EXPECT_TRUE(game.RunUntil([&] { return HasControl(); }));
}

TEST_F(Panels, ButtonsKeepTheirActionAndFollowItsConditions) {
    Open(R"(
        - name: Bell
          template: Story/Interactable
          position: [1, 0, 0]
          with: {conditions: [EmotionCondition: {hash: !hash Joy, comparator: LessThan, value: 50}]}
          components: [Interactable: {conditionCollections: [., Never, Look]}]
          children:
            - {name: Never, template: Story/Action, components: [ConditionCollection: {inverse: true}]}
            - {name: Look, template: Story/Action, with: {label: 4003, icon: Art/Interface/icon-look}})");
    EXPECT_THAT(Labels(), ElementsAre("USE", "LOOK"));
    EXPECT_TRUE(game.Find("Picture 2").IsActive());
    EXPECT_FALSE(game.Find<Stage::ParticleSystem>("Bell/Sparkle").IsPlaying());

    // The comparison is strict: at 50 the condition "less than 50" fails and USE goes, at 49 it
    // holds and USE returns to its place before LOOK.
    SetJoy(50);
    EXPECT_THAT(Labels(), ElementsAre("LOOK"));
    SetJoy(49);
    EXPECT_THAT(Labels(), ElementsAre("USE", "LOOK"));

    // The row has shrunk and grown again by now. LOOK must still run Look's own collection and
    // leave Bell's count at 0.
    TapButton("LOOK");
    EXPECT_EQ(Runs("Bell/Look"), 1);
    EXPECT_EQ(Runs("Bell"), 0);
}

TEST_F(Panels, TwoPlainActionsStandSideBySide) {
    Open(R"(
        - name: Bell
          template: Story/Interactable
          position: [1, 0, 0]
          components: [Interactable: {conditionCollections: [., Look]}]
          children: [{name: Look, template: Story/Action, with: {label: 4003}}])");
    EXPECT_THAT(Labels(), ElementsAre("USE", "LOOK"));
    EXPECT_TRUE(game.Find("Pair/Right").IsActive());
    TapButton("LOOK");
    EXPECT_EQ(Runs("Bell/Look"), 1);
    game.Run(1);
    EXPECT_FALSE(game.Find<InteractionPanel>().IsInUse());
}

TEST_F(Panels, ActionsBeyondTheLastButtonAreLeftOut) {
    // The dot names the object's own collection, so four actions are asked for. Three get a button
    // and the fourth is reported in a warning.
    Open(R"(
        - template: Story/Interactable
          components: [Interactable: {conditionCollections: [., ., ., .]}])");
    EXPECT_EQ(Labels().size(), 3u);
    EXPECT_THAT(game.TakeWarnings(), testing::Contains(HasSubstr("More actions")));
}

TEST_F(Panels, GoWithAnObjectThatIsSwitchedOffOrDestroyed) {
    Open(R"(
        - {name: A, template: Story/Interactable}
        - {name: B, template: Story/Interactable}
        - {name: C, template: Story/Interactable})");
    ASSERT_EQ(Labels().size(), 3u);
    // The sparkle is seen playing first, so that finding it stopped at the end means something.
    EXPECT_TRUE(game.Find<Stage::ParticleSystem>("B/Sparkle").IsPlaying());

    // Three ways for an object to go: switched off whole, with its collider alone switched off,
    // and destroyed. All of them must leave both the labels and the player's list of near objects.
    game.Find("A").SetActive(false);
    game.Find<Stage::Collider>("B").SetEnabled(false);
    Stage::Destroy(Stage::Ref(&game.Find("C")));
    game.Run(0.5f);
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_THAT(GetNearInteractables::currentPlayer()->nearInteractables(), IsEmpty());
    EXPECT_FALSE(game.Find<Stage::ParticleSystem>("B/Sparkle").IsPlaying());
}

// The panel lingers until the list is next cleaned, and a tap in that time must not act on what is gone.
TEST_F(Panels, ATapOnTheLingeringPanelOfAnObjectSwitchedOffDoesNothing) {
    Open("- {name: Bell, template: Story/Interactable, position: [1.5, 0, 0]}");
    ASSERT_THAT(Labels(), ElementsAre("USE"));
    game.Find("Bell").SetActive(false);
    hand.Tap(game.Find("Text 1/Paper"));
    EXPECT_EQ(Runs("Bell"), 0);
}

TEST_F(Panels, StayHiddenUntilAllAreShownAgain) {
    Open("- {template: Story/Interactable, position: [2, 0, 0]}");
    InteractionPanels::instance()->HideAll(true, true);
    // A press on the ground brings labels back after an action, but it must not undo HideAll; that
    // takes ShowAll.
    TapGround({1, 0, -1});
    EXPECT_THAT(Labels(), IsEmpty());
    InteractionPanels::instance()->ShowAll();
    EXPECT_THAT(Labels(), ElementsAre("USE"));
}

// Writes a plus for each Apply and a minus for each UnApply, so one string shows both their number
// and their order.
class Highlight : public InteractableFeedback {
public:
    std::string log;

private:
    void Apply() override { log += '+'; }
    void UnApply() override { log += '-'; }
};

TEST_F(Panels, FeedbackLastsWhileSelectedOrHovered) {
    game.Register<Highlight>();
    Open("- {name: Bell, template: Story/Interactable, components: [Highlight]}");
    game.Step(3);
    Highlight& highlight = game.Find<Highlight>();
    // Selection and hover are two reasons for one highlight. With both present Apply has run once,
    // and dropping the selection alone must not undo it; the minus comes when the pointer leaves
    // too.
    highlight.OnPointerEnter({});
    game.Find<Interactable>("Bell").Deselect();
    EXPECT_EQ(highlight.log, "+");
    highlight.OnPointerExit({});
    EXPECT_EQ(highlight.log, "+-");
}

}  // namespace
