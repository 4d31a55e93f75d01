#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/CallList.h"

namespace Stage {

class Scene;

// Takes components through their lives, and makes every change to the hierarchy that callbacks hear of.
// Any callback may change anything, so work is done over lists taken beforehand, whose pointers stay valid because
// memory is released only at the end of the frame.
class Lifecycle {
public:
    // Gives a component the callbacks that bring it in line with its switches.
    void Settle(Component& component);
    void SettleAllWithin(std::span<Transform* const> roots);
    void Awaken(Scene& scene);
    // After an object's own switch changed.
    void RefreshActivity(Object& object);

    // Makes it the last child of `parent`, or else the last root of `scene`, keeping its local pose.
    void Move(Transform& transform, Transform* parent, Scene& scene);
    static void AnnounceChildren(const Transform* parent);

    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();

    void DestroyNow(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(std::unique_ptr<Scene> scene);
    // `victim` is a component or an object.
    void DestroyAt(Ref<Entity> victim, double moment);
    void DestroyDue();
    void ReleaseMemory();

private:
    struct Doomed {
        Ref<Entity> victim;
        double moment;
    };

    static void GatherComponents(Transform& transform, std::vector<Component*>& components);
    static std::vector<Component*> ComponentsWithin(std::span<Transform* const> roots);
    static bool SpreadActivity(Object& object);
    static void MoveToScene(Object& object, Scene& scene);

    void Enlist(Component& component);
    void Unlist(Component& component);
    void Retire(const std::vector<Component*>& components);
    void RetireAllWithin(const std::vector<Transform*>& roots);
    void Bury(Object& object);

    std::vector<Ref<Component>> m_awaitingStart;
    CallList m_physicsStep{0};
    CallList m_frame{1};
    CallList m_lateFrame{2};
    std::vector<Doomed> m_doomed;
    std::vector<std::unique_ptr<Entity>> m_graveyard;
};

}  // namespace Stage
