#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace Stage {
class Button;
}

namespace Helper::Animation {
class AnimationBase;
}

namespace Helper::UI {

// One tab: its child "Content", the tween that brings it in, and a button that is locked while it is selected.
// What is not authored is looked up on demand, since a manager above it is created first.
class Tab : public Stage::Component {
public:
    static void Describe(Stage::Type<Tab>& type);

    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

    // The authored one, else that of the child "Button"; a tab may have none.
    Stage::Ref<Stage::Button> button();
    // The authored one, else the one on its object.
    Animation::AnimationBase& animation();
    Stage::Object& content();

private:
    void SetSelected(bool selected);

    Stage::Ref<Stage::Button> m_button;
    Stage::Ref<Animation::AnimationBase> m_animation;
    Stage::Ref<Stage::Transform> m_content;
};

// Shows the content of one of its tabs at a time. An index that is the current one, or no tab's, does nothing.
class TabsManager : public Stage::Component {
public:
    static constexpr int noTab = -1;

    static void Describe(Stage::Type<TabsManager>& type);

    // Rewinds the current tab's tween, calls back, and plays the new tab's. It is refused during such a transition.
    void Select(int index, Stage::Callback<> onTransition = nullptr);
    void InstantSelect(int index);

    int current() const { return m_current; }

    int start = 0;
    bool reorganizeTabs = false;  // draws the selected tab's button over its siblings
    std::vector<Stage::Ref<Tab>> tabs;

private:
    void OnCreate() override;

    bool IsOtherTab(int index) const { return index != m_current && index >= 0 && index < std::ssize(tabs); }
    void Show(int index);
    void SwapContents();
    void BringToFront(Tab& tab) const;

    int m_current = noTab;
    int m_to = noTab;
    bool m_onTransition = false;
};

}  // namespace Helper::UI
