#include "interaction/interactables/ReactionCollection.h"

#include <utility>

namespace Wendrake {

void ReactionCollection::Prepare() {
    if (std::exchange(m_isPrepared, true)) return;
    for (const Stage::Ref<Reaction>& reaction : items) reaction->Init();
}

void ReactionCollection::React(Interactor& interactor) {
    // A scene event may get here before this component has started.
    Prepare();
    for (const Stage::Ref<Reaction>& reaction : items) reaction->React(interactor);
}

}  // namespace Wendrake
