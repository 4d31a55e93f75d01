#pragma once

#include "engine/core/Component.h"

namespace Wendrake {

// Switches its object off, when it is created, on every platform but those listed.
class ActivateOnlyOnPlatforms : public Stage::Component {
public:
    enum class Platform { Windows = 1, Linux = 2, Mac = 4, PC = 7, Android = 8, iOS = 16, Mobile = 24, Switch = 32 };

    // Data gives one name, or a list of them.
    struct Platforms {
        int flags = 0;
    };

    static void Describe(Stage::Type<ActivateOnlyOnPlatforms>& type);

private:
    void OnCreate() override;

    Platforms m_platforms;
};

}  // namespace Wendrake
