/*
 * Plays an effect at once or passes it to its story's queue.
 */
#include "narrative/model/Effect.h"

#include "narrative/model/IStory.h"

namespace RezazidEruraz::Engine::Effects {

void Effect::Play(bool ignoreDelay) {
    if (delayed == 0 || ignoreDelay) {
        Behavior();
    } else {
        // `shared_from_this` needs the effect to be owned by a `shared_ptr`, and the queue then
        // shares it.
        OwnStory().AddEffectToQueue(shared_from_this());
    }
}

IStory& Effect::OwnStory() const {
    if (!m_story) throw std::logic_error("An effect was played before it was given its story");
    return *m_story;
}

}  // namespace RezazidEruraz::Engine::Effects
