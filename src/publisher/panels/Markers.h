#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"

// Two components that the publisher's scenes carry, and that do no work.
namespace Wendrake {

class image : public Stage::Component {};

class test : public Stage::Component {
    void OnStart() override { Stage::Log::Info("OnActive...."); }
};

}  // namespace Wendrake
