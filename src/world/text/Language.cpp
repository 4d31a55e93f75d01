/*
 * Picks a language, loads its numbered texts from an XML file and passes the change on. Queries
 * that need a language call `Initialise`, which reads the list and hands `FirstChoice` to
 * `SetLanguage`. Changes end in the `SetLanguage` that takes an index: it stores the name,
 * replaces the texts, moves `MultilangText` and `TextManager` along and raises the events last.
 * The static methods share the list, the texts and the events through `state`.
 */
#include "world/text/Language.h"

#include "engine/Stage.h"
#include "engine/core/Implementation.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf8.h"
#include "engine/formats/Xml.h"
#include "engine/services/PhoneDevice.h"
#include "toolkit/ui/MultilangText.h"
#include "world/text/LanguageList.h"
#include "world/text/TextManager.h"

namespace Wendrake {
namespace {

constexpr std::string_view english = "English";
constexpr std::string_view chinese = "Chinese";
constexpr std::string_view japanese = "Japanese";
constexpr int indexForUnknownNames = 1;

struct State {
    bool initialised = false;
    std::vector<std::string> languages;
    int current = -1;
    std::unordered_map<int, std::string> textNodes;
    std::vector<int> keysInFileOrder;
    Stage::Event<int> onChange;
    Stage::Event<int> onChangeLate;
};

Stage::RunState<State> state;

// Until `firstLaunchDonePref` is at least 1 the device's language wins, even over a name that
// `SetLanguage` has already stored. "ChineseSimplified" is cut to "Chinese", and a name that is
// not listed becomes English.
std::string FirstChoice() {
    const bool isFirstLaunch = Stage::Preferences::Int(Language::firstLaunchDonePref) < 1;
    std::string name = isFirstLaunch ? Language::GetSystemLanguage()
                                     : Stage::Preferences::String(Language::LanguagePlayerPref, english);
    if (name.starts_with(chinese)) name = chinese;
    if (std::ranges::count(state->languages, name) == 0) name = english;
    return name;
}

void ReadEntries(const Stage::XmlElement& root, const std::string& languageName) {
    state->textNodes.clear();
    state->keysInFileOrder.clear();
    for (const Stage::XmlElement& entry : root.children) {
        const int key = entry.Child("index").Int();
        // The first entry with a key wins. A repeat stays out of `keysInFileOrder` too, so that
        // list holds no key twice.
        if (state->textNodes.contains(key)) {
            Stage::Log::Error("Language {} contain multiple key at index {}", languageName, key);
            continue;
        }
        state->textNodes.emplace(key, Stage::Utf8::Trim(entry.Child("value").text));
        state->keysInFileOrder.push_back(key);
    }
}

}  // namespace

void Language::Initialise() {
    // The flag is set before any work because `count` and `SetLanguage` call back into this
    // method. It also stays set when the list cannot be read, so that is not tried again.
    if (std::exchange(state->initialised, true)) return;
    try {
        state->languages = Stage::ImplementationOf<LanguageList>().Languages();
    } catch (const std::exception& error) {
        return Stage::Log::Error("The list of languages cannot be read: {}", error.what());
    }
    if (count() > 0) SetLanguage(FirstChoice());
}

int Language::index() {
    return state->current;
}

bool Language::IsProblematic() {
    // The index is tested first since `lang` would initialise.
    return index() >= 0 && (lang() == japanese || lang() == chinese);
}

std::string Language::lang() {
    Initialise();
    return GetLanguageNameAt(index());
}

int Language::count() {
    Initialise();
    return static_cast<int>(state->languages.size());
}

std::string Language::GetLanguageNameAt(int index) {
    return index >= 0 && index < count() ? state->languages[index] : std::string();
}

std::string Language::GetSystemLanguage() {
    return Stage::PhoneDevice::Current().Language();
}

std::string Language::GetTextAtIndex(int index) {
    Initialise();
    const auto entry = state->textNodes.find(index);
    if (entry != state->textNodes.end()) return entry->second;
    return fmt::format("£-Key '{}' not present in language {}", index, lang());
}

int Language::GetIndexForText(std::string_view text) {
    Initialise();
    // The map has no order, so the list of keys decides which of two equal texts comes first.
    // Stored texts are trimmed, so `text` must be too.
    for (const int key : state->keysInFileOrder) {
        if (state->textNodes.at(key) == text) return key;
    }
    return 0;
}

void Language::SetLanguage(std::string_view name) {
    Initialise();
    const std::vector<std::string>& languages = state->languages;
    const auto listed = std::ranges::find(languages, name);
    if (listed != languages.end()) return SetLanguage(static_cast<int>(listed - languages.begin()));
    SetLanguage(count() > indexForUnknownNames ? indexForUnknownNames : 0);
}

void Language::SetLanguage(int index) {
    if (index < 0 || index >= count()) return Stage::Log::Error("There is no language at index {}", index);
    // Choosing the current language again reloads nothing and raises nothing.
    if (index == state->current) return;

    const std::string& name = state->languages[index];
    Stage::Preferences::SetString(LanguagePlayerPref, name);
    // Set before the events, so that a listener that asks for `index` or `lang` gets the new
    // language.
    state->current = index;
    GetXml(name, "Text");
    Helper::UI::MultilangText::ChangeLanguage(name);
    TextManager::SetLanguage(index);
    OnChange().Raise(state->current);
    OnChangeLate().Raise(state->current);
}

Stage::Event<int>& Language::OnChange() {
    return state->onChange;
}

Stage::Event<int>& Language::OnChangeLate() {
    return state->onChangeLate;
}

void Language::GetXml(const std::string& languageName, std::string_view nodeName) {
    Stage::Log::Info("Set Language to {}", languageName);
    const std::string file = fmt::format("{}{}.xml", resourceFolder, languageName);
    try {
        const std::optional<std::string> document = Stage::Resources::ReadBytes(file);
        if (!document) return Stage::Log::Error("Missing {}", file);
        const Stage::XmlElement root = Stage::XmlElement::Parse(*document);
        if (root.name != nodeName) return Stage::Log::Error("{}: the root element is not '{}'", file, nodeName);
        // Clears the old texts, so it comes after the checks: a missing file or another root
        // element leaves them in place, though `current` has already changed.
        ReadEntries(root, languageName);
    } catch (const std::exception& error) {
        Stage::Log::Error("{}: {}", file, error.what());
    }
}

}  // namespace Wendrake
