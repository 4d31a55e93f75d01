/*
 * Shortcuts for resetting a transform and for searching or changing everything below it, the
 * latter two by recursion over the children.
 */
#include "toolkit/utilities/TransformExtensions.h"

#include "engine/text/LetterCase.h"

namespace Wendrake::TransformExtensions {

using Stage::Transform;

Transform& GetParentRecursively(Transform& transform) {
    return transform.Root();
}

void Reset(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Stage::Vec3(1));
}

Stage::Ref<Transform> FindRecursivly(const Transform& transform, std::string_view name, bool toLower) {
    // All children are compared before any is entered, so a direct child wins over a deeper match.
    // Below that, the first child's whole branch comes before the second's, even if the second has
    // a match nearer the top.
    for (Transform* child : transform.Children()) {
        if (toLower ? Stage::ToLower(child->Name()) == Stage::ToLower(name) : child->Name() == name) return child;
    }
    for (const Transform* child : transform.Children()) {
        if (const auto found = FindRecursivly(*child, name, toLower)) return found;
    }
    return {};
}

void SetLayerRecursivly(Transform& transform, Stage::Layer layer) {
    // The starting object gets the layer too, not just its descendants.
    transform.GetObject().SetLayer(layer);
    for (Transform* child : transform.Children()) SetLayerRecursivly(*child, layer);
}

void SetLayerRecursivly(Stage::Object& object, Stage::Layer layer) {
    SetLayerRecursivly(object.GetTransform(), layer);
}

}  // namespace Wendrake::TransformExtensions
