/*
 * Compiles a vertex and a fragment stage, links them and lists the uniforms that are active in the
 * result. A failure at either step is thrown as a ShaderError that carries the first line of the
 * driver's log, so a constructed program is a linked one.
 */
#include "engine/render/Program.h"

#include <array>

#include <GLES3/gl3.h>

namespace Stage {
namespace {

using TextBuffer = std::array<char, 1024>;

// The text ends at the first zero; callers clear the buffer, so an unwritten log reads as empty.
// Without a line break, the whole text is taken.
std::string FirstLine(const TextBuffer& log) {
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

GpuName Compile(const GpuContext& context, GLenum stage, const std::string& source) {
    GpuName shader(context, glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader.Get(), 1, &text, nullptr);
    glCompileShader(shader.Get());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    TextBuffer log{};
    glGetShaderInfoLog(shader.Get(), log.size(), nullptr, log.data());
    throw ShaderError(FirstLine(log));
}

}  // namespace

Program::Program(const GpuContext& context, const std::string& vertexSource, const std::string& fragmentSource)
    : m_name(context, glCreateProgram(), glDeleteProgram) {
    // The temporary holding the shader ends with this statement. GL only marks an attached shader
    // for deletion and keeps it while the program holds it, so the link still finds it.
    glAttachShader(m_name.Get(), Compile(context, GL_VERTEX_SHADER, vertexSource).Get());
    glAttachShader(m_name.Get(), Compile(context, GL_FRAGMENT_SHADER, fragmentSource).Get());
    glLinkProgram(m_name.Get());

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name.Get(), GL_LINK_STATUS, &linked);
    if (!linked) {
        TextBuffer log{};
        glGetProgramInfoLog(m_name.Get(), log.size(), nullptr, log.data());
        throw ShaderError(FirstLine(log));
    }
    // Has to follow the link, which decides what uniforms are active and where they are.
    ListUniforms();
}

void Program::Use() const {
    glUseProgram(m_name.Get());
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_name.Get(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name.Get(), index, name.size(), nullptr, &elements, &type, name.data());
        // An array makes one entry, named after its first element, as in "weights[0]". A uniform
        // inside a uniform block is listed too, with location -1.
        m_uniforms.push_back({name.data(), glGetUniformLocation(m_name.Get(), name.data()), type});
    }
}

}  // namespace Stage
