#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Wendrake {

class Item;

// What a character carries: one item at most. Asking for the impossible does nothing.
class Inventory : public Stage::Component {
public:
    static void Describe(Stage::Type<Inventory>& type);

    Stage::Ref<Item> GetItem() const { return m_item; }

    void Add(Stage::Ref<Item> item);
    // Lets go of any other item first.
    void Switch(Stage::Ref<Item> item);
    void Remove(Stage::Ref<Item> item);
    void Remove() { RemoveAt(0); }
    void RemoveAt(int index);

    Stage::SceneEventOf<Stage::Ref<Item>> onAddItem;
    Stage::SceneEventOf<Stage::Ref<Item>> onRemoveItem;

private:
    Stage::Ref<Item> m_item;
};

}  // namespace Wendrake
