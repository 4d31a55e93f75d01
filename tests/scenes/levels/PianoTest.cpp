/*
 * Plays the game's pianos by key number, on foot and by touch, and counts wrong notes and finished
 * tunes. The loader puts one piano on a page with the player, the camera and the sound, and joins
 * the two events to counters. For the piano on screen a second helper writes a tune of three notes
 * and opens it. Tests then press keys and let time pass, and check the current note, the counters
 * and where the notes lie relative to the mark.
 */
#include <gmock/gmock.h>

#include "engine/machines/StateMachine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "interaction/player/PlayerController.h"
#include "play/Pianos.h"
#include "scenes/levels/piano/PianoTree.h"
#include "scenes/levels/piano/PianoWithGUI.h"
#include "support/Ear.h"

namespace Wendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The order is that of the pianos' key numbers, from 0 to 5, and the names convert to int when a
// key is pressed.
enum Key { orange, yellow, red, green, blue, cyan };

// Ends with a line break, since the loader adds the piano as one more entry of this list.
constexpr std::string_view page = R"(
- {template: Persistent/SceneController}
- template: Persistent/Sound
  children: [{name: Manager, components: [AudioManager: {sceneController: /SceneController}]}]
- {template: Story/Camera}
- {name: Page, children: [{name: Aim, children: [{name: Ahead}]}]}
- {template: Story/Ground}
- {template: Story/Player, position: [-8, 0, 0]}
)";

class PianoTest : public testing::Test {
protected:
    // The events are joined after the first frame, so the counters take in only what happens from
    // then on.
    template <class Piano>
    Piano& Load(std::string_view entry) {
        game.Load(fmt::format("{}- {}", page, entry));
        game.Step();
        auto& piano = game.Find<Piano>();
        piano.onFailNote.Join(&piano, [this] { ++fails; });
        piano.onPartitionFinished.Join(&piano, [this] { ++finishes; });
        return piano;
    }

    // Red, green and blue, a second apart: 100 units each, with a mark 40 wide.
    PianoWithGUI& Show(std::string_view fields, std::string_view secondNote = "") {
        auto& piano = Load<PianoWithGUI>(fmt::format(
            R"({{template: Pianos/Screen, children: [{{name: Sheet/Stave/Mark, components: [RectTransform: {{size: [40, 9]}}]}}],
                 with: {{tune: {{notes: [{{note: Red, spaceToNextNote_ms: 1000}}, {{note: Green, spaceToNextNote_ms: 1000, {}}}, Blue]}}}},
                 components: [PianoWithGUI: {{NotesEcart: [100, 20], {}}}]}})",
            secondNote, fields));
        // The second that follows gives the piano time to open before a test plays it.
        piano.SetPianoVisibility(true);
        game.Run(1);
        return piano;
    }

    // Negative once the note has passed the mark. The mark is 40 wide, so a note lies within it
    // from -20 to 20.
    static float FromMark(const PianoWithGUI& piano, const Stage::Component& note) {
        return note.GetTransform().Position().x - piano.partitionMark->GetTransform().Position().x;
    }

    Testing::Game game;
    int fails = 0;
    int finishes = 0;
};

TEST_F(PianoTest, ASelfPacedTuneWaitsStartsOverAtAWrongKeyAndEndsOnce) {
    PianoWithGUI& piano = Show("");
    EXPECT_FALSE(PlayerController::currentPlayer()->canMove());
    EXPECT_NEAR(FromMark(piano, *piano.notes[0]), 0, 0.01f);

    piano.PressPianoKey(red);
    game.Run(5);
    // The sheet runs on until the next note is at the far edge of the mark, half its width beyond
    // the centre, and waits there however long it takes.
    EXPECT_NEAR(FromMark(piano, *piano.notes[1]), -20, 0.01f);
    piano.PressPianoKey(blue);
    EXPECT_EQ(piano.currentNoteIndex, 0);

    // The tune is complete at blue. The two keys after it must neither count as a failure nor
    // start another round.
    for (const Key key : {red, green, blue, red, cyan}) piano.PressPianoKey(key);
    game.Run(2);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(PlayerController::currentPlayer()->canMove());

    // Opening the piano again makes the same tune playable from its first note.
    piano.TogglePianoVisibility();
    piano.PressPianoKey(red);
    EXPECT_EQ(piano.currentNoteIndex, 1);
}

