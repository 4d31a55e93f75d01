#pragma once

#include "Player.h"

// The playthrough, a page at a time. A leg begins with its page in view, at any of its checkpoints, and ends once that
// has begun to turn.
namespace Testing {

void PlayBlankPage(Player& player);
void PlayOrchard(Player& player);
void PlayVillage(Player& player);
void PlayMusicHouse(Player& player);
void PlayLake(Player& player);
void PlayOverTheFields(Player& player);
void PlayGarden(Player& player);
void PlayAboveTheClouds(Player& player);
void PlayChapel(Player& player);
void PlayUnderTheStars(Player& player);
void PlayLaboratory(Player& player);
void PlaySea(Player& player);
void PlayCarnival(Player& player);
void PlayBridge(Player& player);
void PlayHome(Player& player);

// By the page's place in `storyScenes`.
void PlayLeg(Player& player, std::size_t page);
const char* SceneAfter(std::size_t page);
// Waits for the page, plays it, and waits for the scene that follows.
void FinishPage(Player& player, std::size_t page);

}  // namespace Testing
