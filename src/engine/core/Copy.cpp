/*
 * Copies an object with its children and components in three passes, then moves the result to its
 * destination. `CopyHierarchy` first builds bare counterparts and records each pair in `m_links`;
 * the constructor then copies the fields through those links, and last runs the authoring edits.
 * `Release` hands the copy to the lifecycle, so a pose must be set before it.
 */
#include "engine/core/Copy.h"

#include "engine/core/CopyListener.h"
#include "engine/core/RuntimeParts.h"

namespace Stage {

// Makes a copy in a scene that is not live, where it can be filled in and placed before any callback runs.
class ObjectCopier {
public:
    explicit ObjectCopier(const Object& original) : m_copy(CopyHierarchy(original, nullptr)) {
        // Waits for the whole hierarchy, since a field may refer to an object that is copied
        // later.
        for (const auto& [from, to] : m_components)
            from->Description()->CopyFields(InstanceOf(*from), InstanceOf(*to), m_links);
        for (const auto& [from, to] : m_components) TypeInfo::RunAuthoringEdit(*to);
    }

    Transform& GetTransform() const { return m_copy.GetTransform(); }

    Ref<Object> Release(Ref<Transform> parent) {
        // Taken first, because callbacks set off by the move may destroy the copy.
        const Ref<Object> copy = &m_copy;
        Scene& scene = parent ? parent->GetObject().GetScene() : Scenes::Active();
        RuntimeParts::Current().lifecycle.Move(GetTransform(), parent.Get(), scene);
        return copy;
    }

private:
    Object& CopyHierarchy(const Object& original, Transform* parent) {
        Object& copy = m_workbench.CreateObject(original.Name(), parent);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.GetLayer());
        copy.SetActive(original.IsActiveSelf());
        m_links.Add(original, copy);
        Pair(original.GetTransform(), copy.GetTransform());
        for (const auto& component : original.Components()) {
            // Fields are read only after the whole hierarchy is built, so refreshing them here is
            // early enough.
            if (auto* listener = dynamic_cast<CopyListener*>(component.get())) listener->OnBeforeCopy();
            Pair(*component, copy.Attach(component->Description()->Make()));
        }
        for (const Transform* child : original.GetTransform().Children())
            CopyHierarchy(child->GetObject(), &copy.GetTransform());
        return copy;
    }

    void Pair(const Component& original, Component& copy) {
        m_links.Add(original, copy);
        m_components.emplace_back(&original, &copy);
    }

    Scene m_workbench{"Workbench"};
    Links m_links;
    std::vector<std::pair<const Component*, Component*>> m_components;
    // Must stay the last member: its initialiser runs `CopyHierarchy`, which uses the three above.
    Object& m_copy;
};

Ref<Object> Copy(const Object& original, Ref<Transform> parent) {
    return ObjectCopier(original).Release(parent);
}

Ref<Object> Copy(const Object& original, const Vec3& position, const Quat& rotation, Ref<Transform> parent) {
    ObjectCopier copier(original);
    // The copy has no parent yet, so the world pose is converted to the space of the one it will
    // get.
    copier.GetTransform().SetLocalPosition(parent ? parent->PointToLocal(position) : position);
    copier.GetTransform().SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return copier.Release(parent);
}

}  // namespace Stage
