#pragma once

#include <string>

#include "interaction/interactables/Reaction.h"

namespace Wendrake {

class Item;

// Has the acting character pick an item up, letting go of what it held.
class InteractorPickUpReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<InteractorPickUpReaction>& type);

    std::string ToString() const override;

    bool multipleObjects = false;  // takes the first child of `parent`, in place of `item`
    Stage::Ref<Item> item;
    Stage::Ref<Stage::Transform> parent;

private:
    void OnAuthoringReset() override;
    void ImmediateReaction(Interactor& interactor) override;

    Stage::Ref<Item> NextItem() const;
};

// Has the acting character let its item fall or, with `specificLocation`, set it in a place.
class InteractorDropReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<InteractorDropReaction>& type);

    bool specificLocation = false;
    Stage::Ref<Stage::Transform> location;
    bool deactivateItemCollider = false;  // it cannot be picked up from there
    bool SetChildOfLocation = false;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Changes the state of whatever the acting character holds.
class InteractorItemStateReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<InteractorItemStateReaction>& type);

    int hash = 0;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Changes the state of one item, wherever it is.
class ItemStateReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<ItemStateReaction>& type);

    Stage::Ref<Item> item;
    int stateHash = 0;

private:
    void OnAuthoringReset() override;
    void ImmediateReaction(Interactor& interactor) override;
};

}  // namespace Wendrake