TEST_F(PianoTest, ATimedNoteMustBePlayedWithinTheMarkAndMaySetTheTempo) {
    PianoWithGUI& piano = Show("pianoType: Timed", "NewSpeed_bpm: 120");
    piano.PressPianoKey(red);
    // After 0.7 seconds the sheet has moved 70 of the 100 units, so green is still 30 away and
    // outside the 20 that count.
    game.Run(0.7f);
    piano.PressPianoKey(green);
    EXPECT_EQ(fails, 1) << "too early";

    game.Run(1);
    piano.PressPianoKey(red);
    game.Run(1);
    piano.PressPianoKey(green);
    // Green carries the new tempo of 120, twice the original 60, so the 100 units to blue take
    // half a second.
    game.Run(0.5f);
    EXPECT_NEAR(FromMark(piano, *piano.notes[2]), 0, 2);
    EXPECT_EQ(fails, 1);

    // At 200 units a second, 0.2 seconds carry blue 40 past the centre, beyond the edge at 20. The
    // miss also puts the tempo back to 60.
    game.Run(0.2f);
    EXPECT_EQ(fails, 2) << "missed";
    EXPECT_EQ(piano.currentNoteIndex, 0);
    EXPECT_EQ(piano.modifiedPartitionSpeed, 60);
}

TEST_F(PianoTest, MissedNotesCanBeSkippedToTheEnd) {
    Show("pianoType: Timed, resetOnFail: false").PressPianoKey(red);
    // Green is due after one second and blue after two, so both have gone by unplayed: two
    // failures, and the tune still ends once.
    game.Run(3);
    EXPECT_EQ(fails, 2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PianoTest, ALongPauseStartsOverOrSkipsOneNoteAndIsNoFailure) {
    PianoWithGUI& piano = Show("timeBeweenTaps: 2");
    // The first round resets to note 0, so the second starts from the beginning as well. There red
    // leads to note 1 and the pause skips just that one, to note 2.
    for (const auto& [resets, noteAfterwards] : {std::pair(true, 0), std::pair(false, 2)}) {
        piano.resetOnFail = resets;
        piano.PressPianoKey(red);
        game.Run(1.9f);
        EXPECT_EQ(piano.currentNoteIndex, 1);
        // Together with the 1.9 seconds before, this goes beyond the allowed pause of 2.
        game.Run(0.5f);
        EXPECT_EQ(piano.currentNoteIndex, noteAfterwards);
    }
    EXPECT_EQ(fails, 0);
}

TEST_F(PianoTest, ALoopGoesRoundWithoutAVisibleJump) {
    PianoWithGUI& piano = Show("loop: true, loopEcart: 70");
    piano.PressPianoKey(red);
    piano.PressPianoKey(green);
    game.Run(3);
    // Both places are read before the last key, because pressing it moves the sheet back at once.
    const float played = FromMark(piano, *piano.notes[2]);
    const float coming = FromMark(piano, piano.partitionHolder->Find("Notes After")->Child(0));

    piano.PressPianoKey(blue);
    // Copies of the tune lie before and after it. When the sheet jumps back, the copy of blue
    // takes the place where blue was, and the real first note the place of its copy, so the
    // picture stays the same.
    EXPECT_NEAR(FromMark(piano, piano.partitionHolder->Find("Notes Before")->Child(2)), played, 0.01f);
    EXPECT_NEAR(FromMark(piano, *piano.notes[0]), coming, 0.01f);
    EXPECT_EQ(piano.currentNoteIndex, 0);
    EXPECT_EQ(finishes, 0);
}

TEST_F(PianoTest, MarksShowARandomisedTune) {
    auto& piano = Load<PianoWithGUI>("{template: Pianos/Screen}");
    // A copy is needed: a reference would show the new notes after the shuffle.
    const std::vector<PianoNote> written = piano.partitions[0]->notes;
    piano.RandomisePartition();
    const std::vector<PianoNote>& dealt = piano.partitions[0]->notes;
    EXPECT_FALSE(std::ranges::equal(written, dealt, {}, &PianoNote::note, &PianoNote::note));
    // One mark to a note means that none of the old tune's marks are left over; it also has to
    // hold before the loop below matches them by index.
    ASSERT_EQ(piano.partitionHolder->ChildCount(), std::ssize(dealt));
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        EXPECT_EQ(piano.notes[i]->GetComponent<Stage::UiImage>()->color, dealt[i].GetNoteColor());
    }
}

