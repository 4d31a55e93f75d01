/*
 * Holds two maps from a tag to a bit set of players, one for active tags and one for bans, and
 * keeps them disjoint: adding filters out banned players, and banning also removes.
 */
#include "narrative/rules/Tags.h"

#include <algorithm>

#include "engine/core/NameHash.h"

namespace RezazidEruraz::Engine {
namespace {

int PlayersOf(const std::unordered_map<int, int>& sets, int tag) {
    const auto found = sets.find(tag);
    return found == sets.end() ? 0 : found->second;
}

}  // namespace

int Tags::StartHash() {
    return Stage::NameHash("Start");
}

void Tags::AddTag(int tag, PlayersMask mask) {
    // With mask 3 and a ban on 1, 3 & ~1 leaves 2. When nothing is left, no entry is made.
    if (const int allowed = mask.Value() & ~PlayersOf(m_banTags, tag)) m_activeTags[tag] |= allowed;
}

void Tags::AddTags(std::span<const int> tags, PlayersMask mask) {
    for (const int tag : tags) AddTag(tag, mask);
}

void Tags::RemoveTag(int tag, int players) {
    const auto found = m_activeTags.find(tag);
    if (found == m_activeTags.end()) return;
    found->second &= ~players;
    // Keeps tags that are on for nobody out of ActiveTags.
    if (found->second == 0) m_activeTags.erase(found);
}

void Tags::RemoveTags(std::span<const int> tags, PlayersMask mask) {
    for (const int tag : tags) RemoveTag(tag, mask);
}

void Tags::BanTag(int tag, PlayersMask mask) {
    m_banTags[tag] |= mask.Value();
    RemoveTag(tag, mask);
}

void Tags::BanTags(std::span<const int> tags, PlayersMask mask) {
    for (const int tag : tags) BanTag(tag, mask);
}

bool Tags::ContainsTag(const Tag& tag, int player) const {
    const PlayersMask players(PlayersOf(m_activeTags, tag.hash));
    // An inverse condition holds when the tag is off for the player.
    return players.AffectPlayer(player & (PlayersMask::maxPlayers - 1)) != tag.inverse;
}

bool Tags::ContainsAllTags(std::span<const Tag> tags, int player) const {
    // The start tag passes even as an inverse condition, and an empty list holds.
    return std::ranges::all_of(tags,
                               [&](const Tag& tag) { return tag.hash == m_startHash || ContainsTag(tag, player); });
}

}  // namespace RezazidEruraz::Engine
