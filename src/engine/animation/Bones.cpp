/*
 * Searches an object's descendants by name or path, asking the root itself before descending into
 * each child in turn; an empty reference means not found.
 */
#include "engine/animation/Bones.h"

namespace Stage {

Ref<Transform> FindBone(Transform& root, std::string_view path) {
    if (path == ".") return &root;
    if (const Ref<Transform> near = root.Find(path)) return near;
    for (Transform* child : root.Children()) {
        if (const Ref<Transform> deeper = FindBone(*child, path)) return deeper;
    }
    return nullptr;
}

Ref<Transform> FindBone(Transform& root, HumanBone bone) {
    return FindBone(root, EnumeratorName(bone));
}

Ref<Transform> FindBone(Transform& root, BodyPart part) {
    if (part == BodyPart::Root) return &root;
    // Body stands for the hips; other parts use their enumerator's name.
    return part == BodyPart::Body ? FindBone(root, HumanBone::Hips) : FindBone(root, EnumeratorName(part));
}

}  // namespace Stage
