/*
 * Converts between PNG files and pixels in memory with the stb libraries, and reads, writes and
 * halves those pixels. Rows in memory start at the bottom and those of a PNG at the top, so
 * FromPng and ToPng turn the picture over. Before it decodes anything, FromPng has SizeOfPng
 * refuse other formats and oversized pictures.
 */
#include "engine/render/Image.h"

#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace Stage {
namespace {

constexpr int channels = sizeof(Pixel);
// At four bytes a pixel, the largest picture let through takes 256 MiB.
constexpr int longestSide = 8192;
constexpr std::string_view pngSignature = "\x89PNG";

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}  // namespace

// A negative side counts as 0 and makes the image empty. The product is taken as std::size_t,
// since it could overflow an int.
Image::Image(int width, int height, Pixel fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(std::size_t(m_width) * m_height, fill) {}

std::optional<glm::ivec2> Image::SizeOfPng(std::string_view bytes) {
    glm::ivec2 size;
    // The library can read other formats too, so the signature is checked first.
    if (!bytes.starts_with(pngSignature)) return std::nullopt;
    if (!stbi_info_from_memory(Data(bytes), int(bytes.size()), &size.x, &size.y, nullptr)) return std::nullopt;
    if (std::max(size.x, size.y) > longestSide) return std::nullopt;
    return size;
}

std::optional<Image> Image::FromPng(std::string_view bytes) {
    if (!SizeOfPng(bytes)) return std::nullopt;
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(Data(bytes), int(bytes.size()), &width, &height, nullptr, channels), stbi_image_free);
    // The header may be sound and the data after it damaged.
    if (!topDown) return std::nullopt;

    Image image(width, height);
    const std::size_t rowBytes = std::size_t(width) * channels;
    for (int y = 0; y < height; ++y) {
        void* row = &image.m_pixels[std::size_t(y) * width];
        // With three rows, y = 0 takes row 2 of the file and y = 2 takes row 0.
        std::memcpy(row, topDown.get() + (height - 1 - y) * rowBytes, rowBytes);
    }
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    if (IsEmpty()) return bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    const Pixel* topRow = &m_pixels[std::size_t(m_height - 1) * m_width];
    // Starts at the top row, which is stored last, and walks back through memory with a negative
    // stride.
    stbi_write_png_to_func(append, &bytes, m_width, m_height, channels, topRow, -m_width * channels);
    return bytes;
}

Pixel Image::At(int x, int y) const {
    if (IsEmpty()) return {};
    return m_pixels[std::size_t(std::clamp(y, 0, m_height - 1)) * m_width + std::clamp(x, 0, m_width - 1)];
}

void Image::Set(int x, int y, Pixel pixel) {
    if (x >= 0 && x < m_width && y >= 0 && y < m_height) m_pixels[std::size_t(y) * m_width + x] = pixel;
}

Image Image::Halved() const {
    // A width of 5 becomes 2, and 1 stays 1. An empty image gives a single pixel of zeroes.
    Image half(std::max(1, m_width / 2), std::max(1, m_height / 2));
    if (IsEmpty()) return half;
    const auto bytes = [](auto& pixels) { return reinterpret_cast<decltype(&pixels.front().r)>(pixels.data()); };
    // Averages each channel as stored: alpha does not weigh the colours.
    stbir_resize_uint8_generic(bytes(m_pixels), m_width, m_height, 0, bytes(half.m_pixels), half.m_width, half.m_height,
                               0, channels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return half;
}

}  // namespace Stage
