/*
 * Decides which buttons the player sees and what they offer. On the player's turn a sequence waits
 * until the delayer is idle, then lays the choices over the buttons in order, those with a
 * disruption included; a disruption takes a button that is free at that moment. A click, a new
 * story and a killed story all lead to DeactivateButtons, while the end of a story takes away
 * disruptions alone. Alignment and colour change the looks and leave the offers as they are.
 */
#include "narrative/presentation/FictionButtonsManager.h"

#include "engine/Stage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "narrative/presentation/FictionButton.h"
#include "narrative/presentation/FictionDelayer.h"
#include "world/flow/SceneController.h"

namespace RezazidEruraz::Engine {

void FictionButtonsManager::Describe(Stage::Type<FictionButtonsManager>& type) {
    type.Operation("DeactivateButtons", &FictionButtonsManager::DeactivateButtons)
        .Operation("Show", &FictionButtonsManager::Show)
        .Operation("Hide", &FictionButtonsManager::Hide)
        .Operation("AlignLeft", &FictionButtonsManager::AlignLeft)
        .Operation("AlignRight", &FictionButtonsManager::AlignRight)
        .Operation("SetArrowsColor", &FictionButtonsManager::SetArrowsColor);
}

void FictionButtonsManager::OnCreate() {
    m_buttons = GetComponentsInChildren<FictionButton>(Stage::Inactive::Include);
    m_separators = GetComponentsInChildren<FictionSeparator>(Stage::Inactive::Include);
    if (const auto controller = Stage::FindComponent<Wendrake::SceneController>()) {
        controller->BeforeSceneUnload.Join(this, [this](const std::string&) { ResetLooks(); });
    }
}

// A click hides the buttons before it acts, because a choice may bring up the next ones at once.
void FictionButtonsManager::OnStart() {
    for (const auto& button : m_buttons) button->onClicked.Join(this, &FictionButtonsManager::DeactivateButtons);
    // Kept without its sign, because PlaceList adds the one for the side: a start at -40 is kept
    // as 40, and goes back to 40 on the left or -40 on the right.
    m_defaultDist = std::abs(List().AnchoredPosition().x);
    m_delayer = Stage::FindComponent<FictionDelayer>();
    DeactivateButtons();
}

void FictionButtonsManager::OnMoveNext(const FictionObjects& objects, bool playerTurn) {
    if (playerTurn) UpdateButtons(objects);
}

void FictionButtonsManager::UpdateButtons(const FictionObjects& objects) {
    // Newer choices replace those still waiting, so that two sequences do not fill the same
    // buttons.
    StopAllSequences();
    StartSequence(OfferWhenIdle(objects));
}

// The choices are taken by value, because the sequence can wait for many frames after the caller's
// list is gone.
Stage::Sequence FictionButtonsManager::OfferWhenIdle(FictionObjects choices) {
    while (m_delayer && m_delayer->busy()) co_await Stage::NextFrame();
    // Fits the list to the buttons both ways. With four buttons, six choices lose their last two,
    // and two choices gain two nulls, which turn the remaining buttons off below.
    choices.resize(m_buttons.size());
    for (std::size_t place = 0; place < choices.size(); ++place) {
        const LinePtr line = AsLine(choices[place]);
        m_buttons[place]->SetActive(line != nullptr);
        if (line) m_buttons[place]->UpdateData(line);
    }
}

void FictionButtonsManager::DeactivateButtons() {
    StopAllSequences();
    for (const auto& button : m_buttons) button->SetActive(false);
}

void FictionButtonsManager::AddDisruptionButton(const std::string& text, int tag) {
    const auto free = std::ranges::find_if(m_buttons, [](const auto& button) { return !button->active(); });
    // With all the buttons taken, the disruption is not offered, and it is not kept for later.
    if (free == m_buttons.end()) return;
    (*free)->SetActive(true);
    (*free)->UpdateData(text, tag);
}

// A disruption of a story that has ended would be answered by nobody.
void FictionButtonsManager::OnEndStory() {
    for (const auto& button : m_buttons) {
        // A choice has tag 0 and stays on.
        if (button->active() && button->currentTag() != 0) button->SetActive(false);
    }
}

// A hidden button still has the tag that it showed last.
void FictionButtonsManager::RemoveDisruptionButton(int tag) {
    const auto shown = std::ranges::find_if(
        m_buttons, [tag](const auto& button) { return button->active() && button->currentTag() == tag; });
    if (shown != m_buttons.end()) (*shown)->SetActive(false);
}

void FictionButtonsManager::SetShown(bool shown) const {
    // Only the canvas group changes: hidden buttons remain active, and choices that are waiting
    // are still put on them.
    Stage::CanvasGroup& group = *GetComponent<Stage::CanvasGroup>();
    group.interactable = shown;
    group.alpha = shown ? 1 : 0;
}

Stage::RectTransform& FictionButtonsManager::List() const {
    return Stage::RectTransform::Of(GetTransform().Child(0).GetObject());
}

void FictionButtonsManager::AlignLeft(float dist) const {
    for (const auto& button : m_buttons) button->AlignLeft();
    for (const auto& separator : m_separators) separator->AlignLeft();
    PlaceList(0, 1, dist);
}

void FictionButtonsManager::AlignRight(float dist) const {
    for (const auto& button : m_buttons) button->AlignRight();
    for (const auto& separator : m_separators) separator->AlignRight();
    PlaceList(1, -1, dist);
}

void FictionButtonsManager::PlaceList(float pivotX, float direction, float dist) const {
    Stage::RectTransform& list = List();
    list.SetPivot({pivotX, 0});
    // The height is kept; only the pivot and the distance from the side change.
    list.SetAnchoredPosition({direction * (dist == defaultDistance ? m_defaultDist : dist), list.AnchoredPosition().y});
}

void FictionButtonsManager::SetArrowsColor(const Stage::Color& color) const {
    for (const auto& button : m_buttons) button->SetArrowColor(color);
    for (const auto& separator : m_separators) separator->SetArrowColor(color);
}

void FictionButtonsManager::ResetLooks() const {
    SetArrowsColor(Stage::Colors::white);
    AlignLeft(defaultDistance);
}

}  // namespace RezazidEruraz::Engine
