#pragma once

#include "engine/core/Component.h"

namespace Stage {

// Fades, locks or lets the pointer through all that is on and below its object. Groups inside groups combine.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // also at an alpha of 0
    bool ignoreParentGroups = false;
};

// What the groups on and above an object come to.
struct GroupEffect {
    static GroupEffect On(const Object& object);

    // The effect one object further down.
    GroupEffect Entering(const Object& object) const;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Stage
