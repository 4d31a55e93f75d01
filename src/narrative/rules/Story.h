#pragma once

#include "narrative/files/StoryFiles.h"
#include "narrative/model/IStory.h"
#include "narrative/rules/Counters.h"
#include "narrative/rules/EffectsQueue.h"
#include "narrative/rules/Tags.h"

namespace RezazidEruraz::Engine {

// One running story: the objects of its current file, its tags and counters, and where it stands.
// Make it with `std::make_shared`.
class Story final : public IStory, public std::enable_shared_from_this<Story> {
public:
    // The story that most recently began a step; null before any has.
    static const std::shared_ptr<Story>& Current();

    // Loads the first file at once, and throws when it cannot.
    Story(const std::string& file, int lang, int maxPunchlines, bool randomizeAnswers = true);
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    const DebugHook& DebugCallback() const override { return m_debugCallback; }
    void SetDebugCallback(DebugHook callback) override { m_debugCallback = std::move(callback); }
    bool LoadFilesAsync() const override { return m_loadFilesAsync; }
    void SetLoadFilesAsync(bool async) override { m_loadFilesAsync = async; }
    bool SwitchPlayerNextTurn() const override { return m_switchPlayerNextTurn; }
    void SetSwitchPlayerNextTurn(bool switches) override { m_switchPlayerNextTurn = switches; }
    const FictionObjects& Objects() const override { return m_fictionObjects; }
    int Players() const override { return m_playersNumber; }
    const Engine::Tags& Tags() const override { return m_tags; }
    const Engine::Counters& Counters() const override { return m_counters; }
    std::uint8_t CurrentPlayer() const override { return m_playerID; }
    int CurrentLang() const override { return m_currentLang; }
    int MaxPunchlines() const override { return m_maxPunchlines; }
    void SetMaxPunchlines(int count) override { m_maxPunchlines = count; }

    void LoadFile(const std::string& file, int lang) override;
    void Select(const FictionObjectPtr& object) override;
    Stage::Sequence MoveNext(MoveNextResult& output) override;

    void AddTags(std::span<const int> tags, PlayersMask mask) override { m_tags.AddTags(tags, mask); }
    void RemoveTags(std::span<const int> tags, PlayersMask mask) override { m_tags.RemoveTags(tags, mask); }
    void BanishTags(std::span<const int> tags, PlayersMask mask) override { m_tags.BanTags(tags, mask); }
    void AddCounter(int hash, int value, bool valueIsCounter, char16_t behavior, int min, int max) override {
        m_counters.AddCounter(hash, value, valueIsCounter, behavior, min, max);
    }
    void UpdateCounter(int hash, int value, bool valueIsCounter, char16_t operatorToUse) override {
        m_counters.UpdateCounter(hash, value, valueIsCounter, operatorToUse);
    }
    void RemoveCounter(int hash) override { m_counters.RemoveCounter(hash); }
    void AddEffectToQueue(std::shared_ptr<Effects::Effect> effect) override { m_queue.AddEffect(std::move(effect)); }

    // Whether the next step has to wait for a file. When it does not, `ComputeCandidates` is all of `MoveNext`.
    bool IsLoading() const { return m_pendingFile.has_value(); }
    FictionObjects ComputeCandidates();

    // -1 when there is no such counter.
    int GetCounterValue(int hash) const;

    // Passes the turn on after a choice, unless an effect has asked to keep it.
    void SwitchPlayers();
    void NextPlayer();

    // For the current player.
    bool IsValid(const IFictionObject& object) const { return TagsAreOk(object) && CountersAreOk(object); }
    bool TagsAreOk(const IFictionObject& object) const;
    bool CountersAreOk(const IFictionObject& object) const { return m_counters.Satisfy(object.Counters()); }
    FictionObjects GetObjectsWithTag(int tag) const;

    // Null, with an error, for an index outside the current file.
    FictionObjectPtr ObjectAt(int index) const;
    // -1 for an object that is not in the current file.
    int IndexOf(const FictionObjectPtr& object) const;

private:
    struct FileParameter {
        std::string path;
        int lang;
    };

    void AdvanceLoading();
    void LeaveCurrentFile();
    void Install(FictionObjects objects, const FileParameter& file);

    FictionObjects FollowersOfCurrent() const;
    void ApplyPlayerMasks(FictionObjects& candidates);

    StoryFiles m_files;
    std::string m_currentFile;
    std::optional<FileParameter> m_pendingFile;
    std::shared_ptr<StoryFiles::Loading> m_loading;  // of the pending file, once a step has started it

    FictionObjects m_fictionObjects;
    FictionObjectPtr m_current;
    Engine::Tags m_tags;
    Engine::Counters m_counters;
    EffectsQueue m_queue;
    DebugHook m_debugCallback;

    int m_playersNumber;
    int m_currentLang;
    int m_maxPunchlines;
    std::uint8_t m_playerID = 0;
    bool m_randomize;
    bool m_loadFilesAsync = false;
    bool m_switchPlayerNextTurn = true;
};

}  // namespace RezazidEruraz::Engine
