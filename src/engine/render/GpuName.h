#pragma once

#include <memory>
#include <utility>

namespace Stage {

class Window;
using GpuContext = std::weak_ptr<const Window>;

// Owns an OpenGL object. It tests false once its context is gone, since the object went with it.
class GpuName {
public:
    using Release = void (*)(unsigned name);

    GpuName() = default;
    GpuName(GpuContext context, unsigned name, Release release)
        : m_context(std::move(context)), m_name(name), m_release(release) {}
    GpuName(GpuName&&) = default;
    GpuName& operator=(GpuName&& other) noexcept {
        std::swap(m_context, other.m_context);
        std::swap(m_name, other.m_name);
        std::swap(m_release, other.m_release);
        return *this;
    }
    ~GpuName() {
        if (*this) m_release(m_name);
    }

    explicit operator bool() const { return !m_context.expired(); }
    unsigned Get() const { return m_name; }

private:
    GpuContext m_context;
    unsigned m_name = 0;
    Release m_release = nullptr;
};

}  // namespace Stage
