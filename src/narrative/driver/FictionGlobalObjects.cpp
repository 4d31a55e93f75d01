/*
 * Keeps tags and counters across stories and scene loads, and mirrors changes into the story that
 * is running. A new story is remembered and filled in OnNewStory; later changes go first to the
 * global store and then to that story. Tags are held twice, as an ordered list and as a set, and
 * the two must always change together.
 */
#include "narrative/driver/FictionGlobalObjects.h"

#include "narrative/rules/Story.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr PlayersMask everyPlayer;

}  // namespace

void FictionGlobalObjects::OnBecomeInstance() {
    Stage::KeepAcrossLoads(GetObject());
    // onNewStory is heard only for stories that start from now on, so a current one has to be
    // asked for.
    m_currentStory = Story::Current();
}

void FictionGlobalObjects::OnNewStory(Story& story) {
    m_currentStory = story.shared_from_this();
    story.AddTags(m_tags, everyPlayer);
    for (const auto& [counter, value] : m_counters) story.AddCounter(counter, value, false, Counters::free, 0, 0);
}

void FictionGlobalObjects::AddTag(int tag) {
    // The set decides whether the tag is new; a duplicate leaves both the list and its order
    // alone.
    if (m_listed.insert(tag).second) m_tags.push_back(tag);
}

void FictionGlobalObjects::AddTags(std::span<const int> tags) {
    for (const int tag : tags) AddTag(tag);
    if (m_currentStory) m_currentStory->AddTags(tags, everyPlayer);
}

void FictionGlobalObjects::RemoveTags(std::span<const int> tags) {
    std::size_t removed = 0;
    for (const int tag : tags) removed += m_listed.erase(tag);
    // One pass over the list, however many tags go, and none if the set held none of them. The
    // order of the rest is kept.
    if (removed > 0) std::erase_if(m_tags, [&](int tag) { return !m_listed.contains(tag); });
    if (m_currentStory) m_currentStory->RemoveTags(tags, everyPlayer);
}

bool FictionGlobalObjects::ContainsTag(int tag) const {
    return m_listed.contains(tag);
}

void FictionGlobalObjects::UpdateCounter(int counter, int value, bool valueIsCounter, char16_t operatorToUse) {
    // Resolved before the counter is created: if counter 7 exists nowhere, updating 7 by counter 7
    // reads 0 and then creates it at 0.
    const int operand = valueIsCounter ? ValueOf(value) : value;
    const auto [entry, isNew] = m_counters.try_emplace(counter, operand);
    if (!isNew) entry->second = ApplyOperator(entry->second, operatorToUse, operand);
    // The story gets the unresolved value and flag, and works out the operand itself.
    if (m_currentStory) m_currentStory->UpdateCounter(counter, value, valueIsCounter, operatorToUse);
}

// The current story's, else the global one, else 0.
int FictionGlobalObjects::ValueOf(int counter) const {
    if (int value = 0; m_currentStory && m_currentStory->Counters().GetCountervalue(counter, value)) return value;
    const auto global = m_counters.find(counter);
    return global == m_counters.end() ? 0 : global->second;
}

void FictionGlobalObjects::RemoveCounter(int counter) {
    m_counters.erase(counter);
    if (m_currentStory) m_currentStory->RemoveCounter(counter);
}

void FictionGlobalObjects::ClearAllTagsAndCounters() {
    // GetTags returns a copy, which matters here: RemoveTags shrinks m_tags while it still reads
    // the tags it was given.
    RemoveTags(GetTags());
    m_counters.clear();
}

void FictionGlobalObjects::Clear() {
    // The story's counters go first, because the map that names them is emptied below.
    if (m_currentStory) {
        for (const auto& [counter, value] : m_counters) m_currentStory->RemoveCounter(counter);
    }
    ClearAllTagsAndCounters();
}

}  // namespace RezazidEruraz::Engine
