#pragma once

#include "engine/core/Event.h"

namespace Wendrake {

// A button that announces each time it is shown, so that the backdrop of its label can be fitted then.
class ShownButton {
public:
    Stage::Event<> OnShow;

protected:
    virtual ~ShownButton() = default;
};

}  // namespace Wendrake
