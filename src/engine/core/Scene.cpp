/*
 * Makes a scene's objects and holds them in an unordered list, where each remembers its own place
 * so that Release need not search.
 */
#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"

namespace Stage {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

// Defined here because destroying the owned objects needs the full Object type.
Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Transform* parent) {
    Object& object = Take(std::unique_ptr<Object>(new Object(std::move(name), *this)));
    object.m_active = !parent || parent->GetObject().IsActive();
    object.m_transform.m_parent = parent;
    object.m_transform.Siblings().push_back(&object.m_transform);
    Lifecycle::AnnounceChildren(parent);
    return object;
}

Object& Scene::Take(std::unique_ptr<Object> object) {
    object->m_scene = this;
    object->m_placeInScene = m_objects.size();
    return *m_objects.emplace_back(std::move(object));
}

// The last object takes the freed place: releasing place 0 of three moves the object at 2 to 0,
// and the list shrinks to two.
std::unique_ptr<Object> Scene::Release(Object& object) {
    m_objects.back()->m_placeInScene = object.m_placeInScene;
    std::swap(m_objects[object.m_placeInScene], m_objects.back());
    std::unique_ptr<Object> released = std::move(m_objects.back());
    m_objects.pop_back();
    return released;
}

}  // namespace Stage
