#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Camera;
}

namespace Wendrake {

class GameCamera;

// Pins its object, such as a sky, to the main camera, just inside the far plane.
class CameraAttachment : public Stage::Component {
protected:
    void OnCreate() override { Attach(); }
    void OnStart() override { StartSequence(AwaitCamera()); }
    virtual Stage::Sequence AwaitCamera();

private:
    // Answers whether there is a main camera.
    bool Attach();
};

// An attachment that slides against the camera's motion, and so seems far away.
class CameraParallax : public CameraAttachment {
public:
    static void Describe(Stage::Type<CameraParallax>& type);

    float speedFactor = 0.5f;  // 0 stays on the screen, 1 in the world

private:
    void OnCreate() override;
    Stage::Sequence AwaitCamera() override;
    void OnLateFrame() override;

    Stage::Ref<GameCamera> m_camera;
};

// Keeps a second camera at the size of the main one.
class CameraFollow : public Stage::Component {
public:
    static void Describe(Stage::Type<CameraFollow>& type);

    Stage::Ref<Stage::Camera> mainCamera;
    Stage::Ref<Stage::Camera> followingCamera;

private:
    void OnAuthoringEdit() override;
    void OnFrame() override;
};

}  // namespace Wendrake
