#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Wendrake {

class Interactable;

// The interactables that the player stands near. It has their panels shown, again at every press on the ground, and
// forgets those that were switched off, which cause no trigger exit.
class GetNearInteractables : public Stage::Component {
public:
    static void Describe(Stage::Type<GetNearInteractables>& type);

    // Empty when no loaded scene has one.
    static Stage::Ref<GetNearInteractables> currentPlayer();

    // Shows the panel, also of one that is listed already.
    void AddInteractable(Stage::Ref<Interactable> interactable);
    void RemoveInteractable(Stage::Ref<Interactable> interactable);
    void CleanList();
    void ReShowAllNearPanels();
    // Leaves the panels as they are.
    void Clear() { m_nearInteractables.clear(); }

    // In the order in which they came near.
    const std::vector<Stage::Ref<Interactable>>& nearInteractables() const { return m_nearInteractables; }

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Stage::Ref<Interactable>> m_nearInteractables;
    float m_timer = 0;
};

}  // namespace Wendrake
