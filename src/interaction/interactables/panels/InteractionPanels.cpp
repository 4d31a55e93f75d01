/*
 * Hands out panels from a pool that grows on demand. A display request is dropped while `m_hidden`
 * is set or a matching panel is there already; otherwise the first panel not in use takes it, or a
 * new copy of the template. HideAll sets or clears that flag, while ShowAll and a scene change
 * clear it. OnCreate has to find the canvas before a panel can be placed.
 */
#include "interaction/interactables/panels/InteractionPanels.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interaction/interactables/ConditionCollection.h"
#include "interaction/interactables/GetNearInteractables.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/panels/InteractionPanel.h"
#include "world/flow/SceneController.h"

namespace Wendrake {
namespace {

Stage::RunState<Stage::Ref<InteractionPanels>> current;

}  // namespace

void InteractionPanels::Describe(Stage::Type<InteractionPanels>& type) {
    type.Field("panelTemplate", &InteractionPanels::panelTemplate)
        .Field("positionOffsetDistance", &InteractionPanels::positionOffsetDistance)
        .Field("positionOffsetSpeed", &InteractionPanels::positionOffsetSpeed)
        .Field("clickSound", &InteractionPanels::clickSound)
        .Field("eyeSound", &InteractionPanels::eyeSound)
        .Field("pickupSound", &InteractionPanels::pickupSound)
        .Field("dropSound", &InteractionPanels::dropSound)
        .Field("eyeSprite", &InteractionPanels::eyeSprite)
        .Operation("ShowAll", &InteractionPanels::ShowAll);
}

Stage::Ref<InteractionPanels> InteractionPanels::instance() {
    // OnCreate fills this in as well; the search serves callers that come before it.
    if (!*current) *current = Stage::FindComponent<InteractionPanels>();
    return *current;
}

void InteractionPanels::OnCreate() {
    *current = this;
    // This component has to sit beneath a canvas, whose size the panels use to turn viewport
    // positions into their own.
    m_canvasTransform = &GetComponentInParents<Stage::Canvas>()->Rectangle();
    if (const auto scenes = Stage::FindComponent<SceneController>())
        scenes->AfterSceneLoad.Join(this, &InteractionPanels::OnSceneChange);
}

void InteractionPanels::DisplayInteractions(Interactable& interactable, Interactor& interactor,
                                            const Stage::Vec3& position) {
    // A panel on its way out does not count, so the same interactable can get a fresh one while
    // the old one fades.
    const auto showsIt = [&](const Stage::Ref<InteractionPanel>& panel) { return panel->IsShowing(&interactable); };
    if (m_hidden || std::ranges::any_of(m_panels, showsIt)) return;
    FreePanel().DisplayInteractions(interactable, interactor, position);
}

void InteractionPanels::DisplayInteraction(std::span<const Item::Action> actions, Interactor& interactor,
                                           const Stage::Vec3& position, const Stage::Callback<int>& choice) {
    // Unlike IsShowing, ClosesOnMove also holds during the fade, so the held item gets no second
    // panel until the first is released.
    if (m_hidden || std::ranges::any_of(m_panels, &InteractionPanel::ClosesOnMove)) return;
    FreePanel().DisplayInteraction(actions, interactor, position, choice);
}

InteractionPanel& InteractionPanels::FreePanel() {
    // A fading panel is still in use and passed over: with one panel up and one fading, a third is
    // created.
    const auto free = std::ranges::find_if_not(m_panels, &InteractionPanel::IsInUse);
    return free == m_panels.end() ? CreatePanel() : **free;
}

InteractionPanel& InteractionPanels::CreatePanel() {
    InteractionPanel& panel = *Stage::Copy(*panelTemplate, &GetTransform())->GetComponent<InteractionPanel>();
    // Must be set before the panel displays anything, as it reads sounds, offsets and the canvas
    // through this reference.
    panel.interactionPanels = this;
    panel.Initialisation();
    m_panels.emplace_back(&panel);
    // Refers to the component, not to the list's element, so it stays valid when the list grows.
    return panel;
}

void InteractionPanels::Hide(Stage::Ref<Interactable> interactable) {
    for (const Stage::Ref<InteractionPanel>& panel : m_panels) {
        if (panel->IsShowing(interactable)) panel->Hide();
    }
}

void InteractionPanels::HideAll(bool cleanList, bool keepHidden) {
    for (const Stage::Ref<InteractionPanel>& panel : m_panels) panel->Hide();
    if (const auto nearList = GetNearInteractables::currentPlayer(); nearList && cleanList) nearList->CleanList();
    // Assigned either way, so a call without `keepHidden` also lifts an earlier block.
    m_hidden = keepHidden;
}

void InteractionPanels::ShowAll() {
    // Comes first, since display requests made while the flag is set are dropped.
    m_hidden = false;
    if (const auto nearList = GetNearInteractables::currentPlayer()) nearList->ReShowAllNearPanels();
}

void InteractionPanels::OnMove() {
    for (const Stage::Ref<InteractionPanel>& panel : m_panels) {
        if (panel->ClosesOnMove()) panel->Hide();
    }
}

void InteractionPanels::OnSceneChange(const std::string&) {
    if (const auto nearList = GetNearInteractables::currentPlayer()) nearList->Clear();
    m_hidden = false;
}

const InteractionPanels::Sound& InteractionPanels::SoundOf(const ConditionCollection& action) const {
    if (action.optionalClip) return action.optionalClip;
    if (action.isPickUp()) return pickupSound;
    // The first test keeps an action without an image from matching an `eyeSprite` that is not
    // set.
    return action.optionalImage && action.optionalImage == eyeSprite ? eyeSound : clickSound;
}

}  // namespace Wendrake
