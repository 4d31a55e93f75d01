#pragma once

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace Stage {

// Raises `onClick` when it is tapped, or submitted while selected.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    SceneEvent onClick;
};

}  // namespace Stage
