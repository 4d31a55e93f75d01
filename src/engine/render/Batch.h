#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/maths/Maths.h"
#include "engine/render/Image.h"

namespace Stage {

class Material;
struct Mesh;
class PropertyBlock;
class Texture;

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color = Colors::white;
};

enum class Shading : std::uint8_t {
    Picture,        // the texture times the vertex colour
    DistanceField,  // the vertex colour where a single-channel texture is above one half, with a smooth edge
};

// What triangles are drawn with. All that it points to must last until the frame has been drawn.
struct Paint {
    const Texture* texture = nullptr;  // none: plain colour
    Shading shading = Shading::Picture;
    const Material* material = nullptr;  // when set, its shader takes the place of `shading`
    const PropertyBlock* properties = nullptr;

    bool operator==(const Paint&) const = default;
};

// Triangles in drawing order. Neighbours of one paint, clip and mask share a draw call.
class Batch {
public:
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    enum class MaskStep : std::uint8_t { Inside, Raise, Lower };

    struct State {
        Paint paint;
        glm::ivec4 clip;  // pixels: left, bottom, right, top
        int maskLevel = 0;
        MaskStep maskStep = MaskStep::Inside;

        bool operator==(const State&) const = default;
    };

    struct DrawCall {
        State state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool translucent = false;       // some vertex is
        std::optional<Mat4> transform;  // of a mesh; all other vertices are already placed
    };

    // Empties the batch, keeping its memory.
    void Begin(const Mat4& viewProjection, glm::ivec2 targetSize);

    // Places what is added next: in the world for a camera, in screen pixels for an overlay.
    void SetTransform(const Mat4& transform) { m_transform = transform; }
    // How many pixels of the target one unit upwards takes, at the origin of the current transform.
    float PixelsPerUnit() const;

    // Four vertices a quad, going round it.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices, const Color& tint = Colors::white);
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Color& tint = Colors::white);
    // Takes a draw call of its own, in which the shader sees the vertices in the mesh's space.
    void AddMesh(const Paint& paint, const Mesh& mesh);

    // Keeps what follows inside the screen box round `rect`, which is placed by the current transform. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    // What is added between BeginMask and EndMask is not shown: its visible pixels become the shape that all up to
    // PopMask is kept inside. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    // Closes the clips and masks that are still open.
    void Unwind();

    const Mat4& ViewProjection() const { return m_viewProjection; }
    std::span<const PackedVertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const DrawCall> Calls() const { return m_calls; }

private:
    struct CallRange {
        std::size_t first = 0, end = 0;
    };

    bool IsClippedAway() const;
    DrawCall& StartCall(const Paint& paint);
    DrawCall& CallFor(const Paint& paint);
    void AppendVertices(DrawCall& call, std::span<const Vertex> vertices, const Color& tint);
    void AppendTriangles(DrawCall& call, std::size_t vertexCount, std::span<const std::uint32_t> indices);

    Mat4 m_viewProjection{1};
    Mat4 m_transform{1};
    glm::ivec2 m_targetSize{};
    State m_state;
    std::vector<glm::ivec4> m_outerClips;
    std::vector<CallRange> m_masks;

    std::vector<PackedVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<DrawCall> m_calls;
};

}  // namespace Stage
