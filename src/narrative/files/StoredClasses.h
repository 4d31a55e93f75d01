#pragma once

#include "narrative/model/Punchline.h"
#include "narrative/rules/effects/CounterEffects.h"
#include "narrative/rules/effects/SceneEffects.h"
#include "narrative/rules/effects/StoryEffects.h"
#include "narrative/rules/effects/TagEffects.h"

// The only classes that a story file can name, as a tree under each base.
namespace RezazidEruraz::Engine {

template <class... Classes>
struct ClassList {
    // Calls `visit(type identity, place in the list)` for each class until it answers true.
    static bool Any([[maybe_unused]] auto visit) {
        [[maybe_unused]] std::uint32_t place = 0;
        return (visit(std::type_identity<Classes>(), place++) || ...);
    }
};

// A class's place in its base's list is its sub-type number in protocol buffers: never reorder, only append.
template <class Base>
struct DirectSubclasses : ClassList<> {};

template <>
struct DirectSubclasses<FictionObject> : ClassList<Node> {};
template <>
struct DirectSubclasses<Node> : ClassList<Punchline> {};
template <>
struct DirectSubclasses<Punchline> : ClassList<CustomPunchline> {};

template <>
struct DirectSubclasses<Effects::Effect>
    : ClassList<Effects::ActivateCounter, Effects::ActivateTags, Effects::ActivateTagsAmongst,
                Effects::ActivateTagsRandom, Effects::BanishTags, Effects::DeactivateCounters, Effects::DeactivateTags,
                Effects::DeactivateTagsAmongst, Effects::DeactivateTagsRandom, Effects::LoadFile,
                Effects::PreventPlayerSwitch, Effects::SetMaxPunchlines, Effects::UpdateCodedWord,
                Effects::UpdateCounter, Effects::ActivateGlobalTags, Effects::AnimatorEffect,
                Effects::DeactivateGlobalCounters, Effects::DeactivateGlobalTags, Effects::FireEvent,
                Effects::RemoveDisruptionPunchline, Effects::SetDisruptionPunchlines, Effects::SetForceButtonActive,
                Effects::UnblockDisruptionPunchline, Effects::UpdateGlobalCounter> {};
template <>
struct DirectSubclasses<Effects::AnimatorEffect> : ClassList<Effects::SetTrigger> {};

// The top of the tree whose classes a pointer to T may hold.
template <class T>
using TreeOf = std::conditional_t<std::is_same_v<T, IFictionObject>, FictionObject, T>;

// Calls `visit(type identity)` for each class from Base down that can be made, until it answers true.
template <class Base>
bool AnyConcreteClass(auto visit) {
    if constexpr (!std::is_abstract_v<Base>) {
        if (visit(std::type_identity<Base>())) return true;
    }
    return DirectSubclasses<Base>::Any(
        [&]<class Subclass>(std::type_identity<Subclass>, std::uint32_t) { return AnyConcreteClass<Subclass>(visit); });
}

}  // namespace RezazidEruraz::Engine
