#pragma once

#include <memory>

#include "engine/render/Batch.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Stage {

class RenderTexture;

// Carries batches out in OpenGL, in the context of a window that outlives it.
class Device {
public:
    explicit Device(GpuContext context);

    // What shaders read as `_Time`.
    void SetTime(float seconds) { m_time = seconds; }

    void Clear(RenderTexture& target, const Color& color);
    void Draw(const Batch& batch, RenderTexture& target);
    // Replaces all of `target`. With no material, or one that cannot be drawn with, this is a copy.
    void Blit(const Texture& source, RenderTexture& target, const Material* material, int pass);
    Image Read(const RenderTexture& source);
    int LargestTextureSize() const;

private:
    void Upload(const Batch& batch);
    void BindTarget(const Batch& batch, RenderTexture& target);
    const Shader& ShaderFor(const Batch::State& state) const;
    void Carry(const Batch::DrawCall& call, const Mat4& viewProjection);
    const Texture& MainTexture(const Paint& paint) const;
    void SetUniforms(const Program& program, const Paint& paint, const Mat4& toClipSpace);
    Vec4 UniformValue(std::string_view name, const Paint& paint) const;

    GpuContext m_context;
    GpuName m_vertexBuffer;
    GpuName m_indexBuffer;
    Texture m_white;
    Batch m_blitQuad;
    float m_time = 0;

    Resource<Shader> m_picture = Shader::BuiltIn("Picture");
    Resource<Shader> m_plain = Shader::BuiltIn("Plain");
    Resource<Shader> m_distanceField = Shader::BuiltIn("DistanceField");
    Resource<Shader> m_pictureMask = Shader::BuiltIn("PictureMask");
    Resource<Shader> m_distanceFieldMask = Shader::BuiltIn("DistanceFieldMask");
};

}  // namespace Stage