TEST_F(PianoTest, AnyNumberButTheRightKeyIsAWrongKey) {
    PianoWithGUI& piano = Show("");
    for (const int key : {-1, 6, 99, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(key);
        // The right first key gives the tune some progress, which the wrong number then has to
        // undo.
        piano.PressPianoKey(red);
        piano.PressPianoKey(key);
        EXPECT_EQ(piano.currentNoteIndex, 0);
        EXPECT_FALSE(piano.playing);
    }
    EXPECT_EQ(fails, 4);
}

// The tree sounds a wrong key as itself, and has no sound beyond the sixth.
TEST_F(PianoTest, TheTreeRefusesAKeyThatItCannotSound) {
    auto& piano = Load<PianoTree>("{template: Pianos/Tree, position: [0, 0, -4.4]}");
    piano.PressPianoKey(red);
    piano.PressPianoKey(6);
    piano.PressPianoKey(-1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("no key 6"), HasSubstr("no key -1")));
    piano.PressPianoKey(yellow);
    EXPECT_EQ(piano.currentNoteIndex, 0);
    // One failure for three presses after the start: the refused numbers raise an error but do not
    // count as wrong notes, while yellow does.
    EXPECT_EQ(fails, 1);
}

TEST_F(PianoTest, APartitionOutOfRangeChangesNothing) {
    PianoWithGUI& piano = Show("");
    piano.PressPianoKey(red);
    // The tune is the only partition, at index 0, so 1 is just past the end.
    piano.currentPartitionIndex = 1;
    EXPECT_THROW(piano.PressPianoKey(green), std::out_of_range);
    EXPECT_THROW(piano.SetPianoVisibility(true), std::out_of_range);
    // An ordinary frame has to get by with the bad index too, without throwing and without losing
    // the progress.
    game.Step();
    EXPECT_EQ(piano.currentNoteIndex, 1);
    EXPECT_EQ(fails, 0);
}

TEST_F(PianoTest, WithoutNotesTheKeysJustSound) {
    Testing::Ear ear(game);
    // The tones are written before the scene is loaded, because the scene refers to them by name.
    ear.WriteTone("low", 1, 300);
    ear.WriteTone("high", 1, 600);
    auto& piano = Load<PianoWithGUI>(
        "{template: Pianos/Screen, with: {tune: {}}, components: [PianoWithGUI: {defaultNotesSounds: [low, high]}]}");
    // Key 1 plays the second of the two sounds. Red is key 2 and has none, so it reports an error.
    piano.PressPianoKey(yellow);
    EXPECT_NEAR(ear.Sample().Frequency(), 600, 20);
    piano.PressPianoKey(red);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("no key 2")));
    EXPECT_EQ(fails + finishes + piano.currentNoteIndex, 0);
}

TEST_F(PianoTest, ADemonstrationKeepsTheProgressAndTheGrowthEvenWhenAskedForTwice) {
    auto& piano = Load<PianoTree>("{template: Pianos/Tree, position: [0, 0, -4.4]}");
    piano.PressPianoKey(red);
    piano.PressPianoKey(green);
    piano.TreeDemo();
    game.Run(1);
    // The second request comes while the first demonstration is still running.
    piano.TreeDemo();
    game.Run(3.5f);
    EXPECT_FALSE(piano.canInteract);
    // While the demonstration plays, the tree keeps the growth earned by the two notes.
    EXPECT_FLOAT_EQ(piano.progress, 0.25f);

    game.Run(1);
    EXPECT_EQ(piano.currentNoteIndex, 2);
    EXPECT_EQ(fails, 0);
    // A wrong key shows that the keys respond again, and that a failure takes the growth away.
    piano.PressPianoKey(orange);
    game.Run(1);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(piano.progress, 0);
}

TEST_F(PianoTest, TheTreeIsPlayedOnFoot) {
    auto& piano = Load<PianoTree>("{template: Pianos/Tree, position: [0, 0, -4.4]}");
    Testing::Player player(game);
    // The demonstration is started through the piano's state machine, and not by calling TreeDemo.
    piano.GetComponent<Stage::StateMachine>()->SendEvent("Demonstrate");
    Testing::PlayTreePiano(player);
    game.Run(2);
    player.TakePicture("grown");
    EXPECT_EQ(fails, 0);
    // A crown at full size or more shows that the tune was carried through to its end.
    EXPECT_GE(piano.tree->Find("Upright/Crown")->LocalScale().x, 1);
}

TEST_F(PianoTest, TheTimedPianoIsPlayedByTouch) {
    Load<PianoWithGUI>("{template: Pianos/Timed}").SetPianoVisibility(true);
    Testing::Player player(game);
    // The notes have to be hit in time here, so no failure means that every touch fell within the
    // mark.
    Testing::PlayScreenPiano(player);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace Wendrake
