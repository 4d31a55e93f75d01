#pragma once

#include <string>

#include "engine/render/Image.h"

namespace Testing {

class Game;

// The frame as the player would see it now. Points are pixels from the bottom left.
class Picture {
public:
    static Picture Take();

    Stage::Color At(int x, int y) const { return m_image.At(x, y).ToColor(); }
    Stage::Color At(const Stage::Vec2& point) const { return At(Stage::ToInt(point.x), Stage::ToInt(point.y)); }
    // Where the main camera shows a point of the world.
    Stage::Color AtWorld(const Stage::Vec3& point) const;

    // The number of pixels near a colour, and the box round them; an empty box when there is none.
    int Count(const Stage::Color& color, float tolerance = 0.05f) const;
    Stage::Rect BoxOf(const Stage::Color& color, float tolerance = 0.05f) const;

    const Stage::Image& Pixels() const { return m_image; }

private:
    explicit Picture(Stage::Image image) : m_image(std::move(image)) {}

    std::vector<Stage::Vec2> PlacesOf(const Stage::Color& color, float tolerance) const;

    Stage::Image m_image;
};

// Adds a sprite to the test's content. `settings` is YAML, such as "{pivot: [0.5, 0], pixelsPerUnit: 1}".
void WriteSprite(const Game& game, const std::string& path, const Stage::Image& image,
                 std::string_view settings = "{}");

}  // namespace Testing
