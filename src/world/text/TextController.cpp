/*
 * Forwards scene data's requests for line tables to `TextManager`, by name, through the two
 * operations registered here.
 */
#include "world/text/TextController.h"

#include "engine/Stage.h"
#include "world/text/Language.h"
#include "world/text/TextManager.h"

namespace Wendrake {

void TextController::Describe(Stage::Type<TextController>& type) {
    type.Operation("LoadSceneLines", &TextController::LoadSceneLines)
        .Operation("UnloadSceneLines", &TextController::UnloadSceneLines);
}

void TextController::OnCreate() {
    // Comes first because it gives `TextManager` its language index; the table could otherwise be
    // read for index 0.
    Language::Initialise();
    TextManager::LoadFile("Actions");
}

void TextController::LoadSceneLines(const std::string& sceneName) {
    TextManager::LoadFile(sceneName);
}

void TextController::UnloadSceneLines(const std::string& sceneName) {
    TextManager::UnLoadFile(sceneName);
}

}  // namespace Wendrake
