#pragma once

#include <optional>
#include <variant>

#include "engine/animation/PoseLayout.h"
#include "engine/core/Ref.h"

namespace Stage {

class Component;
class Transform;

// The transforms and fields below one object that the properties of a layout stand for, looked up once.
class PoseBinding {
public:
    // A property that is not there is logged and left out.
    PoseBinding(const PoseLayout& layout, Transform& root);

    // The values that the properties had when they were bound.
    const Pose& Rest() const { return m_rest; }
    // Writes the values that differ from those written last, and of them only the animated axes.
    void Write(const Pose& pose);
    // Makes the next `Write` write everything.
    void ForgetWritten();

private:
    using FieldAddress = std::variant<float*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*>;

    struct Target {
        Vec4 Read() const;
        void Write(const Vec4& value) const;

        std::size_t place;
        AnimatedProperty::Kind kind;
        glm::bvec4 axes;
        Ref<Component> component;  // the transform, for what belongs to an object
        FieldAddress field;
        std::optional<Vec4> written;
    };

    // Throws when there is no such property.
    static Target Bind(const PoseLayout::Entry& entry, std::size_t place, Transform& root);

    std::vector<Target> m_targets;
    Pose m_rest;
};

}  // namespace Stage
