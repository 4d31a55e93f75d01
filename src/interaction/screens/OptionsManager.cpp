/*
 * Applies a choice of language and shows it by the size of the buttons. `SetLanguage` hands the
 * choice to `Language`, resizes and sends the sound event, while `OnStart` only resizes, for the
 * language already in force.
 */
#include "interaction/screens/OptionsManager.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "world/text/Language.h"

namespace Wendrake {
namespace {

constexpr std::string_view eventButton = "ButtonSound";

}  // namespace

void OptionsManager::Describe(Stage::Type<OptionsManager>& type) {
    type.Field("languagesButtons", &OptionsManager::languagesButtons)
        .Field("LangSizeSelected", &OptionsManager::LangSizeSelected)
        .Field("LangSizeUnSelected", &OptionsManager::LangSizeUnSelected)
        .Operation("SetLanguage", &OptionsManager::SetLanguage);
}

void OptionsManager::OnStart() {
    ResizeButtons(Language::lang());
    loomworkFSM = GetComponent<Stage::StateMachine>();
}

void OptionsManager::SetLanguage(const std::string& language) {
    Language::SetLanguage(language);
    ResizeButtons(language);
    // The state machine is optional: without one the choice still takes effect.
    if (loomworkFSM) loomworkFSM->SendEvent(eventButton);
}

void OptionsManager::ResizeButtons(const std::string& language) const {
    for (const Stage::Ref<Stage::Transform>& button : languagesButtons) {
        // A match on part of the name, and case counts: "English" selects "ButtonEnglish" but not
        // "Buttonenglish".
        const bool selected = button->Name().find(language) != std::string::npos;
        button->SetLocalScale(Stage::Vec3(selected ? LangSizeSelected : LangSizeUnSelected));
    }
}

}  // namespace Wendrake
