#pragma once

#include "toolkit/utilities/Collection.h"

namespace Wendrake {

class Interactor;

// One thing that happens, at once, when an action is taken.
class Reaction : public CollectionItem {
public:
    void Init() override { SpecificInit(); }
    virtual void React(Interactor& interactor);

    virtual bool IsValid(const Interactor&) const { return true; }

protected:
    virtual void SpecificInit() {}
    virtual void ImmediateReaction(Interactor& interactor) = 0;
};

// A reaction that comes after a delay, and at the earliest in the next frame. It is not asked whether it is valid.
// It waits on its own object, so deactivating that object calls it off.
class DelayedReaction : public Reaction {
public:
    static void Describe(Stage::Type<DelayedReaction>& type);

    void Init() final;
    void React(Interactor& interactor) final;

    float delay = 0;  // seconds; read once, when its collection starts

private:
    Stage::Sequence ReactAfterDelay(Stage::Ref<Interactor> interactor);

    Stage::Pause m_wait;
};

// A delayed reaction that is meant for the player's character.
class PlayerOnlyReaction : public DelayedReaction {
public:
    bool IsValid(const Interactor& interactor) const override;
};

}  // namespace Wendrake
