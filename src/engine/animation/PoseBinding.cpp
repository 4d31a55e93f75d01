/*
 * Connects the numbered places of a pose to live transforms, components and fields. The
 * constructor resolves each property once and reads its rest value; from then on Write moves pose
 * values into the scene through the stored targets. Every kind of value travels as a Vec4, which
 * AxesOf fills and Assign or a setter unpacks. Each target remembers what was last written, so an
 * unchanged value costs only a comparison.
 */
#include "engine/animation/PoseBinding.h"

#include "engine/animation/Bones.h"
#include "engine/core/Object.h"

namespace Stage {
namespace {

using Kind = AnimatedProperty::Kind;

Vec4 AxesOf(float value) {
    return {value, 0, 0, 0};
}
Vec4 AxesOf(int value) {
    return AxesOf(static_cast<float>(value));
}
Vec4 AxesOf(const Vec2& value) {
    return {value, 0, 0};
}
Vec4 AxesOf(const Vec3& value) {
    return {value, 0};
}
Vec4 AxesOf(const Vec4& value) {
    return value;
}
Vec4 AxesOf(const Color& value) {
    return value.Channels();
}

// Flags are blended as numbers: going 40% of the way from on (1) to off (0) gives 0.6, which still
// counts as on.
bool IsOn(const Vec4& axes) {
    return axes.x > 0.5f;
}

void Assign(float& field, const Vec4& axes) {
    field = axes.x;
}
void Assign(int& field, const Vec4& axes) {
    field = RoundToInt(axes.x);
}
void Assign(bool& field, const Vec4& axes) {
    field = IsOn(axes);
}
// Takes the vectors and colours; the plain overloads above win for float, int and bool.
template <class Value>
void Assign(Value& field, const Vec4& axes) {
    field = Value(axes);
}

// From -180 to 180, so that a blend with the rest pose goes the short way.
Vec3 SignedAngles(const Vec3& angles) {
    // 350 becomes -10, so halfway to a clip's 10 lies 0 and not 180.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

Quat RotationBy(const Vec3& angles) {
    return angles.x == 0 && angles.y == 0 ? Hinge(angles.z) : Euler(angles);
}

Component& ComponentNamed(const Object& object, std::string_view name) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (component->Description()->IsA(name)) return *component;
    }
    throw std::runtime_error(fmt::format("a clip animates a {}, but '{}' has none", name, object.Name()));
}

// Tries the types in the variant's order and stops at the first that fits. When none does, it
// returns false and leaves `address` alone.
template <class... Value>
bool PointAt(const BoundField& field, std::variant<Value*...>& address) {
    return ((field.As<Value>() && (address = field.As<Value>(), true)) || ...);
}

}  // namespace

PoseBinding::PoseBinding(const PoseLayout& layout, Transform& root) : m_rest(layout.Entries().size()) {
    for (std::size_t place = 0; place < m_rest.size(); ++place) {
        const PoseLayout::Entry& entry = layout.Entries()[place];
        // Parameters have nothing in the scene to write to. Their place stays in the rest pose, so
        // that its numbering matches the layout's.
        if (entry.property.kind == Kind::Parameter) continue;
        // A property that fails to bind throws before its target is added, and the others are
        // still bound.
        Contain(root.GetObject(), [&] {
            m_targets.push_back(Bind(entry, place, root));
            m_rest[place] = m_targets.back().Read();
        });
    }
}

PoseBinding::Target PoseBinding::Bind(const PoseLayout::Entry& entry, std::size_t place, Transform& root) {
    const AnimatedProperty& property = entry.property;
    const Ref<Transform> transform = FindBone(root, property.object);
    if (!transform) throw std::runtime_error(fmt::format("a clip animates '{}', which is not there", property.object));

    Target target{place, property.kind, entry.axes, transform, {}, {}};
    if (!property.component.empty()) target.component = &ComponentNamed(transform->GetObject(), property.component);
    if (property.kind == Kind::Field && !PointAt(FindField(*target.component, property.name), target.field)) {
        throw std::runtime_error(
            fmt::format("{} has no field '{}' that a clip can animate", property.component, property.name));
    }
    return target;
}

void PoseBinding::Write(const Pose& pose) {
    for (Target& target : m_targets) {
        const Vec4& value = pose[target.place];
        // An empty `written` equals no value, so the first write goes through. The comparison is
        // with the last value written, not with the scene: a change made elsewhere stands until
        // the pose changes or ForgetWritten is called. The component check also guards `field`, a
        // bare pointer into that component.
        if (value == target.written || !target.component) continue;
        target.written = value;
        // Angles cannot be read back one by one, so a rotation keeps the rest pose's for its other axes.
        target.Write(target.kind == Kind::Rotation ? value : glm::mix(target.Read(), value, target.axes));
    }
}

void PoseBinding::ForgetWritten() {
    for (Target& target : m_targets) target.written.reset();
}

Vec4 PoseBinding::Target::Read() const {
    const Transform& transform = component->GetTransform();
    switch (kind) {
        case Kind::Position: return AxesOf(transform.LocalPosition());
        case Kind::Rotation: return AxesOf(SignedAngles(transform.LocalEulerAngles()));
        case Kind::Scale: return AxesOf(transform.LocalScale());
        case Kind::Active: return AxesOf(component->GetObject().IsActiveSelf());
        case Kind::Enabled: return AxesOf(component->IsEnabled());
        // Only fields get here: parameters have no target, and Bind refuses a field without an
        // address.
        default: return std::visit([](const auto* address) { return AxesOf(*address); }, field);
    }
}

void PoseBinding::Target::Write(const Vec4& value) const {
    Transform& transform = component->GetTransform();
    switch (kind) {
        case Kind::Position: return transform.SetLocalPosition(value);
        case Kind::Rotation: return transform.SetLocalRotation(RotationBy(value));
        case Kind::Scale: return transform.SetLocalScale(value);
        case Kind::Active: return component->GetObject().SetActive(IsOn(value));
        case Kind::Enabled: return component->SetEnabled(IsOn(value));
        default:
            std::visit([&](auto* address) { Assign(*address, value); }, field);
            Contain(*component, [&] { component->OnFieldsChanged(); });
    }
}

}  // namespace Stage
