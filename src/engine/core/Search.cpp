/*
 * Walks the objects of the loaded scenes, then the kept ones, and offers them to a callback until
 * one answers true. A component search puts a second callback around its own, which takes an
 * object apart into components and lets the caster pick the matches. Whether a search yields one
 * result or many rests on the innermost callback alone: true stops the walk, false lets it go on.
 */
#include "engine/core/Search.h"

#include "engine/core/Object.h"
#include "engine/core/RuntimeParts.h"

// Every `visit` here answers true to end the search, and so do the functions that call one.
namespace Stage {
namespace {

using Detail::Reach;

// Asks only about the object's own flag. An inactive parent still hides its children, because
// `VisitTrees` does not descend into an object that fails here.
bool IsSearched(const Object& object, Inactive inactive) {
    return inactive == Inactive::Include || object.IsActiveSelf();
}

template <class Visit>
bool VisitTrees(std::span<Transform* const> roots, Inactive inactive, Visit& visit) {
    for (const Transform* root : roots) {
        Object& object = root->GetObject();
        // The order matters: the object comes before its children, and those before its next
        // sibling, so the first match is the topmost in hierarchy order.
        if (IsSearched(object, inactive) && (visit(object) || VisitTrees(root->Children(), inactive, visit)))
            return true;
    }
    return false;
}

template <class Visit>
bool VisitEverywhere(Inactive inactive, Visit visit) {
    const SceneList& scenes = RuntimeParts::Current().scenes;
    for (const auto& scene : scenes.Loaded()) {
        if (VisitTrees(scene->Roots(), inactive, visit)) return true;
    }
    return VisitTrees(scenes.Kept().Roots(), inactive, visit);
}

template <class Visit>
bool VisitObjects(const Object* from, Reach reach, Inactive inactive, Visit visit) {
    if (reach == Reach::Everywhere) return VisitEverywhere(inactive, visit);
    // The starting object is offered without a look at `inactive`, and so is each parent reached
    // by the climb below. `inactive` filters only the walks that go downwards or everywhere.
    if (visit(*from)) return true;
    if (reach == Reach::Children) return VisitTrees(from->GetTransform().Children(), inactive, visit);
    if (reach == Reach::Own) return false;
    const Ref<Transform> parent = from->GetTransform().Parent();
    // Climbs one parent per call, nearest first, and ends with false above a root. The visitor is
    // copied on the way, so it has to hold its results by reference.
    return parent && VisitObjects(&parent->GetObject(), reach, inactive, visit);
}

template <class Visit>
void VisitComponents(const Object* from, Reach reach, Inactive inactive, Caster caster, Visit visit) {
    const auto offer = [&](Component& component) {
        // A null from the caster means that the component is not of the wanted type. Otherwise the
        // pointer is passed on as the caster gave it.
        void* match = component.IsAlive() ? caster(component) : nullptr;
        return match && visit(match);
    };
    VisitObjects(from, reach, inactive, [&](const Object& object) {
        return offer(object.GetTransform()) ||
               std::ranges::any_of(object.Components(), [&](const auto& component) { return offer(*component); });
    });
}

}  // namespace

void* Detail::FindComponent(const Object* from, Reach reach, Inactive inactive, Caster caster) {
    void* first = nullptr;
    VisitComponents(from, reach, inactive, caster, [&](void* match) {
        first = match;
        return true;
    });
    return first;
}

std::vector<void*> Detail::FindComponents(const Object* from, Reach reach, Inactive inactive, Caster caster) {
    std::vector<void*> all;
    VisitComponents(from, reach, inactive, caster, [&](void* match) {
        all.push_back(match);
        return false;
    });
    return all;
}

Ref<Object> FindObject(std::string_view path, Inactive inactive) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    // For "Menu/Play" the name takes 4 characters and the rest starts at 5. For "Menu" alone, 5
    // would be past the end and `substr` would throw, so the minimum gives 4 and an empty rest.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));

    Ref<Object> found;
    VisitEverywhere(inactive, [&](Object& object) {
        if (object.Name() != name || (fromRoot && object.GetTransform().Parent())) return false;
        // An empty rest finds the object itself. If the rest leads nowhere, the walk goes on to
        // the next object of that name.
        const Ref<Transform> end = object.GetTransform().Find(rest);
        // `Find` goes through inactive objects too, so the end of the path needs its own check.
        if (end && (inactive == Inactive::Include || end->GetObject().IsActive())) found = &end->GetObject();
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Object> FindTagged(std::string_view tag) {
    Ref<Object> found;
    VisitEverywhere(Inactive::Skip, [&](Object& object) {
        if (object.HasTag(tag)) found = &object;
        return static_cast<bool>(found);
    });
    return found;
}

}  // namespace Stage
