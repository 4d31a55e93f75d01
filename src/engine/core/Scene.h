#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Stage {

class Object;
class Transform;

// Owns a hierarchy of objects.
class Scene final : public Entity {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return m_name; }
    std::string Label() const override { return m_name; }

    // False while it is being read, and for the scene of a template: no component is created there.
    bool IsLive() const { return m_live; }
    // The list itself: copy it first when the loop may add, move or destroy roots.
    std::span<Transform* const> Roots() const { return m_roots; }
    std::size_t ObjectCount() const { return m_objects.size(); }

    // `parent` is null, or belongs to this scene.
    Object& CreateObject(std::string name, Transform* parent = nullptr);

private:
    friend class Lifecycle;
    friend class Transform;

    Object& Take(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);

    std::string m_name;
    std::vector<std::unique_ptr<Object>> m_objects;  // in no order
    std::vector<Transform*> m_roots;
    bool m_live = false;
};

}  // namespace Stage
