/*
 * Moves between stacked panels, one slide at a time. `ActivatePanel` compares the wanted index
 * with the current one: a later panel slides in on top, while for an earlier one the current panel
 * slides out. The panels call back at the end of a slide, and `ArriveAt` then records the new
 * index and lets the next request through. Until then `m_current` names the panel that is being
 * left, and further requests are dropped.
 */
#include "toolkit/ui/PanelsManager.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/animation/Motions.h"
#include "toolkit/ui/NonDrawingGraphic.h"

namespace Helper::UI {

void PanelItem::Describe(Stage::Type<PanelItem>& type) {
    type.Field("onEnable", &PanelItem::onEnable)
        .Field("onDisable", &PanelItem::onDisable)
        .Operation(
            "Activate", +[](PanelItem& panel) { panel.Activate(); })
        .Operation(
            "Deactivate", +[](PanelItem& panel) { panel.Deactivate(); })
        .Operation("SetInteractable", &PanelItem::SetInteractable)
        .Operation("SetFull", &PanelItem::SetFull);
}

void PanelItem::OnCreate() {
    m_blocker = Stage::Object::Create("Blocker", &GetTransform());
    Stage::RectTransform::Of(*m_blocker).StretchOverParent();
    m_blocker->AddComponent<NonDrawingGraphic>();
    m_blocker->AddComponent<Stage::Button>([](Stage::Button& button) {
        // The button is there only to catch presses, so it neither changes its look nor takes part
        // in key navigation.
        button.transition = Stage::Button::Transition::None;
        button.navigation = Stage::Button::Navigation::None;
    });
    m_blocker->SetActive(false);
    m_animation = GetObject().AddComponent<Animation::EnterFromRightUI>();
}

void PanelItem::Activate(Stage::Callback<> callback) {
    // Reset before the object is shown, so that the panel does not appear where its last slide
    // left it.
    m_animation->ResetProgress(true);
    GetObject().SetActive(true);
    SetInteractable(false);
    // The manager's callback comes first and ends its slide, so a handler of `onEnable` can
    // already ask for another panel.
    m_animation->Play({this, [this, callback = std::move(callback)] {
                           callback();
                           SetInteractable(true);
                           onEnable.Raise();
                       }});
}

void PanelItem::Deactivate(Stage::Callback<> callback) {
    // Raised while the manager still counts as sliding, so a panel asked for by a handler is
    // ignored.
    onDisable.Raise();
    SetInteractable(false);
    m_animation->Rewind({this, [this, callback = std::move(callback)] {
                             callback();
                             GetObject().SetActive(false);
                         }});
}

void PanelsManager::Describe(Stage::Type<PanelsManager>& type) {
    type.Field("duration", &PanelsManager::duration)
        .Field("curve", &PanelsManager::curve)
        .Field("source", &PanelsManager::source)
        .Field("forward", &PanelsManager::forward)
        .Field("backward", &PanelsManager::backward)
        .Operation("ActivatePanel", Stage::Overload<int>(&PanelsManager::ActivatePanel))
        .Operation("ActivatePanel", Stage::Overload<const std::string&>(&PanelsManager::ActivatePanel));
}

void PanelsManager::OnCreate() {
    m_items = GetComponentsInChildren<PanelItem>();
}

void PanelsManager::OnStart() {
    for (const Stage::Ref<PanelItem>& panel : m_items) {
        // This waits for the start because a panel has no animation before its own `OnCreate`. The
        // first panel stays active, which matches the initial `m_current` of 0.
        panel->SetAnimationParameters({{"Duration", duration}, {"Curve", curve}});
        if (panel != m_items.front()) panel->GetObject().SetActive(false);
    }
}

void PanelsManager::ActivatePanel(const std::string& name) {
    const auto named = std::ranges::find_if(m_items, [&](const auto& panel) { return panel->Name() == name; });
    // Of several panels with the same name, the first is taken. An unknown name does nothing.
    if (named != m_items.end()) ActivatePanel(static_cast<int>(named - m_items.begin()));
}

void PanelsManager::ActivatePanel(int index) {
    if (m_isPlaying || index == m_current || index < 0 || index >= std::ssize(m_items)) return;
    // Set before the slide begins, since `ArriveAt` clears it at the end. The direction is kept
    // for the sound because `m_current` changes on arrival.
    m_isPlaying = true;
    const bool isForward = m_current < index;
    isForward ? SlideForwardTo(index) : SlideBackTo(index);
    if (source) source->PlayOneShot(isForward ? forward : backward);
}

void PanelsManager::SlideForwardTo(int index) {
    m_items[m_current]->SetInteractable(false);
    m_items[index]->Activate({this, [this, index] {
                                  // `m_current` is still the old panel here, so it has to be
                                  // hidden before `ArriveAt` overwrites it.
                                  m_items[m_current]->GetObject().SetActive(false);
                                  ArriveAt(index);
                              }});
}

void PanelsManager::SlideBackTo(int index) {
    m_items[index]->GetObject().SetActive(true);
    // The panel may never have slid in: after going from 0 straight to 2, a step back to 1 finds
    // it passed over.
    m_items[index]->SetFull();
    m_items[m_current]->Deactivate({this, [this, index] {
                                        // Lifts the blocker that `SlideForwardTo` left on the
                                        // panel when it was covered.
                                        m_items[index]->SetInteractable(true);
                                        ArriveAt(index);
                                    }});
}

void PanelsManager::ArriveAt(int index) {
    m_current = index;
    m_isPlaying = false;
}

}  // namespace Helper::UI
