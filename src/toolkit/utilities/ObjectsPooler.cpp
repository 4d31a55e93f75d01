/*
 * Hands out copies of template objects, made in waves, and takes them back for reuse. `m_pools`
 * holds the templates and wave sizes and `m_objects` the copies made, both under the same pool
 * index, so the order of the pools must not change once copies exist. `Instantiate` finds the pool
 * by name, adds a wave if no copy is free and switches one on; `Destroy` switches it off, which
 * alone makes it free again.
 */
#include "toolkit/utilities/ObjectsPooler.h"

#include "engine/core/Copy.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Helper::Utilities {

void ObjectsPooler::Pool::Describe(Stage::Type<Pool>& type) {
    type.Field("templateObject", &Pool::templateObject).Field("instances", &Pool::instances);
}

void ObjectsPooler::Describe(Stage::Type<ObjectsPooler>& type) {
    type.Field("m_pools", &ObjectsPooler::m_pools)
        .Operation("Instantiate", &ObjectsPooler::Instantiate)
        .Operation("InstantiateNewWave", &ObjectsPooler::InstantiateNewWave)
        .Operation("Destroy", &ObjectsPooler::Destroy);
}

void ObjectsPooler::OnBecomeInstance() {
    for (std::size_t pool = 0; pool < m_pools.size(); ++pool) {
        // A pool that was asked for a copy before now has had its first wave.
        if (m_objects[pool].empty()) Stage::Contain(*this, [&] { AddWave(pool); });
    }
}

Stage::Ref<Stage::Object> ObjectsPooler::Instantiate(const std::string& name) {
    const auto pool = FindPool(name);
    if (!pool) return {};
    if (!FreeCopy(*pool)) AddWave(*pool);
    // Searched again because a wave may just have been added. It can still come back empty: with
    // `instances` at 0 the wave makes nothing.
    const Stage::Ref<Stage::Object> copy = FreeCopy(*pool);
    if (!copy) {
        Stage::Log::Warning(*this, "The pool of {} has no instances", name);
        return {};
    }
    copy->SetActive(true);
    copy->GetTransform().SetParent({});
    copy->SendMessage("OnPoolEnable");
    return copy;
}

void ObjectsPooler::InstantiateNewWave(const std::string& name) {
    if (const auto pool = FindPool(name)) AddWave(*pool);
}

void ObjectsPooler::Destroy(Stage::Ref<Stage::Object> toDestroy) {
    toDestroy->GetTransform().SetParent(&GetTransform());
    toDestroy->SetActive(false);
}

std::optional<std::size_t> ObjectsPooler::FindPool(const std::string& name) const {
    for (std::size_t pool = 0; pool < m_pools.size(); ++pool) {
        // Pools without a template are passed over, so a wave asked for by name has something to
        // copy. Of two templates with the same name, the first is used.
        if (m_pools[pool].templateObject && m_pools[pool].templateObject->Name() == name) return pool;
    }
    Stage::Log::Warning("[{}] {} : {} doesn't exist.", Stage::TypeName<ObjectsPooler>(), Name(), name);
    return std::nullopt;
}

Stage::Ref<Stage::Object> ObjectsPooler::FreeCopy(std::size_t pool) {
    for (const Stage::Ref<Stage::Object>& copy : m_objects[pool]) {
        // A copy that was destroyed elsewhere leaves an empty reference in the list. The object's
        // own switch is asked, because a copy in use may stand below an inactive parent without
        // being free.
        if (copy && !copy->IsActiveSelf()) return copy;
    }
    return {};
}

void ObjectsPooler::AddWave(std::size_t pool) {
    for (int i = 0; i < m_pools[pool].instances; ++i) {
        const Stage::Ref<Stage::Object> copy = Stage::Copy(*m_pools[pool].templateObject, &GetTransform());
        // A copy of an active template would otherwise count as in use, and `FreeCopy` would pass
        // it over.
        copy->SetActive(false);
        m_objects[pool].push_back(copy);
    }
}

}  // namespace Helper::Utilities
