/*
 * Moves the global tags and counters between the save data and FictionGlobalObjects. Loading
 * replaces what was there, and a running story is updated along with it.
 */
#include "narrative/driver/FictionGlobalObjectsData.h"

#include "narrative/driver/FictionGlobalObjects.h"

namespace {

using RezazidEruraz::Engine::FictionGlobalObjects;

// Saving and loading share these keys; with a changed key, the entries of existing saves are no
// longer found.
constexpr const char* tagsKey = "Tags";
constexpr const char* countersKey = "Counters";

}  // namespace

// Made now, the global objects join the story manager before any story starts.
void FictionGlobalObjectsData::OnCreate() {
    FictionGlobalObjects::instance();
}

void FictionGlobalObjectsData::OnSaveData(Wendrake::GameDataManager::Data& data) {
    const FictionGlobalObjects& globals = *FictionGlobalObjects::instance();
    data.Add(tagsKey, globals.GetTags());
    data.Add(countersKey, globals.GetCounters());
}

void FictionGlobalObjectsData::OnLoadData(const Wendrake::GameDataManager::Data& data) {
    FictionGlobalObjects& globals = *FictionGlobalObjects::instance();
    // Comes before the lookups, so a save without one of the entries leaves that part empty.
    globals.Clear();
    if (const auto* tags = data.Find<std::vector<int>>(tagsKey)) globals.AddTags(*tags);
    if (const auto* counters = data.Find<std::map<int, int>>(countersKey)) {
        // No global counter is left after Clear, so each takes its value directly; the operator
        // matters only to the current story.
        for (const auto& [counter, value] : *counters) globals.UpdateCounter(counter, value, false, u'=');
    }
}
