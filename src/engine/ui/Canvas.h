#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace Stage {

class Graphic;
class RectTransform;
struct GroupEffect;

// Draws the graphics on and below its object, in hierarchy order. A canvas inside another is a part of that one which
// can be switched off, and with `overrideSorting` drawn in an order of its own.
class Canvas final : public Renderer {
public:
    enum class Mode {
        Overlay,  // over all cameras; its world is the screen's pixels
        Camera,   // filling a camera's view at `planeDistance`, sorted among the sprites
        World,    // where its transform and rectangle put it
    };

    static void Describe(Type<Canvas>& type);

    // The canvases that have been enabled, in the order of their first enabling: among equals, the drawing order.
    static std::span<const Ref<Canvas>> All();

    RectTransform& Rectangle() const;
    // The outermost canvas on or above its object, whose mode, camera and scale hold for it.
    const Canvas& Root() const;
    // Whether it is drawn by itself, and not in the course of a canvas above it.
    bool StandsAlone() const { return overrideSorting || &Root() == this; }

    // Screen pixels for each of its units; 1 in the world.
    float ScaleFactor() const;
    // The camera that it is seen through; empty for an overlay.
    Ref<Stage::Camera> ViewCamera() const;

    // Sizes and places a root canvas that fills the screen. The engine does so in every frame.
    void FitToScreen();

    // The topmost graphic that takes the pointer at a screen point; null when there is none.
    Graphic* GraphicAt(Vec2 screenPoint) const;

    bool IsOverlay() const override { return !ViewCamera() && Root().mode != Mode::World; }
    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Stage::Camera* camera) override;

    Mode mode = Mode::Overlay;
    Ref<Stage::Camera> camera;  // the main camera when empty
    float planeDistance = 1;
    bool overrideSorting = false;
    bool receivesPointer = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool Includes(const Object& object) const;
    void DrawBranch(Batch& batch, const Object& object, const GroupEffect& groups) const;
    void DrawChildren(Batch& batch, const Object& object, const GroupEffect& groups) const;
    Graphic* HitBranch(const Ray& ray, const Object& object, const GroupEffect& groups) const;
};

// The ray through a screen point; without a camera, into an overlay.
Ray PointerRay(const Camera* camera, Vec2 screenPoint);

}  // namespace Stage
