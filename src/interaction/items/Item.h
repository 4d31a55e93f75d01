#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class RigidBody;
class StateMachine;
}  // namespace Stage

namespace Wendrake {

class Interactable;
class ReactionCollection;

// Something that can be carried. It lies in the world with its interactable on, is held with it off, and falls and
// settles when it is let go. It is always in one of its named states.
class Item : public Stage::Component {
public:
    // An entry of the held item's panel.
    struct Action {
        static void Describe(Stage::Type<Action>& type);

        int hash = 0;  // of its label's text line
        Stage::Ref<ReactionCollection> reactionCollection;
    };

    class State {
    public:
        static void Describe(Stage::Type<State>& type);

        int hash() const { return m_hash; }
        // Of the text line that names the item in this state.
        int itemNameHash() const { return m_itemHash; }
        // 32 flags, whose meaning is the story's.
        int properties() const { return m_properties; }
        // The item's looks in this state; may be empty.
        Stage::Ref<Stage::Object> gameObject() const { return m_gameObject; }
        const std::vector<Action>& actions() const { return m_actions; }

        void OnAuthoringEdit();

        std::string name;

    private:
        int m_hash = 0;  // of the name, unless it is given
        int m_itemHash = 0;
        int m_properties = 0;
        Stage::Ref<Stage::Object> m_gameObject;
        std::vector<Action> m_actions;
    };

    static void Describe(Stage::Type<Item>& type);

    const State& currentState() const { return m_states.at(m_currentState); }
    // A hash that no state has is ignored. The current state can be entered again.
    void ChangeState(int stateHash);

    void Pick();
    void Throw(const Stage::Vec3& direction);
    void Drop();
    // Puts it exactly there, at rest.
    void DropAt(Stage::Ref<Stage::Transform> place);
    // Switches its interactable off, so that it cannot be picked up.
    void Deactivate();

    bool IsMoving() const;
    // A two-handed item that lacks a handle is held in one hand.
    bool IsHeldInBothHands() const { return twoHands && leftHandle && rightHandle; }

    Stage::SceneEvent onStateChanged;
    Stage::Ref<Stage::RigidBody> rigidbody;
    Stage::Ref<Interactable> interactable;
    Stage::Ref<Stage::StateMachine> fsm;  // hears "PickUp", "DropDown" (for a throw) and the names of states
    bool twoHands = false;
    Stage::Ref<Stage::Transform> leftHandle;  // both are found by name
    Stage::Ref<Stage::Transform> rightHandle;
    bool unparentInteractable = false;  // the interactable is a root object while the item lies in the world
    Stage::Layer layer;                 // that it goes to when it is let go

private:
    void OnAuthoringReset() override;
    void OnAuthoringEdit() override;
    void OnCreate() override;

    void FindHandles();
    void EnsureCollider();
    void SetAtRest(bool kinematic);
    Stage::Sequence Settle();
    void LieInWorld();
    void Tell(std::string_view event) const;

    std::vector<State> m_states;
    std::size_t m_currentState = 0;
};

}  // namespace Wendrake
