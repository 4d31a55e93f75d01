#pragma once

#include <functional>
#include <memory>

namespace Stage {

namespace Detail {
void AtEndOfRun(std::function<void()> cleanUp);
}

// A global that lasts for one run. Its value is made on first use, and destroyed with the `Runtime`: after all scenes,
// and in the reverse of the order in which such values were made.
//
//     Stage::RunState<Stage::Ref<Lighthouse>> current;
template <class T>
class RunState {
public:
    T& operator*() {
        if (!m_value) [[unlikely]]
            Make();
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    void Make() {
        m_value = std::make_unique<T>();
        Detail::AtEndOfRun([this] { m_value.reset(); });
    }

    std::unique_ptr<T> m_value;
};

}  // namespace Stage
