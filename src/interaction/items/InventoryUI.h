#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Text;
}

namespace Helper::Animation {
class AnimationBase;
}

namespace Wendrake {

class Inventory;
class Item;

// A banner that names the held item for a few seconds, when it is picked up and when its state changes.
class InventoryUI : public Stage::Component {
public:
    static void Describe(Stage::Type<InventoryUI>& type);

    void Setup(const Item& item);
    void Show();
    void Hide();
    void OnItemStateChanged();

    Stage::Ref<Inventory> inventory;
    Stage::Ref<Helper::Animation::AnimationBase> animation;  // played to show the banner, rewound to hide it
    Stage::Ref<Stage::Text> currentItemName;
    float displayDuration = 3;  // seconds

private:
    void OnAuthoringReset() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemAdded(Stage::Ref<Item> item);
    void OnItemRemoved(Stage::Ref<Item> item);
    Stage::Sequence HideLater();
};

}  // namespace Wendrake
