#pragma once

#include "engine/core/Component.h"

namespace Stage {

// Keeps a flat figure, drawn looking to the right, square to the main camera, and turns it over like a card when its
// parent heads for the other side of the screen. Nothing is scaled, so what the figure holds keeps its shape.
class PaperFlip : public Component {
public:
    static void Describe(Type<PaperFlip>& type);

    // It does this itself late in each frame.
    void FaceCamera();

    float flipTime = 0.14f;  // seconds

private:
    void OnEnable() override { m_isFresh = true; }
    void OnLateFrame() override;

    void ChooseSide();

    float m_turned = 0;  // 0 looking right, 1 looking left
    bool m_facesLeft = false;
    bool m_isFresh = true;
};

}  // namespace Stage
