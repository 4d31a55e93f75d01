/*
 * Gives image effects short ways to the device, the texture pool and the drawing request by
 * passing each call on to Graphics, so that they need not include it.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/Device.h"
#include "engine/render/Graphics.h"

namespace Stage {

void Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass) {
    Graphics::Get().GetDevice().Blit(source, destination, material, pass);
}

std::shared_ptr<RenderTexture> TemporaryTexture(glm::ivec2 size) {
    return Graphics::Get().Temporaries().Take(size);
}

Image ReadPixels(const RenderTexture& source) {
    return Graphics::Get().GetDevice().Read(source);
}

void RequestDrawing() {
    Graphics::Get().RequestDrawing();
}

}  // namespace Stage
