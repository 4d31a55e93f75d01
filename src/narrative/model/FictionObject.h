/*
 * Holds the data that story objects share and lists it for the story encodings. An encoding fills
 * the private fields through `Members`, after which `Initialize` has to hand the story to the
 * effects before they are played. During play, `Select` and `SetPersistentData` change the used
 * flag.
 */
#pragma once

#include "narrative/model/IFictionObject.h"

namespace RezazidEruraz::Engine {

// What all story objects have in common.
class FictionObject : public IFictionObject {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.FictionObject";
    static void Members(auto& self, auto visit) {
        using Stage::Stored::Property;
        // Listed by name alone, without a field number, unlike the members below.
        visit("m_used", self.m_used);
        // These numbers identify the members in stored protocol buffers, so changing or reusing
        // one would make existing files read wrongly. They must also stay below 100, where the
        // sub-type numbers begin.
        visit(Property("children", 1), self.m_children);
        visit(Property("hashedTags", 2), self.m_hashedTags);
        visit(Property("counters", 3), self.m_counters);
        visit(Property("effects", 4), self.m_effects);
        visit(Property("isPlayerInput", 5), self.m_isPlayerInput);
        visit(Property("priority", 6), self.m_priority);
        visit(Property("onlyOnce", 7), self.m_onlyOnce);
        visit(Property("mask", 8), self.m_mask);
    }

    // This alone makes the class abstract, as every other pure function is overridden here. It
    // still needs its definition in the source file, because the destructors of derived classes
    // call it.
    ~FictionObject() override = 0;

    const std::vector<int>& Children() const override { return m_children; }
    // Taken by value and moved, so a caller that gives up its vector pays for no copy. References
    // obtained earlier from `Children` then show the new contents.
    void SetChildren(std::vector<int> children) override { m_children = std::move(children); }
    const std::vector<Tag>& HashedTags() const override { return m_hashedTags; }
    void SetHashedTags(std::vector<Tag> tags) override { m_hashedTags = std::move(tags); }
    const std::vector<Counter>& Counters() const override { return m_counters; }
    void SetCounters(std::vector<Counter> counters) override { m_counters = std::move(counters); }
    const EffectList& Effects() const override { return m_effects; }
    void SetEffects(EffectList effects) override { m_effects = std::move(effects); }
    bool IsPlayerInput() const override { return m_isPlayerInput; }
    void SetPlayerInput(bool isPlayerInput) override { m_isPlayerInput = isPlayerInput; }
    std::uint8_t Priority() const override { return m_priority; }
    void SetPriority(std::uint8_t priority) override { m_priority = priority; }
    bool OnlyOnce() const override { return m_onlyOnce; }
    void SetOnlyOnce(bool onlyOnce) override { m_onlyOnce = onlyOnce; }
    PlayersMask Mask() const override { return m_mask; }
    void SetMask(PlayersMask mask) override { m_mask = mask; }
    bool Used() const override { return m_used; }

    void Initialize(IStory& story, int language) override;
    void Select() override;
    bool IsTaged(int tag) const override;
    // Strictly greater: of two objects with priority 3, neither goes before the other.
    bool HasPriorityOver(const IFictionObject& other) const override { return m_priority > other.Priority(); }
    PersistentData GetPersistentData() const override { return {m_used}; }
    void SetPersistentData(PersistentData data) override { m_used = data.used; }

private:
    std::vector<int> m_children;
    std::vector<Tag> m_hashedTags;
    std::vector<Counter> m_counters;
    EffectList m_effects;
    PlayersMask m_mask;
    std::uint8_t m_priority = 0;
    bool m_isPlayerInput = false;
    bool m_onlyOnce = false;
    // `Select` sets this only together with `m_onlyOnce`; an object that may be repeated stays
    // unused however often it is selected.
    bool m_used = false;
};

// A system object: conditions, effects and children, and nothing to show.
class Node : public FictionObject {
public:
    using StoredBase = FictionObject;
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Node";
    // Adds nothing to its base's members, so in protocol buffers a plain `Node` is an empty
    // message in field 100 of its `FictionObject`. That field is still needed, since without it
    // the decoder would be left with the abstract base and fail.
    static void Members(auto&, auto) {}
};

// Whether an object is a Node and nothing more.
bool IsSystemObject(const IFictionObject& object);

}  // namespace RezazidEruraz::Engine
