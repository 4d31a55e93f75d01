/*
 * Checks when sequences resume, what stops them and what becomes of their errors. The sequences
 * here log a mark with the frame number after their wait, so the warnings show both the order and
 * the frame in which they went on. Follow waits for the handle of another sequence, which shows
 * when that one counts as over.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace {

using namespace Stage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Runner : public Component {};

void Mark(std::string_view what) {
    Log::Warning("{} in frame {}", what, Time::FrameCount());
}

Sequence WaitThenMark(Pause pause, std::string what) {
    co_await pause;
    Mark(what);
}

Sequence Follow(SequenceHandle leader) {
    co_await leader;
    Mark("follower");
}

struct Sequences : testing::Test {
    Testing::Game game;
    Ref<Runner> runner = Object::Create("Runner")->AddComponent<Runner>();
};

TEST_F(Sequences, EachWaitEndsInItsFrame) {
    // Sixty frames make a real second, so at half speed a game second ends in frame 120.
    // Seconds(0) still waits for the next frame, and EndOfFrame resumes after it although it was
    // started first. The follower goes on in the very frame in which its leader ends.
    Time::SetScale(0.5f);
    runner->StartSequence(WaitThenMark(EndOfFrame(), "end"));
    runner->StartSequence(WaitThenMark(Seconds(0), "zero"));
    runner->StartSequence(WaitThenMark(RealSeconds(1), "real"));
    runner->StartSequence(Follow(runner->StartSequence(WaitThenMark(Seconds(1), "second"))));
    game.Run(3);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("zero in frame 1", "end in frame 1", "real in frame 60",
                                                 "second in frame 120", "follower in frame 120"));
}

TEST_F(Sequences, StopWithTheirObjectButNotWithTheirComponent) {
    const Ref<Runner> other = Object::Create("Other")->AddComponent<Runner>();
    // Stopping the leader counts as its end, so the follower goes on in frame 1 and does not wait
    // forever.
    other->StartSequence(Follow(runner->StartSequence(WaitThenMark(Seconds(1), "stopped"))));
    other->StartSequence(WaitThenMark(NextFrame(), "disabled"));
    other->SetEnabled(false);
    runner->GetObject().SetActive(false);
    EXPECT_FALSE(runner->StartSequence(WaitThenMark(NextFrame(), "refused")).IsRunning());
    // Switching the object on again does not revive the stopped sequence: "stopped" is never
    // logged.
    runner->GetObject().SetActive(true);
    game.Run(2);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("disabled in frame 1", "follower in frame 1"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(Sequences, StopWithTheObjectOfTheTransformThatRunsThem) {
    Object& bare = *Object::Create("Bare");
    bare.GetTransform().StartSequence(WaitThenMark(Seconds(1), "switched off"));
    runner->GetTransform().StartSequence(WaitThenMark(Seconds(1), "destroyed"));
    bare.SetActive(false);
    Destroy(Ref<Object>(&runner->GetObject()));
    game.Run(2);
    EXPECT_THAT(game.TakeWarnings(), IsEmpty());
}

// The sequence owns held for as long as its coroutine frame exists, so the use count tells whether
// that frame has been freed.
Sequence SwitchOffOwner(Ref<Runner> runner, [[maybe_unused]] std::shared_ptr<int> held) {
    runner->GetObject().SetActive(false);
    Mark("runs on");
    co_await WaitThenMark(NextFrame(), "never");
}

TEST_F(Sequences, OneThatStopsItselfRunsToItsNextWaitAndIsFreed) {
    const auto held = std::make_shared<int>();
    runner->StartSequence(SwitchOffOwner(runner, held));
    // No step has run yet, so the frame was freed as soon as the sequence reached its wait.
    EXPECT_EQ(held.use_count(), 1);
    game.Step(2);
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("runs on in frame 0"));
}

Sequence Stumble(bool falls) {
    // Finishing without a wait hands control straight back to the caller, within the same frame of
    // the game.
    if (!falls) co_return;
    co_await NextFrame();
    throw std::runtime_error("fell");
}

Sequence Hike() {
    // If each finished step resumed its caller by a nested call, this many would overflow the
    // stack.
    for (int step = 0; step < 200'000; ++step) co_await Stumble(false);
    co_await Stumble(true);
    Mark("never");
}

TEST_F(Sequences, StepsNeedNoStackAndTheirErrorsEndOnlyThatSequence) {
    // The error rises from Stumble through Hike and ends both before the last mark. The follower
    // is a sequence of its own and goes on in the same frame.
    runner->StartSequence(Follow(runner->StartSequence(Hike())));
    game.Step();
    EXPECT_THAT(game.TakeErrors(), ElementsAre("fell [/Runner:Runner]"));
    EXPECT_THAT(game.TakeWarnings(), ElementsAre("follower in frame 1"));
}

}  // namespace
