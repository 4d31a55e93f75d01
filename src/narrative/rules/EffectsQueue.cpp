#include "narrative/rules/EffectsQueue.h"

#include <algorithm>
#include <ranges>

namespace RezazidEruraz::Engine {

void EffectsQueue::AddEffect(std::shared_ptr<Effects::Effect> effect) {
    const std::uint8_t turns = effect->delayed;
    const auto waiting = std::ranges::find(m_infos, effect, &Info::effect);
    if (waiting != m_infos.end()) {
        waiting->turnsLeft = turns;
    } else {
        m_infos.push_back({std::move(effect), turns});
    }
}

// The queue is settled before anything plays, because an effect can reach the scene and come back to the story.
void EffectsQueue::Update() {
    std::vector<std::shared_ptr<Effects::Effect>> due;
    for (Info& info : m_infos | std::views::reverse) {
        if (--info.turnsLeft == 0) due.push_back(info.effect);
    }
    std::erase_if(m_infos, [](const Info& info) { return info.turnsLeft == 0; });
    for (const auto& effect : due) effect->Play(true);
}

}  // namespace RezazidEruraz::Engine
