#pragma once

#include "engine/input/InputEvent.h"
#include "support/Game.h"

namespace Testing {

// Plays as a player does, by events at screen positions. Each gesture steps the frames that it takes.
class Hand {
public:
    explicit Hand(Game& game, int pointer = 0) : m_game(game), m_pointer(pointer) {}

    void Press(Stage::Vec2 point);
    void MoveTo(Stage::Vec2 point);
    void Release();
    Stage::Vec2 Position() const { return m_point; }

    void Tap(Stage::Vec2 point);
    // Taps the screen where the object is shown: whatever covers it gets the tap.
    void Tap(const Stage::Object& object) { Tap(ScreenPointOf(object)); }
    void Tap(std::string_view path) { Tap(m_game.Find(path)); }
    void Drag(Stage::Vec2 from, Stage::Vec2 to, int frames = 10);

    void PressKey(Stage::Key key);
    void ReleaseKey(Stage::Key key);
    void TapKey(Stage::Key key);
    void Type(std::string text);

    // The middle of an interface element, or where the main camera sees any other object.
    static Stage::Vec2 ScreenPointOf(const Stage::Object& object);

private:
    void Send(Stage::InputEvent event);
    void Point(Stage::PointerInput::Action action, Stage::Vec2 point);

    Game& m_game;
    int m_pointer;
    Stage::Vec2 m_point;
};

}  // namespace Testing
