#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Maths.h"

namespace Wendrake {

// Marks where a touch sends the player above it. It leaves the player, to stay where it is put.
class TouchRing : public Stage::Component {
public:
    static void Describe(Stage::Type<TouchRing>& type);

    Stage::SceneEvent onPlaced;  // in every frame, while the finger moves

private:
    void OnStart() override;
    void Place(Stage::Vec3 position);
};

}  // namespace Wendrake
