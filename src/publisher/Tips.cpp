/*
 * Three components for hints on screen. InterTipManager switches its object when the two tip
 * events are dispatched on the EventBus, from its start until Destroy is called. TipManager
 * chooses its text anew each frame from the names of the loaded scenes, and TipsShow hides its
 * object after a delay.
 */
#include "publisher/Tips.h"

#include "engine/Stage.h"
#include "engine/ui/Text.h"
#include "publisher/EventBus.h"

namespace Wendrake {

void InterTipManager::Describe(Stage::Type<InterTipManager>& type) {
    type.Field("interTip", &InterTipManager::interTip).Operation("Destroy", &InterTipManager::Destroy);
}

void InterTipManager::OnStart() {
    EventBus::Instance().AddListener(EventBus::showInterTip, this, &InterTipManager::ShowInterTip);
    EventBus::Instance().AddListener(EventBus::hideInterTip, this, &InterTipManager::HideInterTip);
}

void InterTipManager::Destroy() const {
    // Leaving names the same event, owner and method as joining did, so these lines must change
    // together with OnStart.
    EventBus::Instance().RemoveListener(EventBus::showInterTip, this, &InterTipManager::ShowInterTip);
    EventBus::Instance().RemoveListener(EventBus::hideInterTip, this, &InterTipManager::HideInterTip);
}

void InterTipManager::ShowInterTip(const std::string&, const std::string&) const {
    interTip->SetActive(true);
}

void InterTipManager::HideInterTip(const std::string&, const std::string&) const {
    interTip->SetActive(false);
}

void TipManager::Describe(Stage::Type<TipManager>& type) {
    type.Field("tip", &TipManager::tip).Field("nameGroup", &TipManager::nameGroup);
}

void TipManager::OnFrame() {
    // Emptied first, or the list would grow with every frame.
    nameGroup.clear();
    for (const Stage::Ref<Stage::Scene>& scene : Stage::Scenes::Loaded()) nameGroup.push_back(scene->Name());
    // Only the whole name counts, and one match is enough, whichever other scenes are loaded
    // beside it.
    const bool isInTheBoat = std::ranges::count(nameGroup, "13_Boat") > 0;
    tip->SetContent(isInTheBoat ? "在屏幕上向前滑动，控制船只前行" : "不停点击屏幕进行移动、探索和互动");
}

void TipsShow::Describe(Stage::Type<TipsShow>& type) {
    type.Field("tip", &TipsShow::tip);
}

Stage::Sequence TipsShow::HideLater() const {
    constexpr float readingTime = 10;
    co_await Stage::Seconds(readingTime);
    tip->SetActive(false);
}

}  // namespace Wendrake
