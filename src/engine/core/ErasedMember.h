#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace Stage {

// A pointer to a member or to a function, with its type forgotten: it can be stored and compared without templates.
class ErasedMember {
public:
    ErasedMember() = default;

    template <class Pointer>
    explicit ErasedMember(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(m_bytes));
        std::memcpy(m_bytes.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, m_bytes.data(), sizeof(Pointer));
        return pointer;
    }

    bool operator==(const ErasedMember&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> m_bytes{};
};

}  // namespace Stage
