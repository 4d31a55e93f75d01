#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Wendrake {

class PlayerController;

// Lists the characters that can be played. There is one; a second removes itself.
class PlayerManager : public Stage::Component {
public:
    static void Describe(Stage::Type<PlayerManager>& type);

    // Empty, with an error, when none is loaded.
    static Stage::Ref<PlayerManager> instance();
    // The first of the list, with a warning unless there is exactly one.
    static Stage::Ref<PlayerController> GetPlayer();

    std::vector<Stage::Ref<PlayerController>> players;

private:
    void OnCreate() override;
};

}  // namespace Wendrake
