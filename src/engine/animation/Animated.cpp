#include "engine/animation/Animated.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace Stage {

// Advances everything that plays clips.
class AnimationService : public Service<AnimationService> {
public:
    AnimationService() { Join(Phase::Animation, &AnimationService::Advance); }

    // One that is switched off and on again within a frame keeps its place, and so advances once.
    void Add(Animated& animated) {
        if (std::ranges::find(m_playing, Ref<Animated>(&animated)) == m_playing.end())
            m_playing.emplace_back(&animated);
    }

private:
    void Advance() {
        // By index: clips and their events enable others.
        for (std::size_t i = 0; i < m_playing.size(); ++i) {
            Animated* animated = m_playing[i].Get();
            if (animated && animated->IsRunning()) Contain(*animated, [&] { animated->Animate(Time::Delta()); });
        }
        std::erase_if(m_playing, [](const Ref<Animated>& animated) { return !animated || !animated->IsRunning(); });
    }

    std::vector<Ref<Animated>> m_playing;
};

void Animated::OnEnable() {
    AnimationService::Get().Add(*this);
}

}  // namespace Stage
