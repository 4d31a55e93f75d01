/*
 * Collects input events and answers what is held, pressed, released or touched in the current
 * frame. Queue only stores an event; BeginFrame, joined to the input phase, clears the marks of
 * the last frame and applies the stored events in order. The free functions then read the one
 * Devices instance, so their answers change between frames, not in the middle of one, apart from
 * the typing flag, which is set directly.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Service.h"

namespace Stage::Input {
namespace {

constexpr float stickDeadZone = 0.2f;

struct AxisBinding {
    std::string_view name;
    std::array<Key, 3> negative;
    std::array<Key, 3> positive;
};

// In the order of the stick's axes.
constexpr std::array<AxisBinding, 2> axisBindings{{
    {"Horizontal", {Key::Left, Key::A, Key::PadLeft}, {Key::Right, Key::D, Key::PadRight}},
    {"Vertical", {Key::Down, Key::S, Key::PadDown}, {Key::Up, Key::W, Key::PadUp}},
}};

struct ButtonState {
    void Set(bool isDown) {
        // Only a change leaves a mark, so a repeated down event does not count as another press.
        if (isDown != down) (isDown ? pressed : released) = true;
        down = isDown;
    }
    void BeginFrame() { pressed = released = false; }
    // A key that goes down and up within one frame still counts as held for that frame.
    bool Held() const { return down || pressed; }

    bool down = false;
    bool pressed = false;
    bool released = false;
};

// The keyboard, the pointer and the pad as the queued events have left them.
class Devices : public Service<Devices> {
public:
    Devices() { Join(Phase::Input, &Devices::BeginFrame); }

    ButtonState& Of(Key key) { return m_keys.at(static_cast<std::size_t>(key)); }
    ButtonState& Of(PointerButton button) { return m_buttons.at(static_cast<std::size_t>(button)); }

    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec2 wheel;
    std::array<float, axisBindings.size()> stick{};
    bool typing = false;

private:
    void BeginFrame() {
        for (ButtonState& key : m_keys) key.BeginFrame();
        for (ButtonState& button : m_buttons) button.BeginFrame();
        wheel = {};
        // What was queued since the last frame becomes current, and the old buffer is emptied for
        // reuse. Spans from Events are valid only until this point.
        events.swap(queued);
        queued.clear();
        for (const InputEvent& event : events) std::visit([this](const auto& input) { Apply(input); }, event);
    }

    void Apply(const KeyInput& input) {
        if (input.key != Key::None) Of(input.key).Set(input.down);
    }
    void Apply(const TextInput&) {}
    void Apply(const WheelInput& input) { wheel += input.notches; }
    // Stays until the next stick event, unlike the wheel, which adds up within a frame and
    // restarts at zero.
    void Apply(const StickInput& input) { stick.at(input.axis) = input.value; }

    void Apply(const PointerInput& input) {
        using enum PointerInput::Action;
        if (input.action == Leave) return;
        if (input.pointer != mousePointer) {
            // Tested before TrackFinger adds the new touch. The first finger down acts as the
            // pointer until it lifts, and no other takes over: if finger 2 stays down after finger
            // 1 is gone, it moves only its touch, and a new pointer finger needs all touches to
            // end first.
            if (input.action == Press && touches.empty()) m_firstFinger = input.pointer;
            TrackFinger(input);
            if (input.pointer != m_firstFinger) return;
            if (input.action == Release) m_firstFinger.reset();
        }
        pointer = input.position;
        if (input.action != Move) Of(input.button).Set(input.action == Press);
    }

    void TrackFinger(const PointerInput& input) {
        const auto touch = std::ranges::find(touches, input.pointer, &Touch::finger);
        if (touch == touches.end()) {
            // A finger whose press was not seen is ignored when it moves or lifts.
            if (input.action == PointerInput::Action::Press) touches.push_back({input.pointer, input.position});
        } else if (input.action == PointerInput::Action::Release) {
            touches.erase(touch);
        } else {
            touch->position = input.position;
        }
    }

    std::array<ButtonState, keyCount> m_keys;
    std::array<ButtonState, pointerButtonCount> m_buttons;
    std::optional<int> m_firstFinger;
};

float AxisValue(const AxisBinding& binding, float stick) {
    const int keys = std::ranges::any_of(binding.positive, KeyHeld) - std::ranges::any_of(binding.negative, KeyHeld);
    // Opposite keys cancel out to 0 and leave the axis to the stick. While text is being typed,
    // keys do not steer but the stick still does.
    if (keys != 0 && !IsTyping()) return static_cast<float>(keys);
    // Measures from the edge of the dead zone, so movement starts gently rather than with a jump:
    // 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
    return Sign(stick) * InverseLerp(stickDeadZone, 1, std::abs(stick));
}

}  // namespace

void Queue(InputEvent event) {
    Devices::Get().queued.push_back(std::move(event));
}
std::span<const InputEvent> Events() {
    return Devices::Get().events;
}

bool KeyHeld(Key key) {
    return Devices::Get().Of(key).Held();
}
bool KeyPressed(Key key) {
    return Devices::Get().Of(key).pressed;
}
bool KeyReleased(Key key) {
    return Devices::Get().Of(key).released;
}

bool PointerHeld(PointerButton button) {
    return Devices::Get().Of(button).Held();
}
bool PointerReleased(PointerButton button) {
    return Devices::Get().Of(button).released;
}
Vec2 PointerPosition() {
    return Devices::Get().pointer;
}

std::span<const Touch> Touches() {
    return Devices::Get().touches;
}

float Axis(std::string_view name) {
    const auto binding = std::ranges::find(axisBindings, name, &AxisBinding::name);
    if (binding == axisBindings.end()) throw std::invalid_argument(fmt::format("there is no input axis '{}'", name));
    return AxisValue(*binding, Devices::Get().stick[binding - axisBindings.begin()]);
}

Vec2 Wheel() {
    return Devices::Get().wheel;
}

void SetTyping(bool typing) {
    Devices::Get().typing = typing;
}
bool IsTyping() {
    return Devices::Get().typing;
}

}  // namespace Stage::Input
