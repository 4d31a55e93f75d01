#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "toolkit/utilities/SceneSingleton.h"
#include "toolkit/utilities/SerializableValues.h"

namespace RezazidEruraz::Engine {

using SettingValue = std::variant<std::monostate, bool, std::string, std::vector<float>, Stage::Nrbf::List<std::string>,
                                  Stage::Nrbf::TypeReference, Helper::Serialization::SerializableColor>;
using SettingFields = std::map<std::string, SettingValue>;

// A key of the settings, with the type of its value.
template <class T>
struct Setting {
    const char* key;
};

namespace Settings {
constexpr Setting<std::string> serializationMode{"Serialization Mode"};
constexpr Setting<Stage::Nrbf::TypeReference> codedWordsGeneratorType{"Coded Words Generator Type"};
constexpr Setting<Helper::Serialization::SerializableColor> codedWordsColor{"Coded Words Color"};
constexpr Setting<bool> codedWordsToUpper{"Coded Words To Upper"};
constexpr Setting<bool> codedWordsCustomColor{"Coded Words Custom Color"};
constexpr Setting<std::vector<float>> textScrollingSpeeds{"Text Scrolling Speeds"};
constexpr Setting<Stage::Nrbf::List<std::string>> languages{"Languages"};
}  // namespace Settings

// The root of the settings file.
struct EngineSettingsContainer {
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.EngineSettingsContainer";
    static void Members(auto& self, auto visit) { visit("m_fields", self.fields); }

    SettingFields fields;
};

// The narrative engine's settings, read once in a run: `EngineSettings::Get(Settings::languages)`.
class EngineSettings final : public Helper::Utilities::SceneSingleton<EngineSettings> {
public:
    static constexpr const char* objectName = "Engine Settings";
    static constexpr const char* file = "Rezazid Eruraz/Settings.bytes";

    // No setting has a fallback: one that is missing, or of another type, throws.
    template <class T>
    static const T& Get(Setting<T> setting) {
        const SettingFields& fields = instance()->Fields();
        const auto found = fields.find(setting.key);
        if (const T* value = found == fields.end() ? nullptr : std::get_if<T>(&found->second)) return *value;
        throw std::runtime_error(fmt::format("The setting '{}' is missing or of the wrong type", setting.key));
    }

    const SettingFields& Fields() const { return m_fields; }

private:
    void OnBecomeInstance() override;

    SettingFields m_fields;
};

}  // namespace RezazidEruraz::Engine
