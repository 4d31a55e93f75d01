#pragma once

#include <span>
#include <unordered_map>

#include "narrative/model/Conditions.h"
#include "narrative/model/PlayersMask.h"

namespace RezazidEruraz::Engine {

// A story's tags: for each, the players for whom it is on, and those for whom it never can be again.
class Tags {
public:
    // The tag that marks where a file is entered. As a condition it always holds.
    static int StartHash();

    void AddTag(int tag, PlayersMask mask);
    void AddTags(std::span<const int> tags, PlayersMask mask);
    void RemoveTag(int tag, PlayersMask mask) { RemoveTag(tag, mask.Value()); }
    void RemoveTag(int tag, int players);
    void RemoveTags(std::span<const int> tags, PlayersMask mask);
    void BanTag(int tag, PlayersMask mask);
    void BanTags(std::span<const int> tags, PlayersMask mask);

    bool ContainsTag(const Tag& tag, int player) const;
    bool ContainsAllTags(std::span<const Tag> tags, int player) const;

    const std::unordered_map<int, int>& ActiveTags() const { return m_activeTags; }

private:
    std::unordered_map<int, int> m_activeTags;
    std::unordered_map<int, int> m_banTags;
    int m_startHash = StartHash();
};

}  // namespace RezazidEruraz::Engine
