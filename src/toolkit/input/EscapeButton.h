#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Helper::Utilities {

// Raises `onClick` when the back key is released.
class EscapeButton : public Stage::Component {
public:
    static void Describe(Stage::Type<EscapeButton>& type);

    Stage::SceneEvent onClick;

private:
    void OnFrame() override;
};

}  // namespace Helper::Utilities
