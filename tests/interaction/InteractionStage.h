#pragma once

#include <gtest/gtest.h>

#include "interaction/interactables/Interactor.h"
#include "support/Game.h"
#include "support/Hand.h"

namespace Testing {

// A bare page with the sample's player at the origin, and the services of the persistent scene that interaction needs.
class InteractionStage : public testing::Test {
protected:
    // `objects` is a list, indented as a whole or not at all.
    void Open(std::string_view objects, bool lantern = false);

    Wendrake::Interactor& Pell() const { return game.Find<Wendrake::Interactor>("/Player"); }
    Stage::Vec3 PellsPlace() const { return Pell().GetTransform().Position(); }
    // Takes the first action that the interactable offers, from wherever the player is.
    void Act(std::string_view interactable) const;

    // The labels of the buttons that stand still on screen, once they have had time to come and go.
    std::vector<std::string> Labels();
    void TapButton(std::string_view label);
    void TapGround(const Stage::Vec3& point);

    Game game;
    Hand hand{game};
};

}  // namespace Testing
