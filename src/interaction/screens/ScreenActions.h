#pragma once

#include <string>

#include "toolkit/ui/MenuAction.h"

namespace Wendrake {

// Fades to black and straight back.
class FadeInOut : public Helper::UI::MenuAction {
public:
    static void Describe(Stage::Type<FadeInOut>& type);

    void Execute() override;

    float duration = 1;  // seconds, both ways together
};

// Has the scene controller switch to a scene.
class CustomLoadSceneAction : public Helper::UI::MenuAction {
public:
    static void Describe(Stage::Type<CustomLoadSceneAction>& type);

    void Execute() override;

    std::string sceneName;
};

}  // namespace Wendrake
