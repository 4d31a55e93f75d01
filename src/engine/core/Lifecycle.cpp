/*
 * Keeps components' callbacks in line with the flags on them, their object and their scene: an
 * operation first changes flags or the tree, then calls Settle, which compares what should run
 * with what does. A component enabled for the first time waits in m_awaitingStart until RunStarts,
 * which precedes each frame or physics pass, moves it to the call lists. Destruction marks
 * components as dying, settles them, tells them, and then moves their owners to the graveyard.
 * Memory stays there until ReleaseMemory, so pointers in lists gathered earlier still hold.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Object.h"
#include "engine/core/RuntimeParts.h"
#include "engine/core/Scene.h"

namespace Stage {

// The transform comes too, as it may run sequences, which must stop with its object.
void Lifecycle::GatherComponents(Transform& transform, std::vector<Component*>& components) {
    components.push_back(&transform);
    for (const auto& component : transform.GetObject().m_components) components.push_back(component.get());
    for (Transform* child : transform.m_children) GatherComponents(*child, components);
}

std::vector<Component*> Lifecycle::ComponentsWithin(std::span<Transform* const> roots) {
    std::vector<Component*> components;
    for (Transform* root : roots) GatherComponents(*root, components);
    return components;
}

void Lifecycle::Settle(Component& component) {
    const Object& object = component.GetObject();
    // Asked anew each time, since OnCreate may itself switch off or destroy the component.
    const auto isPresent = [&] { return !component.m_dying && object.m_active && object.m_scene->IsLive(); };

    if (isPresent() && !component.m_created) {
        // Set before the call, so that a nested Settle cannot create the component twice.
        component.m_created = true;
        Contain(component, [&] { component.OnCreate(); });
    }
    if (!isPresent()) component.StopAllSequences();

    const bool shouldRun = isPresent() && component.m_enabled;
    if (shouldRun == component.m_running) return;
    // Changed before the callback, so that a callback which flips the switch again is compared
    // with the new state.
    component.m_running = shouldRun;
    shouldRun ? Enlist(component) : Unlist(component);
    Contain(component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::SettleAllWithin(std::span<Transform* const> roots) {
    for (Component* component : ComponentsWithin(roots)) Settle(*component);
}

void Lifecycle::Awaken(Scene& scene) {
    scene.m_live = true;
    SettleAllWithin(scene.Roots());
}

void Lifecycle::Enlist(Component& component) {
    // RunStarts later sets m_started and calls this again, which then reaches the lists below.
    if (!component.m_started) return m_awaitingStart.push_back(&component);
    const FrameCallbacks& overridden = component.Description()->Callbacks();
    if (overridden.physicsStep) m_physicsStep.Add(component);
    if (overridden.frame) m_frame.Add(component);
    if (overridden.lateFrame) m_lateFrame.Add(component);
}

void Lifecycle::Unlist(Component& component) {
    // The wait for a start is left alone, as RunStarts skips whatever no longer runs.
    for (CallList* list : {&m_physicsStep, &m_frame, &m_lateFrame}) list->Remove(component);
}

// Answers whether the object's activity changed.
bool Lifecycle::SpreadActivity(Object& object) {
    const Transform* parent = object.m_transform.m_parent;
    const bool active = object.m_activeSelf && (!parent || parent->GetObject().m_active);
    // An unchanged object ends the descent, as nothing below it can change either: a child that is
    // switched off itself keeps its whole branch as it was.
    if (active == object.m_active) return false;
    object.m_active = active;
    for (const Transform* child : object.m_transform.m_children) SpreadActivity(child->GetObject());
    return true;
}

void Lifecycle::RefreshActivity(Object& object) {
    // The flags of the whole branch are updated before the first callback runs, so no callback
    // sees a half-switched branch.
    if (!object.m_dying && SpreadActivity(object)) SettleAllWithin(std::array{&object.m_transform});
}

void Lifecycle::MoveToScene(Object& object, Scene& scene) {
    scene.Take(object.m_scene->Release(object));
    for (const Transform* child : object.m_transform.m_children) MoveToScene(child->GetObject(), scene);
}

void Lifecycle::Move(Transform& transform, Transform* parent, Scene& scene) {
    Object& object = transform.GetObject();
    if (object.m_dying) return;
    const Transform* formerParent = transform.m_parent;
    // Read before the move, which may change m_scene.
    const bool wasLive = object.m_scene->IsLive();

    // Siblings() is asked once before the scene and parent change and once after, to leave the old
    // list and join the new one.
    std::erase(transform.Siblings(), &transform);
    if (object.m_scene != &scene) MoveToScene(object, scene);
    transform.m_parent = parent;
    transform.Siblings().push_back(&transform);
    transform.Invalidate();
    // SpreadActivity must stand first, or the || could skip it. A move between a live scene and
    // one that is not needs settling even when the activity stays the same.
    const bool needsSettling = SpreadActivity(object) || wasLive != scene.IsLive();

    for (Component* component : ComponentsWithin(std::array{&transform})) {
        if (component->m_created && !component->m_dying) Contain(*component, [&] { component->OnParentChanged(); });
        if (needsSettling) Settle(*component);
    }
    AnnounceChildren(formerParent);
    AnnounceChildren(parent);
}

void Lifecycle::AnnounceChildren(const Transform* parent) {
    if (!parent) return;
    const auto& components = parent->GetObject().m_components;
    // Goes by index, as a callback may add components and so move the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.m_created && !component.m_dying) Contain(component, [&] { component.OnChildrenChanged(); });
    }
}

void Lifecycle::RunStarts() {
    // The size is read anew each time, so components that an OnStart enables also start in this
    // pass. One that was disabled and enabled again before its start stands here twice, and
    // m_started drops the second entry.
    for (std::size_t i = 0; i < m_awaitingStart.size(); ++i) {
        Component* component = m_awaitingStart[i].Get();
        if (!component || !component->m_running || component->m_started) continue;
        component->m_started = true;
        Enlist(*component);
        Contain(*component, [&] { component->OnStart(); });
    }
    m_awaitingStart.clear();
}

void Lifecycle::RunPhysicsStep() {
    RunStarts();
    m_physicsStep.CallAll<&Component::OnPhysicsStep>();
}

void Lifecycle::RunFrame() {
    RunStarts();
    m_frame.CallAll<&Component::OnFrame>();
}

void Lifecycle::RunLateFrame() {
    RunStarts();
    m_lateFrame.CallAll<&Component::OnLateFrame>();
}

// All are disabled before the first is told of its destruction.
void Lifecycle::Retire(const std::vector<Component*>& components) {
    // With m_dying set, Settle can only stop and disable, so a component that was never created
    // gets neither OnCreate nor OnDestroy.
    for (Component* component : components) component->m_dying = true;
    for (Component* component : components) Settle(*component);
    for (Component* component : components) {
        if (component->m_created) Contain(*component, [&] { component->OnDestroy(); });
    }
}

// Goes on until nothing is left, since the callbacks may add more.
void Lifecycle::RetireAllWithin(const std::vector<Transform*>& roots) {
    while (true) {
        std::vector<Component*> living = ComponentsWithin(roots);
        std::erase_if(living, [](const Component* component) { return component->m_dying; });
        if (living.empty()) return;
        // The gathered list includes transforms, so objects without other components are marked as
        // well.
        for (const Component* component : living) component->GetObject().m_dying = true;
        Retire(living);
    }
}

void Lifecycle::Bury(Object& object) {
    for (const Transform* child : std::exchange(object.m_transform.m_children, {})) Bury(child->GetObject());
    for (const auto& component : object.m_components) component->Expire();
    object.m_transform.Expire();
    object.Expire();
    object.m_dying = true;
    object.m_active = false;
    m_graveyard.push_back(object.m_scene->Release(object));
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.m_dying) return;
    Object& object = component.GetObject();
    if (&component == &object.m_transform) throw std::logic_error("A transform is destroyed only with its object");

    Retire({&component});
    component.Expire();
    // Looked up only after the callbacks, which may have changed the list.
    const auto owner = std::ranges::find(object.m_components, &component, &std::unique_ptr<Component>::get);
    m_graveyard.push_back(std::move(*owner));
    object.m_components.erase(owner);
}

void Lifecycle::DestroyNow(Object& object) {
    if (object.m_dying) return;
    object.m_dying = true;
    Transform& transform = object.m_transform;
    RetireAllWithin({&transform});
    if (!object.IsAlive()) return;  // a callback destroyed something above it

    std::erase(transform.Siblings(), &transform);
    Bury(object);
    // Bury leaves m_parent set, so the former parent can still be told, now without this child in
    // its list.
    AnnounceChildren(transform.m_parent);
}

void Lifecycle::DestroyNow(std::unique_ptr<Scene> scene) {
    // The roots are passed by reference, so one that a callback adds is taken in the next round.
    RetireAllWithin(scene->m_roots);
    for (const Transform* root : std::exchange(scene->m_roots, {})) Bury(root->GetObject());
    scene->Expire();
    m_graveyard.push_back(std::move(scene));
}

void Lifecycle::DestroyAt(Ref<Entity> victim, double moment) {
    m_doomed.push_back({victim, moment});
}

void Lifecycle::DestroyDue() {
    const double now = RuntimeParts::Current().clock.now;
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (!Clock::Reached(now, m_doomed[i].moment)) continue;
        // The entry is emptied first, which marks it for the erasure below. Afterwards it may no
        // longer be touched through an old reference, as callbacks can append to m_doomed.
        Entity* victim = std::exchange(m_doomed[i].victim, {}).Get();
        if (auto* object = dynamic_cast<Object*>(victim)) {
            DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(victim)) {
            // DestroyNow throws for a transform, and one such entry must not keep the rest from
            // their turn.
            Contain(*component, [&] { DestroyNow(*component); });
        }
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.victim; });
}

// Destructors may add to the graveyard, so each round detaches the list before freeing it.
void Lifecycle::ReleaseMemory() {
    while (!m_graveyard.empty()) std::exchange(m_graveyard, {});
}

}  // namespace Stage
