#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"
#include "engine/render/SortingLayer.h"

namespace Stage {

class Batch;
class Camera;

// The base of all that is drawn: sprites, meshes, lines, particles, canvases. While it is enabled, cameras draw it by
// sorting layer, then order, then from far to near. An overlay is drawn after all cameras and their image effects
// instead, in screen pixels, by layer and order. A subclass that overrides OnEnable or OnDisable calls these.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    virtual bool IsOverlay() const { return false; }

    // Cameras skip a renderer whose box is out of view.
    virtual Bounds WorldBounds() const = 0;

    // `camera` is null for an overlay.
    virtual void Draw(Batch& batch, const Camera* camera) = 0;

    // Whether some camera has it in view, drawn or not.
    bool IsVisible() const;

    SortingLayer sortingLayer;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawOrder;

    std::uint32_t m_serial = 0;  // from 1, in the order of first enabling
    std::uint32_t m_placeInList = 0;
};

// The box along the world's axes that holds `box` once `transform` has placed it.
Bounds Transformed(const Bounds& box, const Mat4& transform);

}  // namespace Stage
