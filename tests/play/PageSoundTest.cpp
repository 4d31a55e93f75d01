#include <gtest/gtest.h>

#include "EveryPage.h"
#include "engine/render/Screen.h"
#include "support/Ear.h"

namespace Testing {
namespace {

constexpr float settling = 3;  // seconds: a page fades its sound in
constexpr float stretch = 0.5f;
constexpr int stretches = 24;
constexpr int stretchesBetweenTaps = 4;
constexpr float farthestFromTitle = 8;  // decibels
constexpr float quietestUnderTitle = -30;

struct Listening {
    Heard whole;
    float quietest = 0;  // the level of its quietest stretch
};

// Some seconds of a scene, once its sound has come in; walking to and fro, on a page.
Listening ListenTo(std::string_view scene, bool walks) {
    Game game;
    Ear ear(game);
    Player player(game);
    player.Open(scene);
    ear.Listen(settling);

    Listening listening{.quietest = Stage::infinity};
    for (int i = 0; i < stretches; ++i) {
        if (walks && i % stretchesBetweenTaps == 0) {
            const bool right = i % (2 * stretchesBetweenTaps) == 0;
            player.hand.Tap(Stage::Screen::Size() * Stage::Vec2(right ? 0.7f : 0.3f, 0.35f));
        }
        const Heard heard = ear.Listen(stretch);
        listening.quietest = std::min(listening.quietest, heard.Level());
        listening.whole.samples.insert(listening.whole.samples.end(), heard.samples.begin(), heard.samples.end());
    }
    return listening;
}

float DecibelsOf(float ratio) {
    return 20 * std::log10(ratio);
}

class PageSound : public EveryPage {};

// The player sets the volume at the title. No page should have them reach for it again, clip, or fall silent.
TEST_P(PageSound, IsAsLoudAsTheTitleWithoutClippingOrSilence) {
    static const float title = ListenTo("Title", false).whole.Level();
    const Listening page = ListenTo(scene, true);
    EXPECT_NEAR(DecibelsOf(page.whole.Level() / title), 0, farthestFromTitle);
    EXPECT_LT(page.whole.Peak(), 1);
    EXPECT_GT(DecibelsOf(page.quietest / title), quietestUnderTitle);
}

INSTANTIATE_TEST_SUITE_P(Story, PageSound, EveryPage::Pages(), EveryPage::NameOf);

}  // namespace
}  // namespace Testing
