#pragma once

#include <array>
#include <string>

#include "engine/core/ComponentLookup.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfo.h"

namespace Stage {

class Aids;
class Object;
class Transform;
template <class T>
class Type;

// A piece of behaviour or data on an object. It has no object yet in its constructor: set up in `OnCreate`.
// An exception that leaves a callback is logged and ends only that call.
class Component : public Entity, public ComponentLookup<Component> {
public:
    static void Describe(Type<Component>& type);

    Object& GetObject() const { return *m_object; }
    Transform& GetTransform() const { return *m_transform; }
    // The object's name.
    const std::string& Name() const;
    std::string Label() const override;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object: true from the start of `OnEnable` to the start of `OnDisable`.
    bool IsRunning() const { return m_running; }
    bool IsCreated() const { return m_created; }

    // Runs it up to its first wait. It stops when this component is destroyed or its object deactivated.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    // After something other than its own code, such as an animation clip, has written its described fields.
    virtual void OnFieldsChanged() {}
    // While the game runs with its aids shown.
    virtual void OnDrawAids(Aids&) {}

protected:
    // Once, when its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame or physics step that it takes part in.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only after `OnCreate`. References to it, and to what is destroyed with it, still hold.
    virtual void OnDestroy() {}

    // Its object, or an object above it, has a new parent.
    virtual void OnParentChanged() {}
    // Its object gained or lost a child, or their order changed.
    virtual void OnChildrenChanged() {}

private:
    friend class CallList;
    friend class Lifecycle;
    friend class Object;
    friend class Sequencer;
    template <class>
    friend class Type;

    // A callback that cannot be named from here is one that the class declares itself, privately.
    template <class T>
    static constexpr FrameCallbacks OverriddenBy() {
        using Inherited = void (Component::*)();
        return {.physicsStep = !requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    }
    , .frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }
    , .lateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};
}  // namespace Stage

static constexpr int unlisted = -1;

Object* m_object = nullptr;
Transform* m_transform = nullptr;
std::array<int, 3> m_placeInCallList{unlisted, unlisted, unlisted};
bool m_enabled = true;
bool m_created : 1 = false;
bool m_running : 1 = false;
bool m_started : 1 = false;
bool m_dying : 1 = false;
bool m_hasSequences : 1 = false;
}
;

// At the end of the frame, or of the frame in which `delay` seconds of game time have passed.
// An empty reference is ignored.
void Destroy(Ref<Component> component, float delay = 0);
void DestroyNow(Ref<Component> component);

}  // namespace Stage
