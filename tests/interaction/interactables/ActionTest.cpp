/*
 * Tests the conditions and reactions of an interactable, for the most part by running them through
 * Act in a loaded scene. A test writes them inline as YAML, takes the action, and lets time pass
 * where a reaction is delayed before it reads the result. Results land in scene objects, in global
 * variables, or in the shared emotion and fiction collections, which the tests reach through
 * instance() once the scene is open.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/machines/Globals.h"
#include "engine/ui/Text.h"
#include "interaction/InteractionStage.h"
#include "interaction/interactables/ConditionCollection.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "world/states/StateCollections.h"

namespace {

using namespace Wendrake;
using Stage::NameHash;

class Actions : public Testing::InteractionStage {
protected:
    void OpenWithReactions(std::string_view reactions, std::string_view others = "") {
        // The others have to start at column 0, since Open takes its indentation from the first
        // dash, which is the one here.
        Open(fmt::format("- {{name: It, template: Story/Interactable, with: {{reactions: [{}]}}}}\n{}", reactions,
                         others));
    }
};

TEST_F(Actions, ConditionsDecideWhetherOneIsOffered) {
    // Each pair holds a collection's fields and whether it passes for a player with a lantern and
    // Joy at 30. Joy passes against 29 but not 30, so the default comparison is strictly greater.
    // Envy, which the test does not set, fails LessThan 30 in one condition and passes LessThan 0
    // in the other, so neither treats it as a plain 0.
    const std::pair<std::string_view, bool> cases[] = {
        {"items: []", true},
        {"inverse: true", false},
        // The second has no target, and would throw if it were asked.
        {"inverse: true, items: [GlobalTagCondition: !hash Unset, HasChildrenCondition: {}]", true},
        {"items: [GlobalTagCondition: !hash Met]", true},
        {"items: [GlobalTagCondition: {tagHash: !hash Met, isActive: false}]", false},
        {"items: [EmotionCondition: {hash: !hash Joy, value: 29}]", true},
        {"items: [EmotionCondition: {hash: !hash Joy, value: 30}]", false},
        {"items: [EmotionCondition: {hash: !hash Envy, comparator: LessThan, value: 30}]", false},
        {"items: [InteractorStateCondition: {hash: !hash Envy, comparator: LessThan, value: 0}]", true},
        {"items: [InteractorItemStateCondition: !hash Lit]", true},
        {"items: [InteractorItemStateCondition: !hash Out]", false},
        {"items: [InteractorPropertiesCondition: 3]", true},
        {"items: [InteractorPropertiesCondition: 6]", false},
        {"items: [HasChildrenCondition: /Player]", true},
        {"items: [HasChildrenCondition: .]", false},
        {"items: [AnimatorStateCondition: {animator: /Player, stateHashes: [!hash Sit, !hash Locomotion]}]", true},
        {"items: [AnimatorStateCondition: {animator: /Player, layer: 1, stateHashes: [!hash Locomotion]}]", false},
    };
    std::string objects;
    for (const auto& [fields, holds] : cases)
        objects += fmt::format("- components: [ConditionCollection: {{{}}}]\n", fields);
    Open(objects, true);
    EmotionCollection::instance()->SetStateValue(NameHash("Joy"), 30);
    RezazidEruraz::Engine::FictionGlobalObjects::instance()->AddTag(NameHash("Met"));

    // The collections have to come back in the order of loading, since the index pairs each with
    // its case.
    for (int index = 0; const auto& action : Stage::FindComponents<ConditionCollection>()) {
        const auto& [fields, holds] = cases[index++];
        action->Init();
        EXPECT_EQ(action->Check(Pell()), holds) << fields;
    }
}

TEST_F(Actions, CanBeLimitedToANumberOfRuns) {
    Open(R"(
        - name: It
          template: Story/Interactable
          with: {conditions: [ExecutionNumberCondition: {collection: ., symbol: 3, value: 1}]})");
    // The condition reads the count of its own collection. Runs at counts 0 and 1 pass; the third
    // and fourth tries are refused and do not raise the count, so it ends at 2.
    for (int tries = 0; tries < 4; ++tries) Act("It");
    EXPECT_EQ(game.Find<ConditionCollection>("It").execution(), 2);
}

TEST_F(Actions, DelayedReactionsFollowTheImmediateOnesInTheOrderOfTheirDelays) {
    // The delays are listed from the longest to none, so the order of the list cannot explain the
    // order of the events.
    OpenWithReactions(R"(
          SetActiveReaction: {targets: [/Late], value: false, destroy: true, delay: 2},
          SetActiveReaction: {targets: [/Soon], value: false, delay: 1},
          SetActiveReaction: {targets: [/Next], value: false},
          MoveObjectReaction: {objectToMove: /Next, targetTransform: /Soon})",
                      "- name: Late\n- {name: Soon, position: [1, 2, 3]}\n- name: Next");
    const Stage::Ref late = &game.Find("Late");
    Act("It");
    // The move is done within Act although it is last in the list, while SetActiveReaction waits
    // for a later frame even without a delay.
    EXPECT_EQ(game.Find("Next").GetTransform().Position(), Stage::Vec3(1, 2, 3));
    EXPECT_TRUE(game.Find("Next").IsActive());
    game.Step(2);
    EXPECT_FALSE(game.Find("Next").IsActive());
    EXPECT_TRUE(game.Find("Soon").IsActive());
    game.Run(1.1f);
    EXPECT_FALSE(game.Find("Soon").IsActive());
    EXPECT_TRUE(late);
    game.Run(1);
    // A Ref turns null when its object is destroyed, which tells destruction from mere hiding.
    EXPECT_FALSE(late);
}

TEST_F(Actions, ChangeGlobalVariablesByTheirKind) {
    OpenWithReactions(R"(
          LoomworkGlobalVariableReaction: {variableName: Count, op: 2, intValue: 3, floatValue: 9},
          LoomworkGlobalVariableReaction: {variableName: Count, op: 7, intValue: 3},
          LoomworkGlobalVariableReaction: {variableName: Level, op: 1, intValue: 3, floatValue: 0.25},
          LoomworkGlobalVariableReaction: {variableName: Open, op: 2, boolValue: true},
          LoomworkGlobalVariableReaction: {variableName: Word, stringValue: new},
          LoomworkGlobalVariableReaction: {variableName: Missing, intValue: 1})",
                      "- components: [StateMachine: {globals: {Count: 5, Level: 0.5, Open: false, Word: old}}]");
    Act("It");
    EXPECT_EQ(Stage::Globals::Get<int>("Count"), 2);
    EXPECT_EQ(Stage::Globals::Get<float>("Level"), 0.75f);
    EXPECT_TRUE(Stage::Globals::Get<bool>("Open"));
    EXPECT_EQ(Stage::Globals::Get<std::string>("Word"), "new");
    // The variable's type picks the operand: Count is 5 less the intValue 3, with floatValue 9
    // ignored, and Level is 0.5 plus the floatValue 0.25, with intValue 3 ignored. A name that no
    // variable has does not create one.
    EXPECT_FALSE(Stage::Globals::Find("Missing"));
}

TEST_F(Actions, ReachEmotionsTheStoryAndTheMessageLine) {
    // The quotes keep YAML from reading the minus as a list item and the asterisk as an alias.
    OpenWithReactions(R"(
          EmotionReaction: {emotionHash: !hash Joy, op: +, value: 40, duration: 0},
          EmotionReaction: {emotionHash: !hash Joy, op: "-", value: 10, duration: 1},
          EmotionReaction: {emotionHash: !hash Joy, op: "*", value: 2, duration: 0},
          FictionGlobalTagReaction: !hash Met,
          FictionGlobalCounterReaction: {counterHash: !hash Gifts, operatorToUse: +, value: 2},
          FictionGlobalCounterReaction: {counterHash: !hash Gifts, operatorToUse: ÷, value: 2},
          FictionGlobalCounterReaction: {counterHash: !hash Gifts, activate: false},
          TextReaction: !hash Lantern,
          SetCheckpointIDReaction: 1)");
    Act("It");
    Act("It");
    game.Run(1.1f);
    // Each run adds 40 at once and takes off 10 over a second, so two runs give 60. The
    // multiplying entry leaves no trace in that sum.
    EXPECT_FLOAT_EQ(EmotionCollection::instance()->GetStateValue(NameHash("Joy")), 60);
    const auto globals = RezazidEruraz::Engine::FictionGlobalObjects::instance();
    EXPECT_TRUE(globals->ContainsTag(NameHash("Met")));
    // 2, halved; then plus 2, halved.
    EXPECT_EQ(globals->GetCounters().at(NameHash("Gifts")), 1);
    EXPECT_EQ(game.Find<Stage::Text>("Slip/Message").Content(), "The last lantern");
}

TEST_F(Actions, AQueueOfSlotsFadesOneAtEachRun) {
    OpenWithReactions(
        "SkeletonAlphaReaction: {skeletonRenderer: /Player, slots: [1, 2, 3], queue: true, randomize: true}");
    const auto& slots = game.Find<Stage::SkeletonRenderer>("/Player").slots;
    // Each run fades one slot that is still visible, picked at random; the fourth finds all three
    // used up and changes nothing.
    for (const int expected : {1, 2, 3, 3}) {
        Act("It");
        game.Step(2);
        EXPECT_EQ(std::ranges::count(slots, 0, [](const auto& slot) { return slot.color.a; }), expected);
    }
}

TEST_F(Actions, AGestureSlidesTheCharacterToItsTarget) {
    OpenWithReactions("InteractorAnimationReaction: {triggerHash: !hash Use, target: /Spot, normalizedEndTime: 0.5}",
                      "- {name: Spot, position: [1, 0, -1]}");
    Act("It");
    game.Run(2);
    // Spot is about 1.4 from the origin, where the player starts, so coming within 0.1 of it takes
    // a real slide.
    EXPECT_LT(Stage::Distance(PellsPlace(), Stage::Vec3(1, 0, -1)), 0.1f);
}

TEST_F(Actions, KeepTheCharacterBusyUntilItCanWalkAgain) {
    OpenWithReactions("SendMethodReaction: [{target: /Player, call: Animator.Play, with: Bow}]");
    Act("It");
    EXPECT_TRUE(Pell().isInteracting());
    // Act returns while the character is still busy. When that ends, the animator must have left
    // Bow and be back in Locomotion.
    EXPECT_TRUE(game.RunUntil([&] { return !Pell().isInteracting(); }));
    EXPECT_EQ(Pell().animator()->CurrentState().nameHash, NameHash("Locomotion"));
}

TEST_F(Actions, TheObsoletePanelReactionTellsTheAuthorSoAfterItsDelay) {
    OpenWithReactions("ShowInteractionPanelReaction: {}");
    Act("It");
    game.Run(0.9f);
    // No delay is authored, yet nothing may be reported at 0.9 seconds and exactly one error by
    // 1.1, so the default delay lies between them.
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    game.Run(0.2f);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("This script is obsolete")));
}

}  // namespace
