/*
 * Plays the bridge, where two speakers are brought together through a dialogue and the way across
 * then opens. The mood is checked by numbers at both ends: the loudness of the music, the colour
 * of the sky and the value of Joy.
 */
#include <gtest/gtest.h>

#include "Dialogue.h"
#include "Legs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/states/StateCollections.h"

namespace Testing {
namespace {

float MusicDecibels() {
    return Stage::Resources::Load<Stage::AudioMixer>("Default")->Parameter("Music_Volume").value();
}

float WarmthOfTheSky(const Player& player) {
    // Red minus blue: below zero the haze is cold, above zero it is warm.
    const Stage::Color& haze = player.game.Find<Stage::SpriteRenderer>("/Ground/Haze").color;
    return haze.r - haze.b;
}

void BringThemTogether(Player& player) {
    player.WaitForText("Carry the light to the bridge, on the right.");
    player.TakePicture("arrival");
    // The music is held down to between -20 and -10 decibels here, and is back near 0 once they
    // are together.
    EXPECT_NEAR(MusicDecibels(), -15, 5);
    EXPECT_LT(WarmthOfTheSky(player), 0);
    player.WalkTo("/Ilse", [&] { return player.Reads("No light on his side."); });
    player.game.Run(3);
    player.TakePicture("Ilse");
    ReadOnUntil(player, "Not a sound from her page.");
    player.game.Run(3);
    player.TakePicture("Corin");

    Choose(player, "I only came to look at the swans.");
    ReadOnUntil(player, "I am still here.");
    // This answer may be offered only after the one tapped next.
    EXPECT_FALSE(player.Reads("I never left."));
    player.TakePicture("her choices");
    player.TapButton("I am still here.");
    Choose(player, "I never left.");
    ReadOnUntil(player, "I kept every letter");
    player.TakePicture("halfway");
    player.TapButton("I kept every letter");
    Choose(player, "Your ink has rubbed off");
    ReadOnUntil(player, "with the book wide open.");
    player.game.Run(3);
    player.TakePicture("together");
    EXPECT_NEAR(Wendrake::EmotionCollection::instance()->GetStateValue(Stage::NameHash("Joy")), 100, 0.1f);
}

}  // namespace

void PlayBridge(Player& player) {
    // From checkpoint 1 the dialogue is over, and both paths meet at the text about crossing.
    if (player.Checkpoint() < 1) BringThemTogether(player);

    ReadOnUntil(player, "Cross the bridge");
    EXPECT_NEAR(MusicDecibels(), 0, 1);
    EXPECT_GT(WarmthOfTheSky(player), 0);
    // The walk is broken off on the way for a picture, then taken up again towards the same exit.
    player.WalkTo("/Exit", [&] { return player.Position().x > -2; });
    player.TakePicture("crossing");
    player.WalkTo("/Exit", [&] { return player.Position().x > 9; });
    player.TakePicture("far bank");
    player.LeaveByTheArch();
}

}  // namespace Testing
