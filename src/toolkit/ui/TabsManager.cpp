/*
 * Switches between tabs, with or without a transition. Select changes the buttons at once, but
 * swaps the contents only in the callback of the transition, and m_current names the old tab until
 * then. InstantSelect does all of it in one call. Both leave the check of the index to IsOtherTab.
 */
#include "toolkit/ui/TabsManager.h"

#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "toolkit/animation/AnimationBase.h"

namespace Helper::UI {

using Animation::AnimationBase;

void Tab::Describe(Stage::Type<Tab>& type) {
    type.Field("m_button", &Tab::m_button)
        .Field("m_animation", &Tab::m_animation)
        .Operation("Select", &Tab::Select)
        .Operation("Deselect", &Tab::Deselect);
}

Stage::Ref<Stage::Button> Tab::button() {
    if (m_button) return m_button;
    // Only a button that was found is kept, so a tab without one is searched again at each call.
    if (const auto child = GetTransform().Find("Button")) m_button = child->GetComponent<Stage::Button>();
    return m_button;
}

AnimationBase& Tab::animation() {
    if (!m_animation) m_animation = GetComponent<AnimationBase>();
    return *m_animation;
}

Stage::Object& Tab::content() {
    if (!m_content) m_content = GetTransform().Find("Content");
    return m_content->GetObject();
}

void Tab::SetSelected(bool selected) {
    if (const Stage::Ref<Stage::Button> own = button()) own->interactable = !selected;
}

void TabsManager::Describe(Stage::Type<TabsManager>& type) {
    // Select is wrapped because a member pointer does not carry the default for its callback, and
    // this operation passes only an index.
    type.Field("start", &TabsManager::start)
        .Field("reorganizeTabs", &TabsManager::reorganizeTabs)
        .Field("tabs", &TabsManager::tabs)
        .Operation(
            "Select", +[](TabsManager& manager, int index) { manager.Select(index); })
        .Operation("InstantSelect", &TabsManager::InstantSelect);
}

void TabsManager::OnCreate() {
    for (const Stage::Ref<Tab>& tab : tabs) tab->content().SetActive(false);
    // A start outside the list, such as -1, leaves all contents hidden and no tab current.
    if (IsOtherTab(start)) Show(start);
}

void TabsManager::Select(int index, Stage::Callback<> onTransition) {
    if (m_onTransition || !IsOtherTab(index)) return;
    // With no current tab there is nothing to rewind, and noTab must not be used as an index
    // below.
    if (m_current == noTab) {
        onTransition();
        return InstantSelect(index);
    }

    Tab& from = *tabs[m_current];
    Tab& to = *tabs[index];
    // Remembered for SwapContents, which runs when this call is long over.
    m_to = index;
    from.Deselect();
    to.Select();
    // The caller's callback runs before the swap, so it still sees the old tab as current, and a
    // Select made from it is refused.
    AnimationBase::Transition(from.animation(), to.animation(), {this, [this, onTransition = std::move(onTransition)] {
                                                                     onTransition();
                                                                     SwapContents();
                                                                 }});
    m_onTransition = true;
    BringToFront(to);
}

void TabsManager::SwapContents() {
    m_onTransition = false;
    tabs[m_current]->content().SetActive(false);
    tabs[m_to]->content().SetActive(true);
    m_current = m_to;
}

void TabsManager::InstantSelect(int index) {
    if (!IsOtherTab(index)) return;
    if (m_current != noTab) {
        Tab& from = *tabs[m_current];
        from.Deselect();
        from.animation().ResetProgress(false);
        from.content().SetActive(false);
    }
    Show(index);
    BringToFront(*tabs[index]);
}

// Doesn't check the index; its callers have done so with IsOtherTab.
void TabsManager::Show(int index) {
    Tab& tab = *tabs[index];
    tab.Select();
    tab.content().SetActive(true);
    tab.animation().ResetProgress(false);
    tab.animation().Play();
    m_current = index;
}

void TabsManager::BringToFront(Tab& tab) const {
    // The largest index asks for the last place among the siblings.
    if (reorganizeTabs && tab.button()) tab.button()->GetTransform().SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace Helper::UI
