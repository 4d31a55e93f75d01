#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Bird;
}

namespace Wendrake {

// Puts up the nearest bird of its hierarchy when the player comes close.
class CustomScareBird : public Stage::Component {
public:
    static void Describe(Stage::Type<CustomScareBird>& type);

    void OnDrawAids(Stage::Aids& aids) override;

    float distance = 0.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Stage::Ref<Stage::Transform> m_player;
    Stage::Ref<Stage::Bird> m_bird;
};

}  // namespace Wendrake
