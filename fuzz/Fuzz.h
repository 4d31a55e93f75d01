#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/formats/Nrbf.h"

// What every fuzz target shares. A decoder may refuse bytes with a runtime error, which its callers turn into a damaged
// file; anything else that leaves it (a logic error, a crash, a sanitizer's report) is a fault.
namespace Fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "Fault: %s\n", what);
    std::abort();
}

// Runs a decoding; false when the decoder refused the bytes.
inline bool Decodes(auto decode) {
    try {
        decode();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// What was read is written again, and must read back as the same stream: else a file would change, or be lost, on its
// next save.
template <class T>
void ExpectStableNrbf(const T& decoded) {
    const std::string written = Stage::Nrbf::Encode(decoded);
    T again;
    if (!Decodes([&] { again = Stage::Nrbf::Decode<T>(written); })) Fail("what was written cannot be read back");
    if (Stage::Nrbf::Encode(again) != written) Fail("what was written reads back otherwise");
}

// Decodes bytes as a T and, when they are accepted, writes them again.
template <class T>
void FuzzNrbf(std::string_view bytes) {
    T decoded;
    if (Decodes([&] { decoded = Stage::Nrbf::Decode<T>(bytes); })) ExpectStableNrbf(decoded);
}

}  // namespace Fuzz
