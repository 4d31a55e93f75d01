/*
 * Saves and loads the current scene, its checkpoint and the entries that listeners add. Save
 * builds a snapshot, lets onSave fill it, and writes it directly or through the worker; Load reads
 * it back, raises onLoad and asks the scene controller for the saved scene. When a scene has
 * loaded, OnSceneLoaded uses m_recovering to tell a return to a save from an ordinary entry: the
 * first restores the saved checkpoint, the second restores the entry checkpoint and saves.
 */
#include "world/save/GameDataManager.h"

#include <fmt/ranges.h>

#include "engine/Stage.h"
#include "engine/core/SceneSearch.h"
#include "engine/core/Worker.h"
#include "toolkit/utilities/CachedSearch.h"
#include "toolkit/utilities/DataManager.h"
#include "toolkit/utilities/FileSystemProvider.h"
#include "toolkit/utilities/UIDebug.h"
#include "world/flow/SceneController.h"
#include "world/save/Checkpoint.h"

namespace Wendrake {
namespace {

namespace DataManager = Helper::Utilities::DataManager;
using Data = GameDataManager::Data;
using Helper::Utilities::FileSystemProvider;

Stage::RunState<Stage::Ref<GameDataManager>> cachedManager;
Stage::RunState<Stage::Worker> writer;

// Failures are caught here because this may run on the worker, out of reach of the code that asked
// for the save. They are logged, and the caller is not told.
void WriteRecord(FileSystemProvider& files, const Data& record) {
    try {
        files.WriteFile(GameDataManager::dataPath, DataManager::ToBinaryData(record));
    } catch (const std::exception& error) {
        Stage::Log::Error("The game could not be saved: {}", error.what());
    }
}

std::optional<Data> ReadRecord() {
    // A save that is still queued must reach the file first, or this would read the record before
    // it.
    writer->WaitUntilIdle();
    try {
        const std::string bytes = FileSystemProvider::instance().ReadFile(GameDataManager::dataPath);
        return DataManager::LoadBinaryData<Data>(DataManager::Buffer(bytes));
    } catch (const std::exception& error) {
        Stage::Log::Warning("The save could not be read: {}", error.what());
        return std::nullopt;
    }
}

// Stops at the first match and does nothing when there is none.
void RestoreFirstCheckpoint(auto isWanted) {
    for (const Stage::Ref<Checkpoint>& checkpoint : Stage::FindComponents<Checkpoint>()) {
        if (isWanted(*checkpoint)) return checkpoint->Restore();
    }
}

// Picks the text by the type that the entry holds: nothing for an empty one, a fixed note for a
// stored item, which is not spelled out, and the formatted value for the rest, so the number 3
// becomes "3".
struct EntryText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const Stage::Nrbf::Item&) const { return "(as stored)"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void Data::Add(const std::string& key, Stage::Nrbf::Boxed value) {
    // try_emplace leaves an existing entry untouched, so two listeners that choose the same key
    // cause an exception and not a silent overwrite.
    if (!m_additionalData.try_emplace(key, std::move(value)).second) {
        throw std::invalid_argument(fmt::format("The save already has an entry '{}'", key));
    }
}

std::string Data::ToString() const {
    std::string text =
        fmt::format("Data :\n\t- Scene : {}\n\t- Checkpoint : {}\n\t- Additionnal Data :", m_scene, m_checkpoint);
    for (const auto& [key, value] : m_additionalData) {
        text += fmt::format("\n\t\t-{} : {}", key, std::visit(EntryText(), value));
    }
    return text;
}

void GameDataManager::Describe(Stage::Type<GameDataManager>& type) {
    type.Field("allowMultipleThreading", &GameDataManager::allowMultipleThreading)
        .Field("m_sceneController", &GameDataManager::m_sceneController)
        .Field("scenesIgnoreSave", &GameDataManager::scenesIgnoreSave)
        .Operation("Save", &GameDataManager::Save)
        .Operation("ForceSave", &GameDataManager::ForceSave)
        .Operation("Load", &GameDataManager::Load);
}

Stage::Ref<GameDataManager> GameDataManager::instance() {
    const auto manager = Helper::Utilities::FindCached(cachedManager);
    if (!manager) Stage::Log::Error("GamedataManager is called before Persistant is loaded.");
    return manager;
}

void GameDataManager::OnAuthoringReset() {
    const auto controllers = Stage::FindComponentsIn<SceneController>(GetObject().GetScene());
    if (!controllers.empty()) m_sceneController = controllers.front();
}

void GameDataManager::OnCreate() {
    // A second manager removes itself and leaves the first in the cache. Its OnDestroy then finds
    // that it is not the cached one and leaves the file system open for the first.
    if (*cachedManager && cachedManager->Get() != this) return Stage::DestroyNow(Stage::Ref<Component>(this));
    *cachedManager = this;
    // The controller stays disabled until EnableSceneController turns it on again, one frame after
    // this manager's start.
    if (m_sceneController) m_sceneController->SetEnabled(false);
    FileSystemProvider::instance().Initialize();
}

void GameDataManager::OnEnable() {
    if (m_sceneController) m_sceneController->AfterSceneLoad.Join(this, &GameDataManager::OnSceneLoaded);
}

void GameDataManager::OnStart() {
    StartSequence(EnableSceneController());
}

Stage::Sequence GameDataManager::EnableSceneController() {
    co_await Stage::NextFrame();
    if (m_sceneController) m_sceneController->SetEnabled(true);
}

void GameDataManager::OnDisable() {
    if (m_sceneController) m_sceneController->AfterSceneLoad.Leave(this, &GameDataManager::OnSceneLoaded);
}

void GameDataManager::OnDestroy() {
    if (cachedManager->Get() != this) return;
    // Queued saves must be written before the file system closes under them.
    writer->WaitUntilIdle();
    FileSystemProvider::instance().Deinitialize();
}

void GameDataManager::SetCheckpointID(int id, const std::string& sceneName) {
    m_currentCheckpointID = id;
    m_currentSceneName = sceneName;
    Save();
}

void GameDataManager::Save() {
    UIDebug::WriteLine(fmt::format("Save scene '{}'", m_currentSceneName), true);
    // The snapshot is filled on the calling thread, so listeners may read the scene freely; the
    // worker receives only the finished record.
    Data snapshot(m_currentSceneName, m_currentCheckpointID);
    onSave.Raise(snapshot);

    FileSystemProvider& files = FileSystemProvider::instance();
    if (allowMultipleThreading) {
        writer->Post([&files, snapshot = std::move(snapshot)] { WriteRecord(files, snapshot); });
    } else {
        // Saves queued earlier, while threading was allowed, must land first, or an older record
        // could overwrite this one.
        writer->WaitUntilIdle();
        WriteRecord(files, snapshot);
    }
}

// This reads and decodes the whole file, after waiting for pending writes, so it is too costly to
// call every frame. A record counts only if its scene is one that a switch can reach.
bool GameDataManager::HasSave() const {
    const std::optional<Data> record = ReadRecord();
    return record && record->checkpoint() >= noCheckpoint && SceneController::IsStoryScene(record->scene());
}

bool GameDataManager::Load() {
    const std::optional<Data> record = ReadRecord();
    if (!record) return false;
    m_currentSceneName = record->scene();
    m_currentCheckpointID = record->checkpoint();
    // Refused, a load leaves things as they were: a switch that is already under way may be recovering.
    const bool wasRecovering = std::exchange(m_recovering, true);
    // Listeners get the record before the switch begins, while the scene being left is still
    // loaded.
    onLoad.Raise(*record);
    if (!m_sceneController->FadeAndLoadScene(m_currentSceneName)) {
        m_recovering = wasRecovering;
        return false;
    }
    StartSequence(EndRecoveryUnlessLoaded(m_currentSceneName));
    return true;
}

// Left recovering, the manager would take the next scene entered for the saved one, and neither restore nor save it.
Stage::Sequence GameDataManager::EndRecoveryUnlessLoaded(std::string sceneName) {
    while (m_sceneController && m_sceneController->IsBusy()) co_await Stage::NextFrame();
    // When the scene is there, the flag is left to OnSceneLoaded, which ran during the switch.
    if (!Stage::Scenes::Find(sceneName)) m_recovering = false;
}

void GameDataManager::OnSceneLoaded(const std::string& sceneName) {
    if (std::ranges::count(scenesIgnoreSave, sceneName) > 0) return;

    // The exchange lowers the flag as it reads it, so one load accounts for one scene and the next
    // scene entered is an ordinary entry again.
    if (!std::exchange(m_recovering, false)) {
        RestoreFirstCheckpoint([](const Checkpoint& checkpoint) { return checkpoint.id == entryCheckpoint; });
        // This also writes the save, so it comes after the checkpoint has been restored and the
        // snapshot holds the state that the player starts from.
        SetCheckpointID(entryCheckpoint, sceneName);
    } else if (m_currentCheckpointID != noCheckpoint) {
        RestoreFirstCheckpoint([&](const Checkpoint& checkpoint) {
            // Ids are kept distinct only within a scene, so the scene's name must match too:
            // another loaded scene may have a checkpoint with the same number.
            return checkpoint.id == m_currentCheckpointID && checkpoint.GetObject().GetScene().Name() == sceneName;
        });
    }
}

}  // namespace Wendrake
