#pragma once

#include <memory>
#include <span>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Batch.h"
#include "engine/render/TexturePool.h"

namespace Stage {

class Camera;
class Device;
class ImageEffect;
class Renderer;

// Draws frames: each camera's view and its image effects, then the aids, the overlays and the immediate-mode widgets.
// With a window it draws every frame; without one, only when asked.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics() override;

    // Draws things as they stand and reads the picture back. Throws DisplayError.
    Image Capture();
    void RequestDrawing() { m_requested = true; }

    // The camera's view as draw calls, without touching the device. Good until the next drawing.
    const Batch& Gather(const Camera& camera);

    Device& GetDevice();
    TexturePool& Temporaries() { return m_temporaries; }

private:
    using Picture = std::shared_ptr<RenderTexture>;

    void DrawIfWanted();
    void DrawFrame();
    void DrawCameras();
    Picture Apply(const Ref<ImageEffect>& effect, const Picture& source, bool toScreen);
    void DrawAids();
    void DrawOverlays();
    void AddToBatch(std::span<Renderer* const> renderers, const Camera* camera);

    std::unique_ptr<Device> m_device;
    Picture m_screen;
    TexturePool m_temporaries;
    Batch m_batch;
    bool m_requested = false;
};

}  // namespace Stage
