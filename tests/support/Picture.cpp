/*
 * Captures the rendered frame and answers questions about its colours. Count and BoxOf both draw
 * on PlacesOf, which compares every pixel with the wanted colour, so the two agree on what
 * matches. WriteSprite works the other way: it puts an image and its settings into the game's
 * content under one path with two suffixes.
 */
#include "support/Picture.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "support/Game.h"

namespace Testing {

Picture Picture::Take() {
    return Picture(Stage::Graphics::Get().Capture());
}

Stage::Color Picture::AtWorld(const Stage::Vec3& point) const {
    return At(Stage::Vec2(Stage::Camera::Main()->WorldToScreenPoint(point)));
}

int Picture::Count(const Stage::Color& color, float tolerance) const {
    return PlacesOf(color, tolerance).size();
}

Stage::Rect Picture::BoxOf(const Stage::Color& color, float tolerance) const {
    const std::vector<Stage::Vec2> places = PlacesOf(color, tolerance);
    if (places.empty()) return {};
    Stage::Vec2 low = places.front(), high = low;
    for (const Stage::Vec2& place : places) {
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    // The largest matching coordinates name a pixel, so one is added to reach its far edge: a lone
    // match at (3, 5) gives a box from (3, 5) to (4, 6).
    return Stage::Rect::FromCorners(low, high + 1.f);
}

std::vector<Stage::Vec2> Picture::PlacesOf(const Stage::Color& color, float tolerance) const {
    std::vector<Stage::Vec2> places;
    for (int y = 0; y < m_image.Height(); ++y) {
        for (int x = 0; x < m_image.Width(); ++x) {
            if (Stage::Distance(At(x, y).Channels(), color.Channels()) <= tolerance) places.emplace_back(x, y);
        }
    }
    return places;
}

void WriteSprite(const Game& game, const std::string& path, const Stage::Image& image, std::string_view settings) {
    game.WriteContent(path + std::string(Stage::Sprite::suffix), image.ToPng());
    game.WriteContent(path + std::string(Stage::Sprite::settingsSuffix), settings);
}

}  // namespace Testing
