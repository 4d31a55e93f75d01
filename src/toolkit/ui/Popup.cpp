/*
 * Shows a message in a modal box and passes the answer to a callback. Activate fills in and
 * switches on the object, and OnEnable starts the sequence that plays the animations one frame
 * later. Buttons, background and Escape end in Answer, which hides the box and then calls back.
 * The object is switched off only when the first animation has been rewound.
 */
#include "toolkit/ui/Popup.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toolkit/animation/AnimationBase.h"

namespace Helper::Utilities {
namespace {

constexpr std::string_view templatePath = "Interface/Popup";
constexpr float gapAboveButtons = 20;

}  // namespace

void Popup::Describe(Stage::Type<Popup>& type) {
    type.Field("m_escapeHide", &Popup::m_escapeHide)
        .Field("m_ok", &Popup::m_ok)
        .Field("m_confirm", &Popup::m_confirm)
        .Field("m_cancel", &Popup::m_cancel)
        .Field("m_background", &Popup::m_background)
        .Field("m_text", &Popup::m_text)
        .Field("m_popupRectTransform", &Popup::m_popupRectTransform)
        .Field("m_animations", &Popup::m_animations)
        .Operation("Validate", &Popup::Validate)
        .Operation("Cancel", &Popup::Cancel)
        .Operation("Hide", &Popup::Hide);
}

Stage::Ref<Popup> Popup::instance() {
    // The copied template has to register itself as the instance, since Existing() is asked again
    // below.
    if (!Existing() && Stage::Resources::Locate(fmt::format("Templates/{}.yaml", templatePath))) {
        Stage::Copy(Stage::LoadTemplate(templatePath));
    }
    return Existing();
}

void Popup::OnBecomeInstance() {
    Stage::KeepAcrossLoads(GetObject());
    m_ok->onClick.Join(this, &Popup::Validate);
    m_confirm->onClick.Join(this, &Popup::Validate);
    m_cancel->onClick.Join(this, &Popup::Cancel);
    m_background->onClick.Join(this, &Popup::Cancel);
    // Measured once here, and used by FitToMessage for both sets of buttons.
    m_buttonHeight = Stage::RectTransform::Of(m_ok->GetObject()).Height();
    Deactivate();
}

void Popup::Activate(const std::string& message, Type type, Stage::Callback<bool> callback) {
    // A box that is still on its way out turns round.
    if (IsRunning()) {
        for (const auto& animation : m_animations) animation->Play();
    }
    GetObject().SetActive(true);
    m_callback = std::move(callback);
    m_text->SetContent(message);

    const bool asks = type == Type::ValidationBox;
    ShowButtons(!asks, asks);
    // Escape refuses a question, but accepts a plain message, which has only OK.
    m_escapeAction = asks ? &Popup::Cancel : &Popup::Validate;
    FitToMessage();
}

// Must follow SetContent, as it measures the new text. With buttons 40 high, the text at y -30 and
// 100 high, the box becomes 40 + 60 + 100 + 20 = 220.
void Popup::FitToMessage() const {
    Stage::RectTransform& textBox = m_text->Rectangle();
    const float textHeight = m_text->PreferredHeight();
    const float margin = std::abs(textBox.AnchoredPosition().y);
    textBox.SetHeight(textHeight);
    m_popupRectTransform->SetHeight(m_buttonHeight + 2 * margin + textHeight + gapAboveButtons);
}

void Popup::OnEnable() {
    m_appearing = StartSequence(Appear());
}

Stage::Sequence Popup::Appear() {
    co_await Stage::NextFrame();
    for (const auto& animation : m_animations) animation->Play();
}

void Popup::OnFrame() {
    if (m_escapeHide && Stage::Input::KeyReleased(Stage::Key::Escape)) (this->*m_escapeAction)();
}

// The box starts to hide first, so that the callback may open it again.
void Popup::Answer(bool agreed) {
    // Emptied before the call, so a second answer during the rewind can't repeat it, and a
    // callback that calls Activate keeps the one it sets.
    const Stage::Callback<bool> callback = std::exchange(m_callback, nullptr);
    Hide();
    callback(agreed);
}

void Popup::Hide() {
    // Otherwise a box hidden within its first frame would still play its animations afterwards.
    m_appearing.Stop();
    for (const auto& animation : m_animations) animation->Rewind();
    // Needs at least one animation, as at(0) throws on an empty list.
    m_animations.at(0)->Rewind({this, &Popup::Deactivate});
}

void Popup::Deactivate() {
    ShowButtons(false, false);
    GetObject().SetActive(false);
}

void Popup::ShowButtons(bool ok, bool confirmAndCancel) const {
    m_ok->GetObject().SetActive(ok);
    m_confirm->GetObject().SetActive(confirmAndCancel);
    m_cancel->GetObject().SetActive(confirmAndCancel);
}

}  // namespace Helper::Utilities
