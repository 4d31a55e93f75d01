#pragma once

#include <map>
#include <span>
#include <unordered_set>

#include "narrative/driver/FictionStateObject.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace RezazidEruraz::Engine {

// The tags and counters that outlive stories and scenes. Each new story gets a copy, and changes are passed on to it.
// It reaches only the stories of the manager that was there when it was created.
class FictionGlobalObjects final : public Helper::Utilities::SceneSingleton<FictionGlobalObjects, FictionStateObject> {
public:
    static constexpr const char* objectName = "Fiction Global Objects";

    // Unlike the others, this is not passed on to the current story.
    void AddTag(int tag);
    void AddTags(std::span<const int> tags);
    void RemoveTags(std::span<const int> tags);
    bool ContainsTag(int tag) const;
    // In the order in which they were added.
    std::vector<int> GetTags() const { return m_tags; }

    // A counter that does not exist yet starts at the value, whatever the operator. None loops or is clamped.
    void UpdateCounter(int counter, int value, bool valueIsCounter, char16_t operatorToUse);
    void RemoveCounter(int counter);
    bool ContainsCounter(int counter) const { return m_counters.contains(counter); }
    std::map<int, int> GetCounters() const { return m_counters; }

    // The current story loses the tags, and keeps its counters.
    void ClearAllTagsAndCounters();
    // The current story loses both.
    void Clear();

private:
    void OnBecomeInstance() override;
    void OnNewStory(Story& story) override;
    int ValueOf(int counter) const;

    std::vector<int> m_tags;
    std::unordered_set<int> m_listed;  // the same tags, to look them up: a save can hold hundreds of thousands
    std::map<int, int> m_counters;
    std::shared_ptr<Story> m_currentStory;
};

}  // namespace RezazidEruraz::Engine
