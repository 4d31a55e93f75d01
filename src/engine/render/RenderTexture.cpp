/*
 * Makes a texture the target of drawing, and creates its framebuffer and its depth and stencil
 * buffer when each is first needed. The window's texture gets neither: its framebuffer name stays
 * unset and has to read as 0, which is GL's default framebuffer.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Stage {

std::shared_ptr<RenderTexture> RenderTexture::OfWindow(glm::ivec2 size) {
    auto texture = std::make_shared<RenderTexture>(size);
    texture->m_isWindow = true;
    return texture;
}

void RenderTexture::BindAsTarget(const GpuContext& context, bool needsDepthAndStencil) const {
    if (!m_isWindow && !m_framebuffer) MakeFramebuffer(context);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    // Attaches to the framebuffer that is bound at the moment, so it has to come after the bind.
    if (!m_isWindow && needsDepthAndStencil && !m_depthAndStencil) AttachDepthAndStencil(context);
    // The viewport is not part of a framebuffer's state, so it is set again for each target.
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::MakeFramebuffer(const GpuContext& context) const {
    Bind(context, false);
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    m_framebuffer = GpuName(context, name, [](unsigned old) { glDeleteFramebuffers(1, &old); });
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
}

void RenderTexture::AttachDepthAndStencil(const GpuContext& context) const {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    m_depthAndStencil = GpuName(context, name, [](unsigned old) { glDeleteRenderbuffers(1, &old); });
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // Depth and stencil share one buffer, as large as the texture, and are attached together.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
}

}  // namespace Stage
