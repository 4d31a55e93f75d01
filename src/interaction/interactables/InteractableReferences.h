#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Wendrake {

class Interactable;

// Initialises all interactables of its scene up front, so that those which are activated later need not search then.
class InteractableReferences : public Stage::Component {
public:
    static void Describe(Stage::Type<InteractableReferences>& type);

    void Init();

    std::vector<Stage::Ref<Interactable>> interactables;
};

}  // namespace Wendrake
