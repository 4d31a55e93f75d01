#pragma once

#include <string>

#include "engine/core/SceneEvent.h"
#include "toolkit/ui/MenuAction.h"

namespace Helper::UI {

class PanelsManager;

// Shows a panel of the nearest manager above it.
class ActivatePanelAction : public MenuAction {
public:
    static void Describe(Stage::Type<ActivatePanelAction>& type);

    void Execute() override;

    std::string panelName;

private:
    void OnCreate() override;

    Stage::Ref<PanelsManager> m_manager;
};

// Asks the player one of the fixed questions in the popup.
class ConfirmationPopupAction : public MenuAction {
public:
    static void Describe(Stage::Type<ConfirmationPopupAction>& type);

    void Execute() override;

    std::string hardCodedMessageType;
    Stage::SceneEvent onValidation;
    Stage::SceneEvent onCancel;

private:
    void OnAnswer(bool confirmed) { (confirmed ? onValidation : onCancel).Raise(); }
};

// Deletes a file, if it exists.
class DeleteFileAction : public MenuAction {
public:
    static void Describe(Stage::Type<DeleteFileAction>& type);

    void Execute() override;

    bool persistentDataPath = false;  // whether the name is taken from the data folder
    std::string fileName;
};

// Replaces all loaded scenes by one, behind the black fade.
class LoadSceneAction : public MenuAction {
public:
    static void Describe(Stage::Type<LoadSceneAction>& type);

    void Execute() override;

private:
    std::string m_name;
};

// The same, with the active scene.
class ReloadCurrentSceneAction : public MenuAction {
public:
    void Execute() override;
};

class QuitApplicationAction : public MenuAction {
public:
    void Execute() override;
};

}  // namespace Helper::UI
