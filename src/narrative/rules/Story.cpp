/*
 * Runs a branching story one step at a time. A caller selects an object, whose effects play at
 * once, then awaits MoveNext, which finishes a requested file load and filters, sorts, cuts and
 * shuffles what can follow. The selected object, the turn, the tags and the counters carry over
 * from step to step. A new file clears the selected object, so the next step starts from the
 * objects with the start tag. Used flags are saved before a file's objects are replaced and
 * restored once the new ones are in.
 */
#include "narrative/rules/Story.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/maths/Random.h"
#include "narrative/model/Punchline.h"

namespace RezazidEruraz::Engine {
namespace {

// Shares ownership, so a story stays alive for as long as it is the current one.
Stage::RunState<std::shared_ptr<Story>> currentStory;

// Not a stable sort, and stories may lean on the order in which these exchanges leave equal priorities.
void SortByPriority(FictionObjects& candidates) {
    // With A, B, C where C alone has priority over the others, A and C change places and the
    // result is C, B, A: the equal pair A and B comes out reversed.
    for (auto place = candidates.begin(); place != candidates.end(); ++place) {
        for (auto rival = place + 1; rival != candidates.end(); ++rival) {
            if ((*rival)->HasPriorityOver(**place)) place->swap(*rival);
        }
    }
}

// Every candidate moves. The numbers come from a copy of the shared generator, which therefore does not advance.
void Shuffle(FictionObjects& candidates) {
    Stage::RandomGenerator random = Stage::Random::Shared();
    // The partner is drawn from the places below, never the place itself. While the shared
    // generator stands still, the same number of candidates is rearranged the same way again.
    for (int place = static_cast<int>(candidates.size()) - 1; place > 0; --place) {
        candidates[place].swap(candidates[random.Range(0, place)]);
    }
}

}  // namespace

const std::shared_ptr<Story>& Story::Current() {
    return *currentStory;
}

Story::Story(const std::string& file, int lang, int maxPunchlines, bool randomizeAnswers)
    : m_playersNumber(m_files.LoadInfos(file).players),
      m_currentLang(lang),
      m_maxPunchlines(maxPunchlines),
      m_randomize(randomizeAnswers) {
    // Loads at once because m_loadFilesAsync is still false here. No shared_ptr owns the story
    // yet, so nothing that objects do in Initialize may call shared_from_this.
    LoadFile(file, lang);
    m_loadFilesAsync = true;
}

void Story::LoadFile(const std::string& file, int lang) {
    m_loading.reset();
    if (m_loadFilesAsync) {
        // The objects stay as they are until MoveNext runs. A later request overwrites this one,
        // and the reset above drops a load already begun.
        m_pendingFile = {file, lang};
        return;
    }
    m_pendingFile.reset();
    LeaveCurrentFile();
    // The braces copy the path, which may belong to an effect of the file being replaced.
    Install(m_files.LoadObjects(file, lang), {file, lang});
}

// A file that fails to load leaves the story without objects, so the step comes out empty and the story ends.
void Story::AdvanceLoading() {
    try {
        if (!m_loading) {
            m_loading = m_files.LoadObjectsAsync(m_pendingFile->path, m_pendingFile->lang);
            LeaveCurrentFile();
            return;
        }
        if (!m_loading->IsDone()) return;
        Install(m_loading->Take(), *m_pendingFile);
    } catch (const std::exception&) {
        Stage::LogCurrentException(nullptr);
        m_fictionObjects.clear();
        m_current.reset();
    }
    // Success and failure both end here. Without clearing the pending file after a failure,
    // MoveNext would start the same load again and never finish.
    m_loading.reset();
    m_pendingFile.reset();
}

void Story::LeaveCurrentFile() {
    if (!m_currentFile.empty()) m_files.SaveUsedFlags(m_currentFile, m_fictionObjects);
}

void Story::Install(FictionObjects objects, const FileParameter& file) {
    m_fictionObjects = std::move(objects);
    for (const FictionObjectPtr& object : m_fictionObjects) {
        object->Initialize(*this, file.lang);
        if (const LinePtr line = AsLine(object)) line->CheckMissingText();
    }
    m_current.reset();
    m_currentFile = file.path;
    // Must come last, as it needs both the new objects and the new path.
    m_files.RestoreUsedFlags(m_currentFile, m_fictionObjects);
}

void Story::Select(const FictionObjectPtr& object) {
    // Selecting the same object again plays no effects and passes no turn.
    if (object == m_current) return;
    m_current = object;
    // An effect may replace the file, and with it whatever `object` refers to.
    if (const FictionObjectPtr selected = object) {
        selected->Select();
        // Runs before the effects below, so whatever they queue is not touched by this update.
        if (selected->IsPlayerInput()) m_queue.Update();
        for (const auto& effect : selected->Effects()) effect->Play();
    }
    SwitchPlayers();
}

void Story::SwitchPlayers() {
    if (m_switchPlayerNextTurn && m_current && m_current->IsPlayerInput()) NextPlayer();
    // A request to keep the turn lasts for one selection, even when that selection is not a
    // player's input.
    m_switchPlayerNextTurn = true;
}

void Story::NextPlayer() {
    m_playerID = m_playerID + 1 < m_playersNumber ? m_playerID + 1 : 0;
}

Stage::Sequence Story::MoveNext(MoveNextResult& output) {
    while (IsLoading()) {
        AdvanceLoading();
        // Tested again so that a load that has just finished yields its candidates in the same
        // frame.
        if (IsLoading()) co_await Stage::NextFrame();
    }
    output.result = ComputeCandidates();
}

FictionObjects Story::ComputeCandidates() {
    // Throws std::bad_weak_ptr if no shared_ptr owns the story.
    if (currentStory->get() != this) *currentStory = shared_from_this();
    FictionObjects candidates = m_current ? FollowersOfCurrent() : GetObjectsWithTag(Engine::Tags::StartHash());
    std::erase_if(candidates, [this](const FictionObjectPtr& object) { return object->Used() || !IsValid(*object); });
    ApplyPlayerMasks(candidates);
    SortByPriority(candidates);
    // Cutting after the sort drops the lowest priorities, and shuffling after the cut changes the
    // order but not the choice. With six candidates and a maximum of four, the last two go; a
    // negative maximum keeps none.
    if (std::ssize(candidates) > m_maxPunchlines) candidates.resize(std::max(m_maxPunchlines, 0));
    if (m_randomize) Shuffle(candidates);
    return candidates;
}

FictionObjects Story::FollowersOfCurrent() const {
    const std::vector<int>& children = m_current->Children();
    FictionObjects followers;
    followers.reserve(children.size());
    for (const int index : children) {
        if (FictionObjectPtr child = ObjectAt(index)) followers.push_back(std::move(child));
    }
    return followers;
}

// When nothing is meant for the current player, the turn goes round to the first for whom something is.
void Story::ApplyPlayerMasks(FictionObjects& candidates) {
    if (candidates.empty()) return;
    const auto isForOthers = [this](const FictionObjectPtr& object) {
        return object->IsPlayerInput() && !object->Mask().AffectPlayer(m_playerID);
    };
    // The test reads m_playerID afresh after each pass. With two players, player 0 to move and
    // inputs only for player 1, one pass is enough; if they are for neither, two passes lead back
    // to player 0 and the list is emptied.
    for (int passed = 0; passed < m_playersNumber && std::ranges::all_of(candidates, isForOthers); ++passed) {
        NextPlayer();
    }
    std::erase_if(candidates, isForOthers);
}

int Story::GetCounterValue(int hash) const {
    int value = 0;
    m_counters.GetCountervalue(hash, value);
    return value;
}

bool Story::TagsAreOk(const IFictionObject& object) const {
    return m_tags.ContainsAllTags(object.HashedTags(), m_playerID);
}

FictionObjects Story::GetObjectsWithTag(int tag) const {
    FictionObjects tagged;
    for (const FictionObjectPtr& object : m_fictionObjects) {
        if (object->IsTaged(tag) && IsValid(*object)) tagged.push_back(object);
    }
    return tagged;
}

FictionObjectPtr Story::ObjectAt(int index) const {
    if (index >= 0 && index < std::ssize(m_fictionObjects)) return m_fictionObjects[index];
    Stage::Log::Error("The story '{}' has no object {}", m_currentFile, index);
    return nullptr;
}

int Story::IndexOf(const FictionObjectPtr& object) const {
    // Compares pointers, not contents.
    const auto found = std::ranges::find(m_fictionObjects, object);
    return found == m_fictionObjects.end() ? -1 : static_cast<int>(found - m_fictionObjects.begin());
}

}  // namespace RezazidEruraz::Engine
