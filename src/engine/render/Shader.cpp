/*
 * Finds shaders by name, among the built-in ones or in resource files, and compiles their passes
 * when a device first asks for them. Creating a shader only stores its sources and takes no
 * device; Compiled later fills one program for each pass and keeps it. Holders of the same shader
 * therefore share its programs, and also its fault if a pass fails.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Type.h"
#include "engine/render/BuiltInShaders.h"

namespace Stage {
namespace {

// The contents of a shader file as the reader fills them; Load moves both parts on into the
// Shader.
struct ShaderFile {
    static void Describe(Type<ShaderFile>& type) {
        type.Field("common", &ShaderFile::common).Field("passes", &ShaderFile::passes);
    }

    std::string common;
    std::vector<ShaderPass> passes;
};

class BuiltIns {
public:
    // "Picture" and "Additive" share one source and differ in blending alone. "Solid" is the one
    // that uses depth.
    BuiltIns() {
        Add("Picture", BuiltInShaders::picture);
        Add("Additive", BuiltInShaders::picture, Blending::Additive);
        Add("Solid", BuiltInShaders::solid, Blending::Opaque, true);
        Add("Plain", BuiltInShaders::plain);
        Add("DistanceField", BuiltInShaders::distanceField);
        Add("PictureMask", BuiltInShaders::pictureMask);
        Add("DistanceFieldMask", BuiltInShaders::distanceFieldMask);
    }

    Resource<Shader> Named(std::string_view name) const {
        const auto found = m_shaders.find(name);
        return found == m_shaders.end() ? nullptr : found->second;
    }

private:
    void Add(const char* name, std::string_view fragment, Blending blending = Blending::Alpha, bool depth = false) {
        const ShaderPass pass{.fragment = std::string(fragment), .blending = blending, .depth = depth};
        m_shaders[name] = std::make_shared<Shader>(name, std::vector{pass});
    }

    // The keys only view the names given to Add, which are literals and so outlive the map.
    std::map<std::string_view, Resource<Shader>> m_shaders;
};

RunState<BuiltIns> builtIns;

}  // namespace

void ShaderPass::Describe(Type<ShaderPass>& type) {
    type.Field("vertex", &ShaderPass::vertex)
        .Field("fragment", &ShaderPass::fragment)
        .Field("blending", &ShaderPass::blending)
        .Field("depth", &ShaderPass::depth);
}

Resource<Shader> Shader::Load(const ResourceFile& file) {
    const Node node = Node::Parse(file.bytes, file.name);
    auto contents = Reader().Read<ShaderFile>(node);
    if (contents.passes.empty()) node.Fail("a shader needs at least one pass");
    return std::make_shared<Shader>(file.name, std::move(contents.passes), std::move(contents.common));
}

Resource<Shader> Shader::BuiltIn(std::string_view name) {
    return builtIns->Named(name);
}

Resource<Shader> Shader::Find(std::string_view name) {
    // Built-in names come first, so a resource "Shaders/Solid" cannot be reached by the name
    // "Solid".
    const Resource<Shader> builtIn = BuiltIn(name);
    return builtIn ? builtIn : Resources::Load<Shader>(fmt::format("Shaders/{}", name));
}

// The number of programs comes from m_passes, because the parameter has been moved from by then.
// This needs m_passes to be declared before m_programs. The programs start empty, which marks them
// as not yet compiled.
Shader::Shader(std::string name, std::vector<ShaderPass> passes, std::string common)
    : m_name(std::move(name)), m_passes(std::move(passes)), m_common(std::move(common)), m_programs(m_passes.size()) {}

const Program* Shader::Compiled(const GpuContext& context, std::size_t pass) const {
    // A fault in one pass makes every pass give null from then on, so a broken shader is not
    // compiled and logged again at each draw.
    if (m_faulty) return nullptr;
    try {
        if (pass >= m_passes.size()) throw ShaderError("there is no such pass");
        if (!m_programs[pass]) m_programs[pass] = Compile(context, m_passes[pass]);
        // The list keeps its size after construction, so the pointer holds as long as the shader
        // does.
        return &m_programs[pass];
    } catch (const ShaderError& error) {
        Log::Error("{}: pass {}: {}", m_name, pass, error.what());
        m_faulty = true;
        return nullptr;
    }
}

Program Shader::Compile(const GpuContext& context, const ShaderPass& pass) const {
    const auto source = [&](std::string_view prelude, std::string_view own) {
        // GLSL wants the version first. OPAQUE is defined ahead of the prelude and the common
        // part, so both can test for it. The line directive restarts the count, so that an error
        // in the pass's own source is reported by its line there.
        return fmt::format("#version 300 es\nprecision highp float;\n{}\n{}\n{}\n#line 1\n{}",
                           pass.blending == Blending::Opaque ? "#define OPAQUE" : "", prelude, m_common, own);
    };
    // Only the vertex source has a default. The common part goes into both stages, so it has to
    // compile in either.
    const std::string_view vertex = pass.vertex.empty() ? BuiltInShaders::defaultVertex : pass.vertex;
    return Program(context, source(BuiltInShaders::vertexPrelude, vertex),
                   source(BuiltInShaders::fragmentPrelude, pass.fragment));
}

}  // namespace Stage
