#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "toolkit/ui/LanguageSource.h"

namespace Wendrake {

// The game's current language, and that language's numbered texts. The choice is kept from run to run.
class Language final : public Helper::UI::LanguageSource {
public:
    static constexpr std::string_view LanguagePlayerPref = "Language";
    // Set to 1, by the title screen, once the player has had the chance to choose.
    static constexpr std::string_view firstLaunchDonePref = "FirstLaunchDone";
    static constexpr std::string_view resourceFolder = "Data/Text/";

    // Chooses the stored language, or on a first launch the device's. Only the first call counts, and all that needs
    // a language makes it.
    static void Initialise();

    // These two do not initialise: they answer -1 and false until a language is set.
    static int index();
    // Whether the language is written without spaces.
    static bool IsProblematic();

    static std::string lang();
    static int count();
    // Empty for an index outside the list.
    static std::string GetLanguageNameAt(int index);
    // Its name in English: "French", "ChineseSimplified".
    static std::string GetSystemLanguage();

    // A missing key gives a text that says so, to be seen on screen.
    static std::string GetTextAtIndex(int index);
    // The first key with that text; 0 when there is none.
    static int GetIndexForText(std::string_view text);

    // A name that is not listed selects the second language.
    static void SetLanguage(std::string_view name);
    static void SetLanguage(int index);

    // Both are raised, in this order and with the new index, once all texts are in the new language.
    static Stage::Event<int>& OnChange();
    static Stage::Event<int>& OnChangeLate();

    std::string TextAt(int index) override { return GetTextAtIndex(index); }
    Stage::Event<int>& Changed() override { return OnChange(); }

private:
    static void GetXml(const std::string& languageName, std::string_view nodeName);
};

}  // namespace Wendrake
