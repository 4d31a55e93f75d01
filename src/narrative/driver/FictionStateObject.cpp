/*
 * Connects a component to the story manager's six events when it is enabled and disconnects it
 * when it is disabled. Both directions go through one list of pairs, so they cannot drift apart.
 */
#include "narrative/driver/FictionStateObject.h"

#include "engine/core/Search.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/rules/Story.h"

namespace RezazidEruraz::Engine {

void FictionStateObject::ForEachHandler(auto visit) {
    if (!m_manager) return;
    // The handlers are virtual, so a pointer to the base method still calls the derived class's
    // override.
    visit(m_manager->onNewStory, &FictionStateObject::OnNewStory);
    visit(m_manager->onSelect, &FictionStateObject::OnSelect);
    visit(m_manager->onMoveNext, &FictionStateObject::OnMoveNext);
    visit(m_manager->onInterruption, &FictionStateObject::OnInterruption);
    visit(m_manager->onKillStory, &FictionStateObject::OnKillStory);
    visit(m_manager->onEndStory, &FictionStateObject::OnEndStory);
}

void FictionStateObject::OnEnable() {
    // Looked up afresh each time, which replaces a manager given earlier through SetManager.
    m_manager = Stage::FindComponent<StoryManager>();
    ForEachHandler([this](auto& event, auto handler) { event.Join(this, handler); });
}

void FictionStateObject::OnDisable() {
    ForEachHandler([this](auto& event, auto handler) { event.Leave(this, handler); });
}

}  // namespace RezazidEruraz::Engine
