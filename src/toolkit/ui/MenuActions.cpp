/*
 * Carries out what menu buttons ask for: changing panels, asking for confirmation, deleting a
 * file, loading a scene or quitting. Each action overrides `Execute` and passes its scene data to
 * the manager, popup or runtime that does the work. The confirmation alone has a second step,
 * since its events wait for the player's answer.
 */
#include "toolkit/ui/MenuActions.h"

#include <filesystem>

#include "engine/Stage.h"
#include "engine/core/Runtime.h"
#include "toolkit/ui/HardCodedMessages.h"
#include "toolkit/ui/PanelsManager.h"
#include "toolkit/ui/Popup.h"
#include "toolkit/utilities/ApplicationManager.h"

namespace Helper::UI {

using Utilities::ApplicationManager;
using Utilities::Popup;

void ActivatePanelAction::Describe(Stage::Type<ActivatePanelAction>& type) {
    type.Base<MenuAction>().Field("panelName", &ActivatePanelAction::panelName).AsShorthand();
}

void ActivatePanelAction::OnCreate() {
    m_manager = GetComponentInParents<PanelsManager>();
}

void ActivatePanelAction::Execute() {
    // Without a manager above it, the action does nothing.
    if (m_manager) m_manager->ActivatePanel(panelName);
}

void ConfirmationPopupAction::Describe(Stage::Type<ConfirmationPopupAction>& type) {
    type.Base<MenuAction>()
        .Field("hardCodedMessageType", &ConfirmationPopupAction::hardCodedMessageType)
        .Field("onValidation", &ConfirmationPopupAction::onValidation)
        .Field("onCancel", &ConfirmationPopupAction::onCancel);
}

void ConfirmationPopupAction::Execute() {
    const Stage::Ref<Popup> popup = Popup::instance();
    // Without a popup nothing is asked, and neither event is raised.
    if (!popup) return;
    popup->Activate(HardCodedMessages::GetMessage(hardCodedMessageType), Popup::Type::ValidationBox,
                    {this, &ConfirmationPopupAction::OnAnswer});
}

void DeleteFileAction::Describe(Stage::Type<DeleteFileAction>& type) {
    type.Base<MenuAction>()
        .Field("persistentDataPath", &DeleteFileAction::persistentDataPath)
        .Field("fileName", &DeleteFileAction::fileName);
}

void DeleteFileAction::Execute() {
    std::filesystem::path path = fileName;
    // Joining an absolute path would discard the folder before it. `relative_path` drops the root,
    // so "/saves/a.dat" becomes "saves/a.dat" below the data folder.
    if (persistentDataPath) path = Stage::Runtime::Current().Options().dataFolder / path.relative_path();
    // A missing file is passed over, and so is a directory.
    if (std::filesystem::is_regular_file(path)) std::filesystem::remove(path);
}

void LoadSceneAction::Describe(Stage::Type<LoadSceneAction>& type) {
    type.Base<MenuAction>().Field("m_name", &LoadSceneAction::m_name).AsShorthand();
}

void LoadSceneAction::Execute() {
    ApplicationManager::instance()->LoadScene(m_name, true);
}

void ReloadCurrentSceneAction::Execute() {
    // The name is read at the click, so it is that of the scene active then.
    ApplicationManager::instance()->LoadScene(Stage::Scenes::Active().Name(), true);
}

void QuitApplicationAction::Execute() {
    Stage::Runtime::Current().Quit();
}

}  // namespace Helper::UI
