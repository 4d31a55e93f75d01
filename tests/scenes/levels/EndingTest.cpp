/*
 * Runs the ending's two sequences, the removal of the levels and their return, against a fixed
 * timetable. The fixture builds a scene with a text, a cloud of pictures and two animators, and
 * writes down the component's four events in the order they arrive. Tests move to absolute times
 * and compare the listing, the pictures, the animator triggers and the events so far. Two of them
 * start from the same scene but enter the component at different steps.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "scenes/levels/End_QuennaGlitch.h"
#include "support/Game.h"

namespace Wendrake {
namespace {

using testing::ElementsAre;
using Step = End_QuennaGlitch::Step;

class EndingTest : public testing::Test {
protected:
    EndingTest() {
        game.Load(R"(
            - template: Persistent/Texts
            - name: Figure
              components:
                - Animator: {controller: {parameters: {Stand up: trigger, LookAround: trigger}, states: {Still: {}}}}
            - name: Ending
              components:
                - Canvas: {}
                - Animator:
                    controller:
                      parameters: {Activate: trigger}
                      states: {Idle: {}, Return: {clip: {length: 8}}}
                - End_QuennaGlitch:
                    displayText: Listing
                    displayImage: Cloud/Picture
                    playerAnimator: /Figure
                    imageOffsetRandom: [100, 200, -50, 50]
                    levels:
                      - {name: A, images: &pictures [Art/Interface/square]}
                      - {name: B}
                      - {name: C, images: *pictures}
                      - {name: D, images: *pictures}
                      - {name: E, images: *pictures}
              children:
                - {name: Listing, components: [Text]}
                - {name: Cloud, children: [{name: Picture, active: false, components: [UiImage]}]})");
        ending = &game.Find<End_QuennaGlitch>();
        Record(ending->OnSlow, "slow");
        Record(ending->OnEndUnistall, "gone");
        Record(ending->OnMiddleReinstall, "half");
        Record(ending->OnEndReinstall, "back");
    }

    // The name is kept as a bare pointer until the event fires, so it has to outlive the game; the
    // string literals passed above do.
    void Record(Stage::SceneEvent& event, const char* name) {
        event.Join(ending, [this, name] { events.emplace_back(name); });
    }
    // Takes a time on the game's clock, not a duration, so successive calls in a test must name
    // later and later times.
    void RunTo(float time) { game.Run(time - static_cast<float>(Stage::Time::Now())); }
    std::string Listing() const { return ending->displayText->Content(); }
    // The inactive Picture in the cloud is not among the results, which is why the list can be
    // empty while that object still exists.
    std::vector<Stage::Ref<Stage::UiImage>> Pictures() const {
        return ending->GetComponentsInChildren<Stage::UiImage>();
    }

    Testing::Game game;
    End_QuennaGlitch* ending = nullptr;
    std::vector<std::string> events;
};

TEST_F(EndingTest, LevelsAreCountedOffWithABacklogAndTheirMilestones) {
    ending->LaunchDesinstallation();
    // A level takes five seconds, so 4.9 is still in A, which has a picture, and 9.9 is still in
    // B, which has none.
    RunTo(4.9f);
    EXPECT_THAT(Pictures().size(), testing::AllOf(testing::Gt(0), testing::Lt(12)));
    RunTo(9.9f);
    EXPECT_TRUE(Pictures().empty()) << "the second level has none";
    EXPECT_FALSE(ending->playerAnimator->Bool("Stand up"));

    // D began at 15 seconds, and 2.02 of its 5 seconds are 40 percent. Three finished levels stay
    // listed above the current one, with the mark "|" at the end.
    RunTo(17.02f);
    EXPECT_EQ(
        Listing(),
        "Putting away pages \"A\" — folded\nPutting away pages \"B\" — folded\nPutting away pages \"C\" — folded\n"
        "Putting away pages \"D\" 40%\n|");
    // The figure's controller has no transition that could use up a trigger, so a trigger once set
    // can still be read here.
    EXPECT_TRUE(ending->playerAnimator->Bool("Stand up"));

    RunTo(20.5f);
    EXPECT_THAT(events, ElementsAre("slow"));
    EXPECT_FALSE(ending->playerAnimator->Bool("LookAround"));
    RunTo(21.2f);
    EXPECT_TRUE(ending->playerAnimator->Bool("LookAround"));

    // All five levels are done by 25 seconds. Of the finished ones only the last three remain, so
    // A and B have dropped out.
    RunTo(30.7f);
    EXPECT_EQ(
        Listing(),
        "Putting away pages \"C\" — folded\nPutting away pages \"D\" — folded\nPutting away pages \"E\" — folded\n");
    EXPECT_THAT(events, ElementsAre("slow", "gone"));

    const std::string frozen = Listing();
    ending->SetStep(Step::Disabled);
    RunTo(31.2f);
    EXPECT_EQ(Listing(), frozen);
}

TEST_F(EndingTest, TheReinstallFollowsTheAnimationUnderASwellingCloud) {
    // One level with a picture is enough, since the percentage comes from the animation and not
    // from the number of levels.
    ending->levels.resize(1);
    // The clip lasts 8 seconds and drives the progress, so it has to be playing before the step
    // begins.
    ending->animator->Play("Return");
    ending->SetStep(Step::Reinstall);
    game.Step();
    ASSERT_EQ(Pictures().size(), 1);
    const Stage::Ref<Stage::UiImage> first = Pictures().front();
    const float startX = first->GetTransform().LocalPosition().x;

    // 2.5 of 8 seconds are 31 percent. The pattern wants something other than a digit before the
    // 3, so that 131 would not pass.
    RunTo(2.5f);
    EXPECT_THAT(Listing(), testing::ContainsRegex("^Unfolding.*[^0-9]3[01]%"));
    EXPECT_NEAR(first->color.a, 1, 0.02f);
    EXPECT_NEAR(first->GetTransform().LocalScale().x, 1, 0.02f);
    // The picture drifts towards the centre by exponential decay, at 0.2 per second: after 2.5
    // seconds about 0.61 of the distance is left, so 150 would become 91.
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, startX * std::exp(-0.5f), 1);
    // The swelling shows in the number: some 23 pictures after 2.5 seconds, where the removal had
    // fewer than 12 after 4.9.
    EXPECT_NEAR(Pictures().size(), 23, 3);

    RunTo(9.2f);
    // The reference turns false once its picture has been destroyed.
    EXPECT_FALSE(first);
    EXPECT_THAT(events, ElementsAre("half", "back"));
    EXPECT_EQ(Listing(), "|");
}

}  // namespace
}  // namespace Wendrake
