#pragma once

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/Search.h"

namespace Helper::Utilities {

// A component of which there is one: the first to be created, or one made on first use on an object named
// `Self::objectName`. A second destroys its own object. The one sets itself up in `OnBecomeInstance`.
template <class Self, class Base = Stage::Component>
class SceneSingleton : public Base {
public:
    static Stage::Ref<Self> instance() {
        if (!*m_instance) {
            // One that a loading scene holds may not have been created yet.
            Stage::Ref<Self> found = Stage::FindComponent<Self>();
            if (!found) found = Stage::Object::Create(Self::objectName)->template AddComponent<Self>();
            found->Claim();
        }
        return *m_instance;
    }

protected:
    // Without making one.
    static Stage::Ref<Self> Existing() { return *m_instance; }

    virtual void OnBecomeInstance() {}

private:
    void OnCreate() final {
        Claim();
        if (m_instance->Get() != this) Stage::DestroyNow(Stage::Ref(&this->GetObject()));
    }

    void Claim() {
        if (*m_instance) return;
        *m_instance = static_cast<Self*>(this);
        Stage::Contain(*this, [this] { OnBecomeInstance(); });
    }

    static inline Stage::RunState<Stage::Ref<Self>> m_instance;
};

}  // namespace Helper::Utilities
