#pragma once

#include "engine/core/Component.h"

namespace Wendrake {

// Stands first in every story scene. When that scene is started on its own, this loads the persistent scene beside it
// and plays the end of a switch, so that the game goes on as if the scene had been reached by one.
class PersistentSceneLoading : public Stage::Component {
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool m_loaded = false;
};

}  // namespace Wendrake
