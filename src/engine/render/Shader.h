#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/render/Program.h"

namespace Stage {

struct ResourceFile;
template <class T>
class Type;

enum class Blending { Alpha, Additive, Opaque };

// One drawing of the triangles. Its sources are GLSL ES 3.00, and come after the preludes of BuiltInShaders.h.
struct ShaderPass {
    static void Describe(Type<ShaderPass>& type);

    std::string vertex;  // empty: the vertices stay where they are
    std::string fragment;
    Blending blending = Blending::Alpha;
    bool depth = false;  // hides, and is hidden by, what else was drawn with depth
};

// How a material's triangles become pixels. A renderer draws with all its passes in turn, an image effect with one.
class Shader {
public:
    static constexpr std::string_view suffix = ".shader";
    static Resource<Shader> Load(const ResourceFile& file);

    // One of the engine's own ("Picture", "Additive", "Solid"), or null.
    static Resource<Shader> BuiltIn(std::string_view name);
    // A built-in one, or the resource "Shaders/<name>". Null when there is neither, which is logged once.
    static Resource<Shader> Find(std::string_view name);

    // `common` is source that all stages of all passes share.
    Shader(std::string name, std::vector<ShaderPass> passes, std::string common = {});

    const std::vector<ShaderPass>& Passes() const { return m_passes; }

    // For the device. Null for a pass that is missing or does not compile; a shader's first such fault is logged.
    const Program* Compiled(const GpuContext& context, std::size_t pass) const;

private:
    Program Compile(const GpuContext& context, const ShaderPass& pass) const;

    std::string m_name;
    std::vector<ShaderPass> m_passes;
    std::string m_common;
    mutable std::vector<Program> m_programs;
    mutable bool m_faulty = false;
};

}  // namespace Stage
