/*
 * Moves a conversation on by tapping the middle of the screen until a wanted text can be read.
 */
#include "Dialogue.h"

#include "engine/render/Screen.h"

namespace Testing {

void ReadOnUntil(Player& player, std::string_view text) {
    constexpr float secondsBetweenTaps = 1.5f;
    // If Patience(60) gives 60, this allows 40 taps.
    const float mostTaps = player.Patience(60) / secondsBetweenTaps;
    const auto shows = [&] { return player.Reads(text); };
    for (int taps = 0; taps < mostTaps && !player.RunUntil(shows, secondsBetweenTaps); ++taps) {
        player.hand.Tap(Stage::Screen::Size() / 2.f);
    }
    // Also reached when the taps run out, which gives the last tap its 1.5 seconds too.
    player.WaitForText(text, secondsBetweenTaps);
}

void Choose(Player& player, std::string_view choice) {
    ReadOnUntil(player, choice);
    player.TapButton(choice);
}

}  // namespace Testing
