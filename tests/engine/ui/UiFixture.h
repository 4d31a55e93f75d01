#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/Hand.h"
#include "support/Matchers.h"

namespace Testing {

// A screen of 1000 by 500 pixels.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Stage::Screen::SetSize(1000, 500); }

    // Loads the objects, which are indented, under an overlay canvas "Canvas" of one unit a pixel.
    void Show(std::string_view objects) {
        game.Load(fmt::format("\n- name: Canvas\n  components: [{{Canvas: {{}}}}]\n  children:\n{}", objects));
        game.Step();
    }

    Stage::RectTransform& RectOf(std::string_view path) const { return game.Find<Stage::RectTransform>(path); }

    // Left, bottom, width and height on the screen.
    Stage::Vec4 Box(std::string_view path) const {
        const Stage::Rect rect = RectOf(path).ScreenRect();
        return {rect.Min(), rect.Size()};
    }
    static auto Is(float left, float bottom, float width, float height) {
        return Near(Stage::Vec4(left, bottom, width, height), 0.01f);
    }

    Game game;
    Hand hand{game};
};

}  // namespace Testing
