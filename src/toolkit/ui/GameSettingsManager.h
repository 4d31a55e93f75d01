#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "toolkit/ui/Setting.h"

namespace Helper::UI {

// Keeps the values of a screen's settings in a file of the data folder: restored when it starts, and saved whenever one
// settles and when it is disabled. Entries that none of its settings has stay in the file.
class GameSettingsManager : public Stage::Component {
public:
    static void Describe(Stage::Type<GameSettingsManager>& type);

    // A file that cannot be read is an error, and leaves the settings as they are.
    void Load();
    void Save();

private:
    using Entries = std::map<std::string, Setting::Value>;

    void OnStart() override;
    void OnDisable() override;

    std::filesystem::path Path() const;

    std::string m_filePath;
    std::vector<Stage::Ref<Setting>> m_settings;
    Entries m_dictionary;
    bool m_hasLoaded = false;
};

}  // namespace Helper::UI
