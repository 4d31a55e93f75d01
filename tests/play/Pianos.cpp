/*
 * Plays two kinds of piano by reading the piano's own state and acting through the player. At the
 * tree, the traveller walks to whichever key beckons; on the screen, a key is tapped when its note
 * is close to the mark. Both then wait for the piano itself to show that the tune is over.
 */
#include "Pianos.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "scenes/levels/piano/PianoTree.h"
#include "scenes/levels/piano/PianoWithGUI.h"

namespace Testing {
namespace {

using namespace Stage;

constexpr float onTheMark = 30;  // pixels
constexpr int mostSteps = 30;
constexpr int pictureAtNote = 4;

// Gives the first key whose "Next" child is active, or an empty reference while none beckons,
// which the callers use as a condition.
Ref<Transform> BeckoningKey(const Wendrake::PianoTree& piano) {
    for (Transform* key : piano.partitionHolder->Children()) {
        if (key->Find("Next")->GetObject().IsActive()) return key;
    }
    return {};
}

// Note and key are matched by exactly equal colour, so a tint on either one would end in the
// exception.
const Object& KeyOfColor(const Wendrake::PianoWithGUI& piano, const Color& color) {
    for (const Transform* key : piano.GetTransform().Find("Sheet/Keys")->Children()) {
        if (key->GetComponent<UiImage>()->color == color) return key->GetObject();
    }
    throw std::runtime_error("No key has the colour of the note");
}

}  // namespace

void PlayTreePiano(Player& player) {
    const auto& piano = player.game.Find<Wendrake::PianoTree>();
    // The bound keeps a piano that never finishes from holding the loop; the wait after it then
    // decides the outcome.
    for (int step = 0; step < mostSteps && !piano.PartitionFinished; ++step) {
        player.WaitFor("a key to beckon", [&] { return bool(BeckoningKey(piano)); });
        const Ref<Transform> key = BeckoningKey(piano);
        // The walk ends when another key beckons or none does, not when the traveller is near the
        // key.
        player.WalkTo(key->Position(), [&] { return BeckoningKey(piano) != key; });
        if (piano.currentNoteIndex == pictureAtNote) player.TakePicture("tree-piano");
    }
    player.WaitFor("the tree to be grown", [&] { return piano.PartitionFinished; });
}

void PlayScreenPiano(Player& player) {
    const auto& piano = player.game.Find<Wendrake::PianoWithGUI>();
    player.WaitFor("the piano", [&] { return piano.isVisible && piano.partitionMark->IsRunning(); });
    const auto across = [](const Ref<RectTransform>& rectangle) { return rectangle->ScreenRect().Center().x; };
    for (int index = piano.currentNoteIndex; index < std::ssize(piano.notes); ++index) {
        const Ref<RectTransform> note = piano.notes[index];
        // Only the horizontal distance counts: with the mark at 400, a note at 429 is close enough
        // and one at 430 is not.
        player.WaitFor("a note at the mark",
                       [&] { return std::abs(across(note) - across(piano.partitionMark)) < onTheMark; });
        if (index == pictureAtNote) player.TakePicture("piano");
        player.Tap(KeyOfColor(piano, note->GetComponent<UiImage>()->color).Path());
    }
    player.WaitFor("the piano to go", [&] { return !piano.isVisible; });
}

}  // namespace Testing
