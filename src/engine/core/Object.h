#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"

namespace Stage {

class Scene;

// A named thing in a scene: a transform, and the components that give it its looks and behaviour.
class Object final : public Entity, public ComponentLookup<Object> {
public:
    static void Describe(Type<Object>& type);

    // A new, active object at its parent's origin; without a parent, a root of the active scene.
    static Ref<Object> Create(std::string name, Ref<Transform> parent = {});

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    // "/Root/Child"
    std::string Path() const;
    std::string Label() const override { return Path(); }

    // Empty when it has none.
    const std::string& Tag() const { return m_tag; }
    void SetTag(const std::string& tag) { m_tag = tag; }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }

    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer);

    // Its own switch. It is active when that and the switches of all objects above it are on.
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    Scene& GetScene() const { return *m_scene; }
    Transform& GetTransform() const { return m_transform; }
    Object& GetObject() const { return m_transform.GetObject(); }

    // On an active object, the component's `OnCreate` and `OnEnable` have run when this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    // `setUp` fills in the new component's fields before it is created.
    template <std::derived_from<Component> T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(TypeOf<T>().Make()));
        setUp(component);
        Awaken(component);
        return &component;
    }
    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // The components after the transform, in order. The list itself: see `GetComponents` for a copy.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    // Calls `call(T&)` on each of its components that is a `T`, disabled ones too, with errors contained.
    template <class T, class Call>
    void Notify(Call&& call) const {
        for (const Ref<T>& listener : GetComponents<T>()) {
            if (listener) Contain(dynamic_cast<const Entity&>(*listener), [&] { call(*listener); });
        }
    }

    // Calls the operation of that name on each component that has one, with the argument if the operation takes its
    // type. Answers whether any did.
    bool SendMessage(std::string_view operation, Argument argument = {}) const;

private:
    friend class Lifecycle;
    friend class ObjectCopier;
    friend class ObjectLoader;
    friend class Scene;

    Object(std::string name, Scene& scene);

    // Adds a component without creating it.
    Component& Attach(std::unique_ptr<Entity> component);
    static void Awaken(Component& component);

    mutable Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
    Scene* m_scene;
    std::size_t m_placeInScene = 0;
    Layer m_layer;
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_dying = false;
};

// With everything below it. See the same functions for a component.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);

// Makes the object, which becomes a root, outlive every scene.
void KeepAcrossLoads(Object& object);

}  // namespace Stage
