#pragma once

#include <mutex>

#include "toolkit/utilities/SceneSingleton.h"

namespace Wendrake {

// The one instance of a plain class, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        const std::scoped_lock lock(mutex);
        return *s_instance;
    }

private:
    static inline std::mutex mutex;
    static inline Stage::RunState<T> s_instance;
};

// The one component of its class, which outlives scenes. When none is loaded it is made on an object named after the
// class.
template <class T>
class VeskSingle : public Helper::Utilities::SceneSingleton<T> {
public:
    static inline const std::string objectName{Stage::TypeName<T>()};

    static Stage::Ref<T> Instance() { return VeskSingle::instance(); }

protected:
    void OnBecomeInstance() override { Stage::KeepAcrossLoads(this->GetObject()); }
};

}  // namespace Wendrake
