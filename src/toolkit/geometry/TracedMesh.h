#pragma once

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"

namespace Stage {
class Sprite;
}

namespace Wendrake {

// Lets a scene use the outline tracers: gives the mesh renderer beside it the flat shape of a sprite.
class TracedMesh : public Stage::Component {
public:
    enum class Method { Outline, Squares };

    static void Describe(Stage::Type<TracedMesh>& type);

    Stage::Resource<Stage::Sprite> sprite;
    int resolution = 4;  // pixels from one sample to the next
    Method method = Method::Outline;

private:
    void OnCreate() override;
};

}  // namespace Wendrake
