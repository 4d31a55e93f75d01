#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/utilities/SceneSingleton.h"

namespace Helper::Utilities {

// Keeps inactive copies of template objects under itself and hands them out by the template's name.
// A copy is free while it is switched off.
class ObjectsPooler final : public SceneSingleton<ObjectsPooler> {
public:
    static constexpr const char* objectName = "Pooler";

    struct Pool {
        static void Describe(Stage::Type<Pool>& type);

        Stage::Ref<Stage::Object> templateObject;
        int instances = 10;  // made at first, and again whenever all are in use
    };

    static void Describe(Stage::Type<ObjectsPooler>& type);

    const std::vector<Pool>& pools() const { return m_pools; }

    // A free copy, active and at the scene's root, that has been sent "OnPoolEnable". Empty when there is none.
    Stage::Ref<Stage::Object> Instantiate(const std::string& name);
    void InstantiateNewWave(const std::string& name);
    // Takes a copy back.
    void Destroy(Stage::Ref<Stage::Object> toDestroy);

private:
    void OnBecomeInstance() override;

    std::optional<std::size_t> FindPool(const std::string& name) const;
    Stage::Ref<Stage::Object> FreeCopy(std::size_t pool);
    void AddWave(std::size_t pool);

    std::vector<Pool> m_pools;
    std::map<std::size_t, std::vector<Stage::Ref<Stage::Object>>> m_objects;  // every copy made, by pool
};

}  // namespace Helper::Utilities
