#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Button;
}

namespace Helper::UI {
class ClickableText;
}

namespace Wendrake {

class Interactable;
class LaboNamesManager;

// One of the laboratory's documents. It shows and hides the words to find below it, and stops its interactable from
// beckoning once every name is known.
class LinkLaboText_Manager : public Stage::Component {
public:
    static void Describe(Stage::Type<LinkLaboText_Manager>& type);

    void OnOpen() const;
    void OnClose() const;

    Stage::Ref<LaboNamesManager> manager;
    Stage::Ref<Interactable> nearestInteractable;
    Stage::Ref<Stage::Button> cross;  // not used
    bool checkManagerNextFrame = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    // The manager may hear of the word after this does.
    void DiscoverName(const std::string&) { checkManagerNextFrame = true; }

    std::vector<Stage::Ref<Helper::UI::ClickableText>> m_allClickableChildren;
};

}  // namespace Wendrake
