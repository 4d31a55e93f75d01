#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/Maths.h"

namespace Stage {

// A colour of eight bits a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color) { return {Level(color.r), Level(color.g), Level(color.b), Level(color.a)}; }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;

private:
    static std::uint8_t Level(float value) {
        return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
    }
};

// Pixels in memory, in rows from the bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // Both give nothing for bytes that are no PNG file; the first reads only the header.
    static std::optional<glm::ivec2> SizeOfPng(std::string_view bytes);
    static std::optional<Image> FromPng(std::string_view bytes);
    std::string ToPng() const;

    // Half as wide and as high, but never less than one pixel: each pixel is the mean of those it covers.
    Image Halved() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }

    // A place outside reads as the nearest pixel inside, and is not written.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel pixel);

    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace Stage
