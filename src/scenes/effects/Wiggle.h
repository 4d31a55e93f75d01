#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class Renderer;
}

namespace Wendrake {

class WiggleUpdater;

// Lets an object drift round its parent's origin, and breathe round a scale of 1, while a camera sees it.
class Wiggle : public Stage::Component {
public:
    static void Describe(Stage::Type<Wiggle>& type);

    bool isVisible() const;

    Stage::Ref<Stage::Transform> moveTarget;  // it has the renderer
    float moveSpeed = 1;                      // units a second
    float moveMax = 1;
    float scaleSpeed = 1;
    float scaleMax = 0.25f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Stage::Ref<Stage::Renderer> m_renderer;
    Stage::Ref<WiggleUpdater> m_updater;
};

// Moves all of a scene's wiggles.
class WiggleUpdater : public Stage::Component {
public:
    // Made when there is none.
    static Stage::Ref<WiggleUpdater> instance();

    void Add(Wiggle& wiggle);
    void Remove(const Wiggle& wiggle);

private:
    struct Params {
        void Advance(float seconds);

        Stage::Ref<Wiggle> obj;
        Stage::Vec3 targetPosition;
        Stage::Vec3 targetScale;
    };

    void OnFrame() override;

    std::vector<Params> m_objects;
};

}  // namespace Wendrake
