/*
 * Edits a UTF-8 string by character positions and shows the part of it that fits the display text.
 * Typed text, deletions and SetContent all go through Replace, which moves the caret and so
 * redraws the content, and raises onValueChanged last. The stored content is the whole text, while
 * the display holds a slice that starts at m_firstShown, so positions are converted between the
 * two. The caret object exists from BeginEditing to EndEditing.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Stage {
namespace {

constexpr float caretWidth = 2;
constexpr double blinkPeriod = 1;  // seconds

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::m_content)
        .Field("display", &InputField::display)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Operation("SetContent", &InputField::SetContent);
}

void InputField::SetContent(const std::string& content) {
    Replace(0, Utf8::Length(m_content), content);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    BeginEditing();
    if (const std::optional<Vec2> point = display->Rectangle().ScreenToLocal(event.position)) {
        // The layout counts from the start of the visible slice: with 3 characters hidden on the
        // left, a tap near character 2 puts the caret at 5.
        MoveCaret(m_firstShown + display->Layout().CharacterNear(*point));
    }
}

void InputField::OnSubmit() {
    if (m_editing) return;
    // OnFrame skips this frame's events, as a Return among them would otherwise end the editing
    // that has just begun.
    m_submitFrame = Time::FrameCount();
    BeginEditing();
    MoveCaret(Utf8::Length(m_content));
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    if (const auto texts = GetComponentsInChildren<Text>(); !display && !texts.empty()) display = texts.back();
    TextFormat format = display->Format();
    // The slice is fitted by x distances along a single line and by character positions in the
    // content, which wrapping or markup would upset.
    format.richText = format.wrap = format.bestFit = false;
    display->SetFormat(format);
    ShowContent();
}

void InputField::OnFrame() {
    if (!IsInteractable()) EndEditing();
    // The key that began the editing is not typed.
    if (!m_editing || m_submitFrame == Time::FrameCount()) return;
    for (const InputEvent& event : Input::Events()) {
        if (const auto* typed = std::get_if<TextInput>(&event)) Replace(m_caretPlace, 0, typed->text);
        if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) HandleKey(key->key);
        // A Return or Escape ends the editing in mid-loop. The events after it are not typed, and
        // ShowCaret is not reached, as its caret is being destroyed.
        if (!m_editing) return;
    }
    ShowCaret();
}

void InputField::BeginEditing() {
    if (m_editing) return;
    m_editing = true;
    Input::SetTyping(true);
    m_caret = Object::Create("Caret", &display->GetTransform())->AddComponent<UiImage>();
    m_caret->raycastTarget = false;
    ShowCaret();
}

void InputField::EndEditing() {
    // Clearing the flag first makes further calls do nothing, so onEndEdit is raised once per
    // editing, though a key, a deselection and the loss of interactability can each lead here.
    if (!std::exchange(m_editing, false)) return;
    Input::SetTyping(false);
    if (m_caret) {
        m_caret->SetEnabled(false);
        Destroy(&m_caret->GetObject());
    }
    // A copy, so that a listener that calls SetContent does not change the string which the others
    // receive.
    onEndEdit.Raise(std::string(m_content));
}

void InputField::HandleKey(Key key) {
    // Positions are unsigned, so 0 must not be decremented. At the start, Backspace then replaces
    // 0 characters with nothing and raises no event.
    const std::size_t before = m_caretPlace > 0 ? m_caretPlace - 1 : 0;
    switch (key) {
        case Key::Backspace: return Replace(before, m_caretPlace - before, {});
        case Key::Delete: return Replace(m_caretPlace, 1, {});
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(m_caretPlace + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Utf8::Length(m_content));
        case Key::Return:
        case Key::Escape: return EndEditing();
        default: return;
    }
}

// Puts as much of `typed` as the limit allows in the place of some characters, and the caret after it.
void InputField::Replace(std::size_t first, std::size_t count, std::string_view typed) {
    // Works on decoded characters, so that an erase or a cut cannot split a UTF-8 sequence.
    // `first` must not lie past the end, which MoveCaret ensures for the caret.
    std::u32string characters = Utf8::Decode(m_content).erase(first, count);
    std::u32string added = Utf8::Decode(typed);
    std::erase_if(added, [](char32_t character) { return character < U' '; });
    if (characterLimit > 0) {
        // With a limit of 5 and 4 characters kept, "xyz" is cut to "x". Content already over the
        // limit gives a negative room, which is clamped to 0, so nothing is added.
        added.resize(Clamp(characterLimit - std::ssize(characters), 0, std::ssize(added)));
    }
    const std::string content = Utf8::Encode(characters.insert(first, added));
    const bool changed = std::exchange(m_content, content) != content;
    MoveCaret(first + added.size());
    if (changed) onValueChanged.Raise(content);
}

void InputField::MoveCaret(std::size_t place) {
    m_caretPlace = std::min(place, Utf8::Length(m_content));
    m_caretMovedAt = Time::RealNow();
    // Before creation the display may not be found yet; OnCreate shows the content then.
    if (IsCreated()) ShowContent();
}

// Shows the longest run of characters round the caret that fits the box.
void InputField::ShowContent() {
    if (placeholder) placeholder->SetEnabled(m_content.empty());
    display->SetContent(m_content);
    const TextLayout& layout = display->Layout();
    const auto fits = [&, room = display->Rectangle().Width()](std::size_t first, std::size_t end) {
        return layout.Character(end).cursor.x - layout.Character(first).cursor.x <= room;
    };
    std::size_t end = Utf8::Length(m_content);
    // The start first moves right until the caret fits, then left while the whole tail still fits,
    // and last the end is cut. With room for 5 equal characters, 8 typed ones and the caret at the
    // end, characters 3 to 7 show. Moving the caret to 1 makes the start 1 and the end 6.
    m_firstShown = std::min(m_firstShown, m_caretPlace);
    while (m_firstShown < m_caretPlace && !fits(m_firstShown, m_caretPlace)) ++m_firstShown;
    while (m_firstShown > 0 && fits(m_firstShown - 1, end)) --m_firstShown;
    while (end > m_caretPlace && !fits(m_firstShown, end)) --end;
    display->SetContent(std::string(Utf8::Slice(m_content, m_firstShown, end - m_firstShown)));
}

void InputField::ShowCaret() {
    const TextLayout& layout = display->Layout();
    if (layout.Lines().empty()) return;
    const float height = layout.Lines().front().height;
    const Vec2 top = layout.Character(m_caretPlace - m_firstShown).cursor;
    m_caret->Rectangle().SetSize({caretWidth, height});
    m_caret->GetTransform().SetLocalPosition({top.x, top.y - height / 2, 0});
    // Counted from the last caret move, so the caret stays lit while the player types: lit at 0.3
    // seconds, dark at 0.7, lit again at 1.2.
    const bool lit = std::fmod(Time::RealNow() - m_caretMovedAt, blinkPeriod) < blinkPeriod / 2;
    m_caret->color = lit ? display->color : Colors::clear;
}

}  // namespace Stage
