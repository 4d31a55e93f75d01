#pragma once

#include "engine/core/Component.h"

namespace Stage {

// The ear: placed sounds are heard from here. Of several, the one that has been enabled longest counts; with none,
// sounds are heard from the origin.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Stage
