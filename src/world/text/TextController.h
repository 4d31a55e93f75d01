#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Wendrake {

// Loads the line table "Actions", which is always needed, and lets scene data load and drop a scene's own table.
class TextController : public Stage::Component {
public:
    static void Describe(Stage::Type<TextController>& type);

    void LoadSceneLines(const std::string& sceneName);
    void UnloadSceneLines(const std::string& sceneName);

private:
    void OnCreate() override;
};

}  // namespace Wendrake
