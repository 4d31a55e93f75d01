#include "toolkit/ui/GameSettingsManager.h"

#include "engine/Stage.h"
#include "engine/core/Runtime.h"
#include "toolkit/utilities/DataManager.h"

namespace Helper::UI {

namespace DataManager = Utilities::DataManager;

void GameSettingsManager::Describe(Stage::Type<GameSettingsManager>& type) {
    type.Field("m_filePath", &GameSettingsManager::m_filePath)
        .Field("m_settings", &GameSettingsManager::m_settings)
        .Operation("Load", &GameSettingsManager::Load)
        .Operation("Save", &GameSettingsManager::Save);
}

void GameSettingsManager::OnStart() {
    Load();
    for (const Stage::Ref<Setting>& setting : m_settings) setting->onChanged.Join(this, &GameSettingsManager::Save);
}

// Before the file was read, saving would put the authored values in place of the player's.
void GameSettingsManager::OnDisable() {
    if (m_hasLoaded) Save();
}

void GameSettingsManager::Load() {
    m_hasLoaded = true;
    try {
        if (!std::filesystem::exists(Path())) return;
        m_dictionary = DataManager::LoadBinaryData<Entries>(Path()).value_or(Entries());
    } catch (const std::exception& error) {
        return Stage::Log::Error(*this, "The settings could not be read: {}", error.what());
    }

    const Entries stored = m_dictionary;  // restoring one setting may save them all
    for (const Stage::Ref<Setting>& setting : m_settings) {
        if (const auto entry = stored.find(setting->Name()); entry != stored.end())
            setting->InitializeValue(entry->second);
    }
}

void GameSettingsManager::Save() {
    for (const Stage::Ref<Setting>& setting : m_settings) {
        // One that has never been shown has no value yet.
        const bool hasValue = setting && !std::holds_alternative<std::monostate>(setting->value);
        if (hasValue) m_dictionary[setting->Name()] = setting->value;
    }
    DataManager::SaveBinaryData(Path(), m_dictionary);
}

std::filesystem::path GameSettingsManager::Path() const {
    return Stage::Runtime::Current().Options().dataFolder / std::filesystem::path(m_filePath).relative_path();
}

}  // namespace Helper::UI
