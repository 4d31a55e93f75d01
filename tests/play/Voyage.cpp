/*
 * Flies a dart through a page by one held finger: ahead, back for a while, then ahead to the page
 * turn. On the way it checks that the music follows the direction and that the dart is never left
 * upside down at the points it looks.
 */
#include "Voyage.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "scenes/levels/MusicVoyage.h"

namespace Testing {

void PlayVoyage(Player& player, std::string_view remark) {
    const Stage::Vec2 ahead = Stage::Vec2(0.85f, 0.8f) * Stage::Screen::Size();
    const Stage::Vec2 behind = Stage::Vec2(0.1f, 0.3f) * Stage::Screen::Size();
    const Wendrake::MusicVoyage& music = player.game.Find<Wendrake::MusicVoyage>();
    const Stage::Transform& dart = player.game.Find("Dart/Roll/Picture").GetTransform();
    // A point above the dart in its own space must also be higher in the world; if the picture
    // were turned over, it would be lower.
    const auto isUpright = [&] { return dart.PointToWorld(Stage::Axis::up).y > dart.Position().y; };
    const auto flyTo = [&](float x, std::string_view picture) {
        player.WaitFor("the dart to fly on", [&] { return dart.Position().x > x; });
        player.TakePicture(picture);
    };

    player.WaitForText("hold a finger");
    player.TakePicture("arrival");
    // The finger stays down until the page has turned; from here on only its place changes the
    // direction.
    player.hand.Press(ahead);
    flyTo(24, "flying");
    EXPECT_TRUE(music.sourceForward->IsPlaying() && isUpright());

    player.hand.MoveTo(behind);
    player.game.Run(2);
    player.TakePicture("backwards");
    // The forward music must have stopped, not merely been joined by the other.
    EXPECT_TRUE(music.sourceBackward->IsPlaying() && !music.sourceForward->IsPlaying() && isUpright());

    player.hand.MoveTo(ahead);
    player.WaitForText(remark);
    flyTo(97, "halfway");
    player.WaitForText("as far as the arch");
    flyTo(170, "arch");
    player.WaitForPageTurn();
    player.hand.Release();
}

}  // namespace Testing
