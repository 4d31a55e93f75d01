#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "narrative/model/Conditions.h"
#include "narrative/model/PlayersMask.h"

namespace RezazidEruraz::Engine {

class IStory;
namespace Effects {
class Effect;
}

using EffectList = std::vector<std::shared_ptr<Effects::Effect>>;

// One object of a story: a line, a choice or a silent step, with its conditions, its effects and what may follow it.
class IFictionObject {
public:
    // What an object remembers while its story is in another file.
    struct PersistentData {
        static constexpr std::string_view storedName = "RezazidEruraz.Engine.FictionObject+PersistentData";
        static void Members(auto& self, auto visit) { visit("used", self.used); }

        bool used = false;
    };

    virtual ~IFictionObject() = default;

    // Places in the story's array, in the order they are offered.
    virtual const std::vector<int>& Children() const = 0;
    virtual void SetChildren(std::vector<int> children) = 0;
    virtual const std::vector<Tag>& HashedTags() const = 0;
    virtual void SetHashedTags(std::vector<Tag> tags) = 0;
    virtual const std::vector<Counter>& Counters() const = 0;
    virtual void SetCounters(std::vector<Counter> counters) = 0;
    virtual const EffectList& Effects() const = 0;
    virtual void SetEffects(EffectList effects) = 0;
    virtual bool IsPlayerInput() const = 0;
    virtual void SetPlayerInput(bool isPlayerInput) = 0;
    virtual std::uint8_t Priority() const = 0;
    virtual void SetPriority(std::uint8_t priority) = 0;
    virtual bool OnlyOnce() const = 0;
    virtual void SetOnlyOnce(bool onlyOnce) = 0;
    // The players to whom a choice is offered.
    virtual PlayersMask Mask() const = 0;
    virtual void SetMask(PlayersMask mask) = 0;
    virtual bool Used() const = 0;

    virtual void Initialize(IStory& story, int languageID) = 0;
    virtual void Select() = 0;
    // An inverse tag does not count.
    virtual bool IsTaged(int tag) const = 0;
    virtual bool HasPriorityOver(const IFictionObject& other) const = 0;
    virtual PersistentData GetPersistentData() const = 0;
    virtual void SetPersistentData(PersistentData data) = 0;
};

// Shared, because a bubble or a button may still hold a line when its story has moved to another file, or has ended.
using FictionObjectPtr = std::shared_ptr<IFictionObject>;
using FictionObjects = std::vector<FictionObjectPtr>;

}  // namespace RezazidEruraz::Engine
