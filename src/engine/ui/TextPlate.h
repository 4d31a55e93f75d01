#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {

class Text;

// Keeps its rectangle, whose pivot is its middle, round the lines of a text that stands beside it in the hierarchy.
class TextPlate : public Component {
public:
    static void Describe(Type<TextPlate>& type);

    Ref<Text> text;
    Vec2 padding;  // on each side
    // Moves the parent, and so the text too, as far from its anchors as it takes to keep the plate on the canvas.
    bool staysOnCanvas = false;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void PushOntoCanvas() const;
};

}  // namespace Stage
