#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"

namespace Stage {

class Material;

// For components on a camera's object that work on its finished picture. Those that are enabled run in their order, in
// each frame that is drawn.
class ImageEffect {
public:
    // While this is false the effect is skipped; a camera whose effects all are draws straight to the screen.
    virtual bool NeedsPicture() const { return true; }

    // Must fill `destination`.
    virtual void OnImageEffect(const RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

// Replaces all of `destination` by `source`, which one pass of the material's shader sees as "_MainTex". Without a
// material, or with one whose shader is missing or faulty, it is a plain copy.
void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = 0);

// From a pool, to which it returns when the last pointer to it goes. It holds whatever was last drawn into it.
std::shared_ptr<RenderTexture> TemporaryTexture(glm::ivec2 size);

// Waits for all that was drawn into it.
Image ReadPixels(const RenderTexture& source);

// Has this frame, or the next if this one is past its drawing, drawn also in a run that draws only when asked to.
void RequestDrawing();

}  // namespace Stage
