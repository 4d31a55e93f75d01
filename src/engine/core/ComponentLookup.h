#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Stage {

class Object;

// Whether a search also looks at inactive objects. Disabled components are always found.
enum class Inactive { Skip, Include };

namespace Detail {

enum class Reach { Own, Children, Parents, Everywhere };

// `from` is null for `Everywhere`.
void* FindComponent(const Object* from, Reach reach, Inactive inactive, Caster caster);
std::vector<void*> FindComponents(const Object* from, Reach reach, Inactive inactive, Caster caster);

template <class T>
Ref<T> FindOne(const Object* from, Reach reach, Inactive inactive) {
    return static_cast<T*>(FindComponent(from, reach, inactive, &CastTo<T>));
}

template <class T>
std::vector<Ref<T>> FindAll(const Object* from, Reach reach, Inactive inactive) {
    std::vector<Ref<T>> all;
    for (void* found : FindComponents(from, reach, inactive, &CastTo<T>)) all.emplace_back(static_cast<T*>(found));
    return all;
}

}  // namespace Detail

// The searches that objects and components share. `T` is a component class or an interface. The object itself is
// always searched, and first; children are searched depth first, and count as inactive when they, or an object between
// them and this one, are switched off.
template <class Self>
class ComponentLookup {
    using Reach = Detail::Reach;

public:
    template <class T>
    Ref<T> GetComponent() const {
        return Detail::FindOne<T>(Start(), Reach::Own, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Detail::FindAll<T>(Start(), Reach::Own, Inactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindOne<T>(Start(), Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindAll<T>(Start(), Reach::Children, inactive);
    }

    template <class T>
    Ref<T> GetComponentInParents() const {
        return Detail::FindOne<T>(Start(), Reach::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParents() const {
        return Detail::FindAll<T>(Start(), Reach::Parents, Inactive::Include);
    }

private:
    const Object* Start() const { return &static_cast<const Self*>(this)->GetObject(); }
};

}  // namespace Stage
