#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Sequence.h"
#include "narrative/model/IFictionObject.h"

namespace RezazidEruraz::Engine {

class Counters;
class Tags;

// Where a step leaves its candidates: nothing until they are computed, and none of them once the story has ended.
struct MoveNextResult {
    std::optional<FictionObjects> result;
};

// A running story, as its objects and effects see it.
class IStory {
public:
    using DebugHook = std::function<void(IStory&, const FictionObjectPtr&, const FictionObjects&)>;

    virtual ~IStory() = default;

    virtual const DebugHook& DebugCallback() const = 0;
    virtual void SetDebugCallback(DebugHook callback) = 0;
    virtual bool LoadFilesAsync() const = 0;
    virtual void SetLoadFilesAsync(bool async) = 0;
    virtual bool SwitchPlayerNextTurn() const = 0;
    virtual void SetSwitchPlayerNextTurn(bool switches) = 0;
    // Those of the current file.
    virtual const FictionObjects& Objects() const = 0;
    virtual int Players() const = 0;
    virtual const Engine::Tags& Tags() const = 0;
    virtual const Engine::Counters& Counters() const = 0;
    virtual std::uint8_t CurrentPlayer() const = 0;
    virtual int CurrentLang() const = 0;
    // The most candidates that a step keeps.
    virtual int MaxPunchlines() const = 0;
    virtual void SetMaxPunchlines(int count) = 0;

    virtual void LoadFile(const std::string& file, int lang) = 0;
    // Makes an object current and plays its effects.
    virtual void Select(const FictionObjectPtr& object) = 0;
    // Computes what may follow the current object: at once, unless a file has to load first. The story and `output`
    // must outlive the sequence.
    virtual Stage::Sequence MoveNext(MoveNextResult& output) = 0;

    virtual void AddTags(std::span<const int> tags, PlayersMask mask) = 0;
    virtual void RemoveTags(std::span<const int> tags, PlayersMask mask) = 0;
    virtual void BanishTags(std::span<const int> tags, PlayersMask mask) = 0;
    virtual void AddCounter(int hash, int value, bool valueIsCounter, char16_t behavior, int min, int max) = 0;
    virtual void UpdateCounter(int hash, int value, bool valueIsCounter, char16_t operatorToUse) = 0;
    virtual void RemoveCounter(int hash) = 0;
    virtual void AddEffectToQueue(std::shared_ptr<Effects::Effect> effect) = 0;
};

}  // namespace RezazidEruraz::Engine
