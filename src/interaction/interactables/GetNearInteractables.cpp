/*
 * Keeps the list of interactables near the player and passes each arrival and removal on to the
 * player controller. Interactables add and remove themselves through `currentPlayer`. A timer in
 * `OnFrame` cleans out those that are gone or no longer usable, and a click cleans the list before
 * the panels are shown again. Both passes run from the newest entry to the oldest.
 */
#include "interaction/interactables/GetNearInteractables.h"

#include <algorithm>
#include <ranges>

#include "engine/Stage.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {
namespace {

constexpr float timing = 0.5f;  // seconds between two cleanings

Stage::RunState<Stage::Ref<GetNearInteractables>> current;

}  // namespace

void GetNearInteractables::Describe(Stage::Type<GetNearInteractables>& type) {
    type.Operation("CleanList", &GetNearInteractables::CleanList)
        .Operation("ReShowAllNearPanels", &GetNearInteractables::ReShowAllNearPanels)
        .Operation("Clear", &GetNearInteractables::Clear);
}

Stage::Ref<GetNearInteractables> GetNearInteractables::currentPlayer() {
    // The search result is kept and reused. While it is empty, every call searches again.
    if (!*current) *current = Stage::FindComponent<GetNearInteractables>();
    return *current;
}

void GetNearInteractables::OnCreate() {
    PlayerController::currentPlayer()->OnClick.Join(this, &GetNearInteractables::ReShowAllNearPanels);
}

void GetNearInteractables::OnFrame() {
    m_timer += Stage::Time::Delta();
    if (m_timer <= timing) return;
    // Subtracting keeps the remainder, so the average pace holds: 0.52 leaves 0.02. After a frame
    // of 1.6 seconds 1.1 is left, so the next frames clean as well until the timer is back at 0.5
    // or less.
    m_timer -= timing;
    CleanList();
}

void GetNearInteractables::AddInteractable(Stage::Ref<Interactable> interactable) {
    // Keeps one entry for each interactable. One that is added again holds its old place in the
    // order.
    if (std::ranges::find(m_nearInteractables, interactable) == m_nearInteractables.end())
        m_nearInteractables.push_back(interactable);
    PlayerController::currentPlayer()->OnInteractableNear(interactable);
}

void GetNearInteractables::RemoveInteractable(Stage::Ref<Interactable> interactable) {
    std::erase(m_nearInteractables, interactable);
    PlayerController::currentPlayer()->Deselect(interactable);
}

// Both of these go over a copy: showing or hiding a panel raises scene events, which may change the list.
void GetNearInteractables::CleanList() {
    const auto listed = m_nearInteractables;
    for (const Stage::Ref<Interactable>& interactable : listed | std::views::reverse) {
        // An empty reference is tested first, since `IsUsable` cannot be called on it. Removing it
        // also erases any other empty entries, as they compare equal.
        if (!interactable || !interactable->IsUsable()) RemoveInteractable(interactable);
    }
}

void GetNearInteractables::ReShowAllNearPanels() {
    // Cleaning first keeps panels from being shown again for interactables that are no longer
    // usable. The copy must be taken after it.
    CleanList();
    const auto listed = m_nearInteractables;
    for (const Stage::Ref<Interactable>& interactable : listed | std::views::reverse)
        PlayerController::currentPlayer()->OnInteractableNear(interactable);
}

}  // namespace Wendrake
