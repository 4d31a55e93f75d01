/*
 * Plays the laboratory page: names are touched in a notebook, two rows are set on the dials of a
 * lock, a mask is rubbed clean, and pieces are fastened to a frame. Checkpoint 1 skips the
 * notebook and the lock, and checkpoint 2 the mask as well. The fastening runs at every
 * checkpoint, because pieces that are already on are passed over.
 */
#include <gtest/gtest.h>

#include "Legs.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/RectTransform.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "scenes/levels/laboratory/BodyConstructor.h"
#include "toolkit/ui/ClickableText.h"

namespace Testing {
namespace {

constexpr const char* notebook = "/Notebook/Pages/";
constexpr int notebookPages = 3;

// Taps the last of the word's rectangles, and expects that touch to disable the word at once.
void TouchName(Player& player, const std::string& entry) {
    const auto& word = player.game.Find<Helper::UI::ClickableText>(notebook + ("Pages/" + entry) + "/Word");
    ASSERT_FALSE(word.Rects().empty()) << entry;
    player.hand.Tap(word.Rects().back().Center());
    EXPECT_FALSE(word.IsEnabled()) << entry;
}

void ReadTheNotebook(Player& player) {
    // Either card may still be open at this point, and is closed before the walk begins.
    if (Stage::FindObject("/Lock")) player.Tap("/Lock/Card/Close");
    if (Stage::FindObject("/Notebook/Pages")) player.Tap(notebook + std::string("Close"));
    player.WalkTo({-6, 0, -2.5f});
    player.TapButton("Read");
    player.WaitForText("glimmering name");
    player.game.Run(1);
    // Turns back to the first page from wherever the notebook opens: with 3 pages, 2 swipes are
    // enough.
    for (int page = 1; page < notebookPages; ++page) {
        player.Swipe({0.3f, 0.3f}, {0.7f, 0.3f});
        player.game.Run(1);
    }
    TouchName(player, "First/Alder");
    player.TakePicture("notebook");
    TouchName(player, "First/Bryony");

    player.Swipe({0.7f, 0.3f}, {0.3f, 0.3f});
    player.game.Run(1);
    TouchName(player, "Second/Sorrel");
    TouchName(player, "Second/Fenn");

    // The page before was turned by a swipe, so both ways of turning get used.
    player.Tap(notebook + std::string("Next"));
    player.game.Run(1);
    TouchName(player, "Third/Maud");
    TouchName(player, "Third/Tansy");
    player.Tap(notebook + std::string("Close"));
}

// Drags one way while the selected row is below the wanted one and the other way when it is above,
// reading the dial again after each drag. It stops after 8 drags even if the row was not reached.
void TurnDial(Player& player, std::string_view path, int name) {
    constexpr int mostTurns = 8;
    const auto& dial = player.game.Find<Stage::InfiniteScroll>(path);
    const Stage::Rect window = player.game.Find<Stage::RectTransform>(path).ScreenRect();
    // A drag starts at the window's centre, so it ends at 0.85 or 0.15 of the height, still inside
    // the window.
    const Stage::Vec2 row(0, window.height * 0.35f);
    for (int turned = 0; turned < mostTurns && dial.SelectedIndex() != name; ++turned) {
        player.hand.Drag(window.Center(), window.Center() + (dial.SelectedIndex() < name ? row : -row));
        player.game.Run(0.3f);
    }
}

void OpenTheLock(Player& player) {
    constexpr int sorrel = 2, maud = 4;  // their rows
    player.WalkTo({1.5f, 0, 0});
    player.TapButton("Open");
    player.WaitForText("Turn the dials");
    player.game.Run(1);
    // Tried first with the dials untouched, to see the lock refuse.
    player.TapButton("Turn the key");
    player.WaitForText("will not turn");
    player.TakePicture("lock");
    TurnDial(player, "/Lock/Card/Left", sorrel);
    TurnDial(player, "/Lock/Card/Right", maud);
    player.TapButton("Turn the key");
}

void WipeTheMask(Player& player) {
    player.WaitForText("Rub it clean");
    player.game.Run(2);
    // Strokes run across at 0.25, 0.33, 0.41 and so on to 0.81, eight at most, and stop early once
    // the dust is gone.
    for (float y = 0.25f; y < 0.85f && player.game.Find("/Mask/Face/Dust").IsActive(); y += 0.08f) {
        player.Swipe({0.35f, y}, {0.65f, y}, 0.4f);
        // Only the stroke at 0.41 falls in this range, so one picture is taken, with the mask
        // partly wiped.
        if (y > 0.4f && y < 0.45f) player.TakePicture("mask");
    }
}

// Wherever it lies by now; empty once it is on the frame.
Stage::Ref<Stage::Object> FindPiece(const std::string& name) {
    for (const auto& piece : Stage::FindComponents<Wendrake::BodyPart>()) {
        if (piece->GetObject().Name() == name) return &piece->GetObject();
    }
    return {};
}

void Fasten(Player& player, const std::string& name) {
    const Stage::Ref<Stage::Object> piece = FindPiece(name);
    // An empty result means the piece is already on the frame.
    if (!piece) return;
    const auto isHeld = [&] {
        const auto item = player.game.Find<Wendrake::Inventory>("/Player").GetItem();
        // Compares the objects themselves, so another item with the same name would not count.
        return item && &item->GetObject() == &*piece;
    };
    if (!isHeld()) {
        player.WalkTo(piece->GetTransform().Position());
        player.TapButton("Take");
        player.WaitFor(name, isHeld);
    }
    player.WalkTo({11, 0, -2.6f});
    player.TapButton("Fasten it on");
    player.game.Run(1.2f);
}

}  // namespace

void PlayLaboratory(Player& player) {
    if (player.Checkpoint() < 1) {
        player.WaitForText("finish the Wendrake");
        player.TakePicture("arrival");
        ReadTheNotebook(player);
        OpenTheLock(player);
    }
    if (player.Checkpoint() < 2) WipeTheMask(player);

    player.WaitForText("both legs first");
    Fasten(player, "Leg");
    player.TakePicture("pieces");
    // The page asks for both legs first, so the second leg must lead this list.
    for (const char* piece : {"Other leg", "Body", "Wing", "Other wing", "Head"}) Fasten(player, piece);
    player.WaitForText("It lives");
    player.TakePicture("wendrake");
    player.LeaveByTheArch();
}

}  // namespace Testing
