#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace Wendrake {

// The base of components that stand in a `Collection`: conditions, reactions, emotion events.
class CollectionItem : public Stage::Component {
public:
    // How a list of items shows it.
    virtual std::string ToString() const { return {}; }
    // Called once, by the collection that starts it.
    virtual void Init() {}

protected:
    CollectionItem() = default;
};

// Refers to items in the order in which they are tested, run or notified. An item may stand in several collections.
template <std::derived_from<CollectionItem> Item>
class Collection : public Stage::Component {
public:
    static void Describe(Stage::Type<Collection>& type) { type.Field("items", &Collection::items); }

    std::vector<Stage::Ref<Item>> items;
};

}  // namespace Wendrake
