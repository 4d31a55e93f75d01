/*
 * Keeps a picture in memory and sends it to OpenGL ES when it is first bound. Colours come from an
 * image or from PNG bytes decoded on demand, while single-channel textures keep plain bytes in
 * m_levels that Write() can change. Bind() uploads everything once, and after that only the span
 * of rows written since. The upload methods act on the texture that Bind() has just bound, so they
 * must not be called without it.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Stage {
namespace {

// Icons and figures are often drawn far smaller than they are; larger pictures would only pay for the slower sampling.
constexpr int largestMipmappedSide = 512;

// Filtering straight alpha would bleed the colour of invisible pixels into the edges.
void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: level 3 at alpha 128 gives (384 + 127) / 255 = 2,
        // where plain division would give 1.
        const auto scale = [&](std::uint8_t level) { return std::uint8_t((level * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void SetWrapping(bool repeat) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

Texture::Texture(Image image) : Texture(glm::ivec2(image.Width(), image.Height())) {
    m_image = std::move(image);
}

Resource<Texture> Texture::Load(const ResourceFile& file) {
    const auto size = Image::SizeOfPng(file.bytes);
    // A file without a readable size fails here; damage farther in shows only when Pixels()
    // decodes it.
    if (!size) throw std::runtime_error("the picture is damaged");
    Resource<Texture> texture(new Texture(*size));
    texture->m_png = file.bytes;
    texture->m_fileName = file.name;
    return texture;
}

std::shared_ptr<Texture> Texture::SingleChannel(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(glm::ivec2(width, height)));
    texture->m_levels.resize(std::size_t(texture->Width()) * texture->Height());
    return texture;
}

const Image& Texture::Pixels() const {
    if (!m_image.IsEmpty() || m_png.empty()) return m_image;
    if (auto image = Image::FromPng(m_png)) {
        m_image = std::move(*image);
    } else {
        Log::Error("{}: the picture is damaged", m_fileName);
        // Without its bytes the file is not tried again, so the error is logged once and Upload()
        // sends a clear picture.
        m_png.clear();
    }
    return m_image;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> rows) {
    if (width <= 0 || height <= 0) return;
    const bool fits = x >= 0 && y >= 0 && x + width <= Width() && y + height <= Height();
    // Colour textures have no m_levels and are refused. More bytes than the block needs are
    // allowed; the rest is ignored.
    if (m_levels.empty() || !fits || rows.size() < std::size_t(width) * height) {
        throw std::out_of_range("the block does not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(rows.subspan(std::size_t(row) * width, width), &m_levels[std::size_t(y + row) * Width() + x]);
    }
    // An end of 0 means that nothing waits, and the old first row no longer counts. Writes to rows
    // 10 to 19 and 40 to 49 leave one span from 10 to 50, with the rows between sent along.
    m_firstChangedRow = m_changedRowsEnd > 0 ? std::min(m_firstChangedRow, y) : y;
    m_changedRowsEnd = std::max(m_changedRowsEnd, y + height);
}

void Texture::Bind(const GpuContext& context, bool repeat) const {
    const bool isNew = !m_name;
    if (isNew) {
        GLuint name = 0;
        glGenTextures(1, &name);
        m_name = GpuName(context, name, [](unsigned old) { glDeleteTextures(1, &old); });
    }
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
    if (isNew) Upload();
    // A new single-channel texture went up whole just above, which reset the span, so its rows are
    // not sent twice.
    if (m_changedRowsEnd > 0) UploadChangedRows();
    // Wrapping belongs to the texture, so it is set only when it changes. A new texture needs it
    // in either case, because OpenGL starts with repeating.
    if (isNew || repeat != m_repeats) SetWrapping(repeat);
    m_repeats = repeat;
}

void Texture::Upload() const {
    // OpenGL's default filter expects mipmaps, and without them the texture would be incomplete
    // and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!m_levels.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE, m_levels.data());
        m_changedRowsEnd = 0;
    } else if (!Pixels().IsEmpty()) {
        UploadColors();
    } else {
        const std::vector<Pixel> clear(std::size_t(Width()) * Height());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
}

void Texture::UploadColors() const {
    // What came from a file can be decoded again, so its pixels are not kept.
    Image image = m_png.empty() ? m_image : std::exchange(m_image, {});
    m_opaque = std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    // Comes before the smaller copies are made, so that they are premultiplied too.
    if (!m_opaque) Premultiply(image.Pixels());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    if (!m_mayHaveMipmaps || std::max(Width(), Height()) > largestMipmappedSide) return;
    // Made here rather than by the driver: a software renderer makes them by drawing, and first waits for every frame
    // still being rasterised, which cost each new picture a frame or two.
    for (int level = 1; image.Width() > 1 || image.Height() > 1; ++level) {
        // The chain must reach 1 x 1 to be complete: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
        image = image.Halved();
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels().data());
    }
    // Set only once all levels are there. It samples smoothly within the one level nearest in
    // size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::UploadChangedRows() const {
    // Whole rows go up, since they lie one after another in m_levels and need no repacking.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, Width(), m_changedRowsEnd - m_firstChangedRow, GL_RED,
                    GL_UNSIGNED_BYTE, &m_levels[std::size_t(m_firstChangedRow) * Width()]);
    m_changedRowsEnd = 0;
}

}  // namespace Stage
