#pragma once

#include "engine/render/Texture.h"

namespace Stage {

// A texture that can be drawn into, with a depth and stencil buffer from the first time that one is needed.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(glm::ivec2 size) : Texture(size) {}

    // The window's own picture, which can be drawn into and read back, but not drawn with.
    static std::shared_ptr<RenderTexture> OfWindow(glm::ivec2 size);

    // For the device.
    void BindAsTarget(const GpuContext& context, bool needsDepthAndStencil = false) const;

private:
    void MakeFramebuffer(const GpuContext& context) const;
    void AttachDepthAndStencil(const GpuContext& context) const;

    bool m_isWindow = false;
    mutable GpuName m_framebuffer;
    mutable GpuName m_depthAndStencil;
};

}  // namespace Stage
