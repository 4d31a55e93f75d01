#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Stage {
class StateMachine;
}

namespace Wendrake {

// The options' choice of language. The button of the current one stands larger than the others.
class OptionsManager : public Stage::Component {
public:
    static void Describe(Stage::Type<OptionsManager>& type);

    void SetLanguage(const std::string& language);

    std::vector<Stage::Ref<Stage::Transform>> languagesButtons;  // each has its language's name in its own
    Stage::Ref<Stage::StateMachine> loomworkFSM;                 // the one on its object; hears "ButtonSound"
    float LangSizeSelected = 1;
    float LangSizeUnSelected = 0.5f;

private:
    void OnStart() override;

    void ResizeButtons(const std::string& language) const;
};

}  // namespace Wendrake
