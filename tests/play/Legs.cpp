/*
 * Finds, by a page's index, the function that plays it and the scene that should follow.
 */
#include "Legs.h"

#include "support/StoryScenes.h"

namespace Testing {

void PlayLeg(Player& player, std::size_t page) {
    // The order must match storyScenes: index 4 plays the lake, for example. The assertion below
    // compares only the counts.
    constexpr std::array legs{PlayBlankPage,     PlayOrchard, PlayVillage,        PlayMusicHouse, PlayLake,
                              PlayOverTheFields, PlayGarden,  PlayAboveTheClouds, PlayChapel,     PlayUnderTheStars,
                              PlayLaboratory,    PlaySea,     PlayCarnival,       PlayBridge,     PlayHome};
    static_assert(legs.size() == storyScenes.size());
    legs.at(page)(player);
}

const char* SceneAfter(std::size_t page) {
    // The last page, index 14, leads to the title.
    return page + 1 < storyScenes.size() ? storyScenes[page + 1] : "Title";
}

void FinishPage(Player& player, std::size_t page) {
    player.WaitForScene(storyScenes[page]);
    PlayLeg(player, page);
    player.WaitForScene(SceneAfter(page));
}

}  // namespace Testing
