#include <gtest/gtest.h>

#include "Legs.h"
#include "support/StoryScenes.h"

namespace Testing {
namespace {

// One for each of the story's scenes.
constexpr std::array legs{PlayBlankPage,     PlayOrchard, PlayVillage,        PlayMusicHouse, PlayLake,
                          PlayOverTheFields, PlayGarden,  PlayAboveTheClouds, PlayChapel,     PlayUnderTheStars,
                          PlayLaboratory,    PlaySea,     PlayCarnival,       PlayBridge,     PlayHome};
static_assert(legs.size() == storyScenes.size());

void PlayLeg(Player& player, std::size_t page) {
    player.WaitForScene(storyScenes[page]);
    legs[page](player);
    if (page + 1 < legs.size()) player.WaitForScene(storyScenes[page + 1]);
}

class Leg : public testing::TestWithParam<std::size_t> {};

TEST_P(Leg, IsPlayedOnItsOwn) {
    Game game;
    Player player(game);
    ASSERT_TRUE(Stage::Scenes::Load(storyScenes[GetParam()]));
    PlayLeg(player, GetParam());
}

std::string NameOfPage(const testing::TestParamInfo<std::size_t>& page) {
    std::string name = storyScenes[page.param];
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Story, Leg, testing::Range<std::size_t>(0, legs.size()), NameOfPage);

TEST(Playthrough, GoesFromTheTitleToTheLastPageWithARestartOnTheWay) {
    Game game;
    Player player(game);
    const auto launchAndTap = [&](std::string_view button) {
        ASSERT_TRUE(Stage::Scenes::Load(Stage::Scenes::InBuild().front()));
        player.TapButton(button);
    };

    launchAndTap("New game");
    for (std::size_t page = 0; page < legs.size(); ++page) {
        if (page == legs.size() / 2) {
            game.Restart();
            launchAndTap("Continue");
        }
        PlayLeg(player, page);
    }
    player.WaitForScene("Title");
}

}  // namespace
}  // namespace Testing
