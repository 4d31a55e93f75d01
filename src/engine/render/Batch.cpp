/*
 * Gathers geometry into one list of vertices and one of indices, with draw calls that name ranges
 * of indices. Neighbouring additions with equal state share a call, while a mesh gets its own and
 * keeps its transform there. Clips and masks nest as stacks and change the state that later
 * additions carry. Begin starts afresh and must come first; Unwind closes what is still open.
 */
#include "engine/render/Batch.h"

#include "engine/render/Mesh.h"

namespace Stage {

void Batch::Begin(const Mat4& viewProjection, glm::ivec2 targetSize) {
    m_viewProjection = viewProjection;
    m_transform = Mat4(1);
    m_targetSize = targetSize;
    m_state = {.clip = {0, 0, targetSize.x, targetSize.y}};
    m_outerClips.clear();
    m_masks.clear();
    m_vertices.clear();
    m_indices.clear();
    m_calls.clear();
}

void Batch::AddQuads(const Paint& paint, std::span<const Vertex> vertices, const Color& tint) {
    if (vertices.size() < 4 || IsClippedAway()) return;
    DrawCall& call = CallFor(paint);
    const auto first = std::uint32_t(m_vertices.size());
    for (std::uint32_t quad = first; quad + 4 <= first + vertices.size(); quad += 4) {
        // Corners run around the quad: one that starts at vertex 8 gives 8, 9, 10 and 8, 10, 11.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(quad + corner);
    }
    // Counts from the call's start, as the call may hold earlier additions.
    call.indexCount = m_indices.size() - call.firstIndex;
    AppendVertices(call, vertices, tint);
}

void Batch::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                         const Color& tint) {
    if (indices.empty() || IsClippedAway()) return;
    DrawCall& call = CallFor(paint);
    AppendTriangles(call, vertices.size(), indices);
    AppendVertices(call, vertices, tint);
}

void Batch::AddMesh(const Paint& paint, const Mesh& mesh) {
    if (mesh.triangles.empty() || IsClippedAway()) return;
    DrawCall& call = StartCall(paint);
    // The vertices stay in the mesh's own space; a transform here also keeps later additions from
    // joining this call.
    call.transform = m_transform;
    AppendTriangles(call, mesh.vertices.size(), mesh.triangles);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        m_vertices.push_back({mesh.vertices[i], i < mesh.uv.size() ? mesh.uv[i] : Vec2(0),
                              Pixel::From(i < mesh.colors.size() ? mesh.colors[i] : Colors::white)});
    }
}

float Batch::PixelsPerUnit() const {
    const Mat4 toClipSpace = m_viewProjection * m_transform;
    const float distance = toClipSpace[3].w;
    // Clip space is 2 high: if one unit up spans 1 there at w = 10 on a target 600 high, that
    // makes 600 / 20 = 30 pixels. At or behind the camera there is no scale, hence 0.
    return distance > 0 ? Length(Vec2(toClipSpace[1]) * Vec2(m_targetSize)) / (2 * distance) : 0;
}

void Batch::PushClip(const Rect& rect) {
    const Mat4 toClipSpace = m_viewProjection * m_transform;
    // Starts inside out, so that a rectangle wholly behind the camera gives an empty clip and
    // IsClippedAway holds.
    Vec2 low(1), high(-1);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec4 point = toClipSpace * Vec4(rect.Min() + corner * rect.Size(), 0, 1);
        if (point.w <= 0) continue;
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(glm::round((glm::clamp(point, -1.f, 1.f) + 1.f) * 0.5f * Vec2(m_targetSize)));
    };
    const glm::ivec4 outer = m_outerClips.emplace_back(m_state.clip);
    m_state.clip = {glm::max(toPixels(low), {outer.x, outer.y}), glm::min(toPixels(high), {outer.z, outer.w})};
}

void Batch::PopClip() {
    if (m_outerClips.empty()) return;
    m_state.clip = m_outerClips.back();
    m_outerClips.pop_back();
}

void Batch::BeginMask() {
    m_masks.push_back({m_calls.size(), m_calls.size()});
    m_state.maskStep = MaskStep::Raise;
}

void Batch::EndMask() {
    // Does nothing unless a mask is being drawn, so PopMask can call it either way.
    if (m_state.maskStep != MaskStep::Raise) return;
    m_masks.back().end = m_calls.size();
    m_state.maskStep = MaskStep::Inside;
    ++m_state.maskLevel;
}

// Drawing the mask's own triangles again takes its level out of the stencil buffer.
void Batch::PopMask() {
    if (m_masks.empty()) return;
    EndMask();
    for (std::size_t i = m_masks.back().first; i < m_masks.back().end; ++i) {
        // A copy, since push_back can move the calls in memory. EndMask has fixed the range, so
        // the loop does not run on into the copies.
        DrawCall call = m_calls[i];
        call.state.maskStep = MaskStep::Lower;
        call.state.maskLevel = m_state.maskLevel;
        m_calls.push_back(call);
    }
    m_masks.pop_back();
    --m_state.maskLevel;
}

void Batch::Unwind() {
    while (!m_masks.empty()) PopMask();
    while (!m_outerClips.empty()) PopClip();
}

bool Batch::IsClippedAway() const {
    return m_state.clip.z <= m_state.clip.x || m_state.clip.w <= m_state.clip.y;
}

Batch::DrawCall& Batch::StartCall(const Paint& paint) {
    m_state.paint = paint;
    return m_calls.emplace_back(DrawCall{.state = m_state, .firstIndex = std::uint32_t(m_indices.size())});
}

Batch::DrawCall& Batch::CallFor(const Paint& paint) {
    m_state.paint = paint;
    // A call with a transform would move these vertices a second time, as AppendVertices has
    // applied theirs already. A difference in paint, clip or mask needs a new call too.
    const bool continues = !m_calls.empty() && !m_calls.back().transform && m_calls.back().state == m_state;
    return continues ? m_calls.back() : StartCall(paint);
}

void Batch::AppendVertices(DrawCall& call, std::span<const Vertex> vertices, const Color& tint) {
    const Vec3 right(m_transform[0]), up(m_transform[1]), forward(m_transform[2]), origin(m_transform[3]);
    const Color* lastColor = nullptr;
    Pixel packed;
    for (const auto& [position, uv, color] : vertices) {
        // Packs again just where the color changes, so a run of one color costs comparisons alone.
        if (!lastColor || color != *lastColor) {
            lastColor = &color;
            packed = Pixel::From(color * tint);
            call.translucent |= packed.a < 255;
        }
        m_vertices.push_back({origin + right * position.x + up * position.y + forward * position.z, uv, packed});
    }
}

// For vertices that are about to be appended. A triangle that names a missing one is left out.
void Batch::AppendTriangles(DrawCall& call, std::size_t vertexCount, std::span<const std::uint32_t> indices) {
    const auto first = std::uint32_t(m_vertices.size());
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertexCount) continue;
        // Indices count from the start of this addition: with 100 vertices already there, 2
        // becomes 102.
        for (const std::uint32_t index : indices.subspan(i, 3)) m_indices.push_back(first + index);
    }
    call.indexCount = m_indices.size() - call.firstIndex;
}

}  // namespace Stage
