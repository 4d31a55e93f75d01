#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/render/GpuName.h"
#include "engine/render/Image.h"

namespace Stage {

struct ResourceFile;

// A picture to draw with; (0, 0) is its bottom left corner. A file is not decoded before its pixels are needed, and
// nothing reaches the graphics device before it is drawn.
class Texture {
public:
    explicit Texture(Image image);
    virtual ~Texture() = default;

    static constexpr std::string_view suffix = ".png";
    static Resource<Texture> Load(const ResourceFile& file);

    // One byte a pixel, all 0: for glyph atlases, drawn with `Shading::DistanceField`.
    static std::shared_ptr<Texture> SingleChannel(int width, int height);

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    glm::ivec2 Size() const { return m_size; }

    // Good until the texture is next drawn. Empty for a damaged file and for what was not made from colours.
    const Image& Pixels() const;

    // Replaces a block of a single-channel texture: `rows` holds width x height bytes, the first row going to `y`
    // (so v = y / Height()). Only the rows that changed are sent to the device again.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> rows);

    // Before it is first drawn: keeps it from being sampled through smaller copies of itself.
    void ForgoMipmaps() { m_mayHaveMipmaps = false; }

    // For the device: binds it to the active texture unit, sending whatever is not there yet.
    void Bind(const GpuContext& context, bool repeat) const;
    // Known once it has been bound.
    bool IsOpaque() const { return m_opaque; }

protected:
    explicit Texture(glm::ivec2 size) : m_size(glm::max(size, 1)) {}

    unsigned Name() const { return m_name.Get(); }

private:
    void Upload() const;
    void UploadColors() const;
    void UploadChangedRows() const;

    glm::ivec2 m_size;
    std::string m_fileName;
    std::vector<std::uint8_t> m_levels;
    bool m_mayHaveMipmaps = true;
    mutable std::string m_png;
    mutable Image m_image;
    mutable int m_firstChangedRow = 0;
    mutable int m_changedRowsEnd = 0;

    mutable GpuName m_name;
    mutable bool m_opaque = false;
    mutable bool m_repeats = false;
};

}  // namespace Stage
