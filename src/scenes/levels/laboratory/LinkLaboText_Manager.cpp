/*
 * Ties the clickable words below one document to the count of found names. Opening and closing
 * only show or hide the words. A found word sets checkManagerNextFrame, and OnFrame then asks the
 * manager and, if nothing is left to find, stops the particle.
 */
#include "scenes/levels/laboratory/LinkLaboText_Manager.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "interaction/interactables/Interactable.h"
#include "scenes/levels/laboratory/LaboNamesManager.h"
#include "toolkit/ui/ClickableText.h"

namespace Wendrake {

void LinkLaboText_Manager::Describe(Stage::Type<LinkLaboText_Manager>& type) {
    type.Field("manager", &LinkLaboText_Manager::manager)
        .Field("nearestInteractable", &LinkLaboText_Manager::nearestInteractable)
        .Field("cross", &LinkLaboText_Manager::cross)
        .Field("checkManagerNextFrame", &LinkLaboText_Manager::checkManagerNextFrame)
        .Operation("OnOpen", &LinkLaboText_Manager::OnOpen)
        .Operation("OnClose", &LinkLaboText_Manager::OnClose);
}

void LinkLaboText_Manager::OnCreate() {
    // Inactive children are included, so words that are hidden at the start are joined as well.
    m_allClickableChildren = GetComponentsInChildren<Helper::UI::ClickableText>(Stage::Inactive::Include);
    for (const auto& word : m_allClickableChildren)
        word->OnScuccessParam.Join(this, &LinkLaboText_Manager::DiscoverName);
}

void LinkLaboText_Manager::OnOpen() const {
    for (const auto& word : m_allClickableChildren) word->Show();
}

void LinkLaboText_Manager::OnClose() const {
    for (const auto& word : m_allClickableChildren) word->Hide();
}

void LinkLaboText_Manager::OnFrame() {
    // Reading the flag also clears it, so each request leads to one check; if names are still
    // missing, nothing more happens until another word is found.
    if (m_allClickableChildren.empty() || !std::exchange(checkManagerNextFrame, false)) return;
    if (!manager->AreAllNamesDiscovered()) return;
    nearestInteractable->DisableInteractionParticle(false);
    nearestInteractable->HideInteractionParticle();
}

}  // namespace Wendrake
