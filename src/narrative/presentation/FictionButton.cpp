/*
 * Shows a choice or a disruption on a button and hands the click on to the story. UpdateData sets
 * what a click will mean, SetActive sets whether it counts, and OnClick tells its listeners before
 * it turns to the StoryManager. A separator follows its button through onSetActive.
 */
#include "narrative/presentation/FictionButton.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/presentation/FictionDelayer.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr const char* playerId = "Player";

}  // namespace

void FictionButton::Describe(Stage::Type<FictionButton>& type) {
    type.Field("fsm", &FictionButton::fsm).Operation("OnClick", &FictionButton::OnClick);
}

Stage::Ref<Stage::Button> FictionButton::button() const {
    return GetComponentInChildren<Stage::Button>(Stage::Inactive::Include);
}

Stage::Text& FictionButton::Caption() const {
    return *GetComponentInChildren<Stage::Text>(Stage::Inactive::Include);
}

void FictionButton::OnCreate() {
    button()->onClick.Join(this, &FictionButton::OnClick);
}

void FictionButton::UpdateData(LinePtr line) {
    m_mode = Mode::Turn;
    m_current = std::move(line);
    // With the tag of an earlier disruption left in place, the buttons manager would take this
    // choice away when the story ends.
    m_currentTag = 0;
    Caption().SetContent(m_current->GetText());
}

void FictionButton::UpdateData(const std::string& text, int tag) {
    m_mode = Mode::Disruption;
    m_currentTag = tag;
    Caption().SetContent(text);
}

void FictionButton::SetActive(bool value) {
    // The object is turned on before the state machine gets its "Enable".
    if (value || !fsm) GetObject().SetActive(value);
    if (fsm) fsm->SendEvent(value ? "Enable" : "Disable");
    // Set before the event goes out, so a listener that asks active() gets the new value.
    m_active = value;
    onSetActive.Raise(value);
}

void FictionButton::OnClick() {
    if (!m_active) return;
    // A listener may switch this very button off, as FictionButtonsManager does. That is why
    // m_active is tested before this, and why SetActive leaves the mode, line, tag and caption
    // alone: they are still needed below.
    onClicked.Raise();
    StoryManager& manager = *Stage::FindComponent<StoryManager>();
    if (m_mode == Mode::Turn) return manager.Select(m_current);
    // The caption is spoken at once, past the delayer's queue, and the story then gets only the
    // tag.
    Stage::FindComponent<FictionDelayer>()->ActivatePunchline(Caption().Content(), playerId);
    manager.Disrupt(m_currentTag);
}

void FictionButton::AlignLeft() const {
    Stage::Text& caption = Caption();
    caption.GetTransform().SetSiblingIndex(caption.GetTransform().Parent()->ChildCount());
    caption.SetAlignment(Stage::TextAlignment::MiddleLeft);
}

void FictionButton::AlignRight() const {
    Stage::Text& caption = Caption();
    caption.GetTransform().SetSiblingIndex(0);
    caption.SetAlignment(Stage::TextAlignment::MiddleRight);
}

void FictionButton::SetArrowColor(const Stage::Color& color) const {
    Caption().color = color;
}

void FictionSeparator::Describe(Stage::Type<FictionSeparator>& type) {
    type.Field("associatedButton", &FictionSeparator::associatedButton);
}

void FictionSeparator::OnCreate() {
    if (associatedButton) associatedButton->onSetActive.Join(this, [this](bool on) { GetObject().SetActive(on); });
    m_graphic = GetComponent<Stage::Graphic>();
    if (GetTransform().ChildCount() > 0) m_plume = GetTransform().Child(0).GetComponent<Stage::Graphic>();
    GetObject().SetActive(false);
}

void FictionSeparator::Mirror(float scaleX) const {
    const Stage::Vec3 scale(scaleX, 1, 1);
    GetTransform().SetLocalScale(scale);
    // The children are flipped along with their parent: -1 times -1 is 1, so their offsets change
    // sides but their own pictures are not mirrored.
    for (Stage::Transform* child : GetTransform().Children()) child->SetLocalScale(scale);
}

void FictionSeparator::SetArrowColor(const Stage::Color& color) const {
    if (m_graphic) m_graphic->color = color;
    if (m_plume) m_plume->color = color;
}

}  // namespace RezazidEruraz::Engine
