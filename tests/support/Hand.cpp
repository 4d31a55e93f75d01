/*
 * Turns gestures into input events and plays them in the running game. Everything goes through
 * `Send`, which queues one event and steps one frame, so that the game sees a press and its
 * release in different frames: a tap takes two.
 */
#include "support/Hand.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Stage;

void Hand::Press(Vec2 point) {
    Point(PointerInput::Action::Press, point);
}
void Hand::MoveTo(Vec2 point) {
    Point(PointerInput::Action::Move, point);
}
void Hand::Release() {
    Point(PointerInput::Action::Release, m_point);
}

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
}

// The press already happens at the start, so the moves count from 1 and the last one lands on
// `to`. With 10 moves the drag takes 12 frames.
void Hand::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) MoveTo(glm::mix(from, to, Progress(frame, frames)));
    Release();
}

void Hand::PressKey(Key key) {
    Send(KeyInput{key, true});
}
void Hand::ReleaseKey(Key key) {
    Send(KeyInput{key, false});
}

void Hand::TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void Hand::Type(std::string text) {
    Send(TextInput{std::move(text)});
}

Vec2 Hand::ScreenPointOf(const Object& object) {
    if (const auto rectangle = object.GetComponent<RectTransform>()) return rectangle->ScreenRect().Center();
    return Camera::Main()->WorldToScreenPoint(object.GetTransform().Position());
}

void Hand::Send(InputEvent event) {
    Input::Queue(std::move(event));
    m_game.Step();
}

void Hand::Point(PointerInput::Action action, Vec2 point) {
    // Kept for `Release`, which has to let go where the pointer was last.
    m_point = point;
    Send(PointerInput{action, point, m_pointer});
}

}  // namespace Testing
