/*
 * Builds objects and links their components to them, while activity, scene changes and destruction
 * go through the run's Lifecycle, which calls the callbacks. Attach only links a component, and
 * Awaken then settles it, so fields can be filled in between.
 */
#include "engine/core/Object.h"

#include "engine/core/RuntimeParts.h"
#include "engine/core/Scenes.h"

namespace Stage {

void Object::Describe(Type<Object>& type) {
    type.Operation("SetActive", &Object::SetActive)
        .Operation("SetLayer", &Object::SetLayer)
        .Operation("SetTag", &Object::SetTag)
        .Operation(
            "Destroy", +[](Object& object) { Destroy(&object); })
        .Operation(
            "SendMessage", +[](Object& object, const std::string& operation) { object.SendMessage(operation); });
}

Object::Object(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) {
    TypeOf<Object>().Stamp(*this);
    TypeOf<Transform>().Stamp(m_transform);
    // The transform is a member and never passes through Attach, so its links are set here.
    m_transform.m_object = this;
    m_transform.m_transform = &m_transform;
}

Ref<Object> Object::Create(std::string name, Ref<Transform> parent) {
    // A parent decides the scene, even when another one is active.
    Scene& scene = parent ? parent->GetObject().GetScene() : Scenes::Active();
    return &scene.CreateObject(std::move(name), parent.Get());
}

std::string Object::Path() const {
    const Transform* parent = m_transform.m_parent;
    return (parent ? parent->GetObject().Path() : "") + "/" + m_name;
}

void Object::SetLayer(Layer layer) {
    // Valid indices are 0 to 31, as LayerMask shifts a 32-bit one by the index.
    if (layer.index < 0 || layer.index >= Layer::limit) throw std::out_of_range("There is no such layer");
    m_layer = layer;
}

void Object::SetActive(bool active) {
    // Under an inactive parent only this switch changes, and no callback runs until the parent is
    // active.
    m_activeSelf = active;
    RuntimeParts::Current().lifecycle.RefreshActivity(*this);
}

Component& Object::Attach(std::unique_ptr<Entity> entity) {
    // Takes over ownership. The cast is unchecked, so the entity must be a component.
    Component& component = *m_components.emplace_back(static_cast<Component*>(entity.release()));
    component.m_object = this;
    component.m_transform = &m_transform;
    return component;
}

void Object::Awaken(Component& component) {
    RuntimeParts::Current().lifecycle.Settle(component);
}

bool Object::SendMessage(std::string_view name, Argument argument) const {
    bool received = false;
    Notify<Component>([&](Component& component) {
        const Operation* operation = component.Description()->FindOperation(name, argument.type);
        if (!operation) return;
        // Set before the call, so an operation that throws still counts as received.
        received = true;
        operation->invoke(component, argument.value, operation->member);
    });
    return received;
}

void Destroy(Ref<Object> object, float delay) {
    RuntimeParts& parts = RuntimeParts::Current();
    // Even without a delay the object lives until DestroyDue runs. At a clock of 10, a delay of
    // 2.5 sets the moment to 12.5.
    if (object) parts.lifecycle.DestroyAt(object, parts.clock.now + delay);
}

void DestroyNow(Ref<Object> object) {
    if (object) RuntimeParts::Current().lifecycle.DestroyNow(*object);
}

void KeepAcrossLoads(Object& object) {
    if (&object.GetScene() == &Scenes::Kept()) return;
    object.GetTransform().SetParent({});
    RuntimeParts::Current().lifecycle.Move(object.GetTransform(), nullptr, Scenes::Kept());
}

}  // namespace Stage
