#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/GpuName.h"

namespace Stage {

class ShaderError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A vertex and a fragment shader, compiled and linked on the device.
class Program {
public:
    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    Program() = default;
    // Throws ShaderError with the compiler's complaint.
    Program(const GpuContext& context, const std::string& vertexSource, const std::string& fragmentSource);

    explicit operator bool() const { return bool(m_name); }
    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

private:
    void ListUniforms();

    GpuName m_name;
    std::vector<Uniform> m_uniforms;
};

}  // namespace Stage
