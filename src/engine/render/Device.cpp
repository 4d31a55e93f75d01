/*
 * Carries out a batch by binding the target, uploading all vertices and indices, and then running
 * each draw call through the passes of its shader. Upload binds no buffers: it relies on those
 * that the constructor left bound, along with the vertex layout. Draw turns its tests, blending
 * and colour mask off again at the end, because Clear and Blit set none of these and count on the
 * plain state.
 */
#include "engine/render/Device.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Stage {
namespace {

using MaskStep = Batch::MaskStep;

// Leaves the new buffer bound, which the vertex layout and later uploads depend on.
GpuName MakeBuffer(const GpuContext& context, GLenum kind) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(kind, name);
    return GpuName(context, name, [](unsigned old) { glDeleteBuffers(1, &old); });
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0. The offset counts
    // from the start of the bound buffer, though OpenGL takes it as a pointer.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::PackedVertex),
                          reinterpret_cast<const void*>(offset));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ResetState() {
    // Clearing heeds the scissor box and the colour mask, so either one left on would limit the
    // next Clear.
    for (const GLenum test : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_BLEND}) glDisable(test);
    glColorMask(true, true, true, true);
}

// Raising needs the stencil even at level 0, where the first mask starts.
bool UsesMask(const Batch::State& state) {
    return state.maskLevel > 0 || state.maskStep != MaskStep::Inside;
}

void SetClipAndMask(const Batch::State& state) {
    // The clip holds edges but OpenGL wants a size: left 10, bottom 20, right 110, top 70 become
    // 100 by 50 pixels.
    glScissor(state.clip.x, state.clip.y, state.clip.z - state.clip.x, state.clip.w - state.clip.y);
    const bool shown = state.maskStep == MaskStep::Inside;
    glColorMask(shown, shown, shown, shown);
    Switch(GL_STENCIL_TEST, UsesMask(state));
    if (!UsesMask(state)) return;
    // Only pixels at exactly this level pass. Where two triangles of a shape overlap at level 0,
    // the first raises the pixel to 1 and the second then fails the test, so it is not raised
    // twice. A nested shape likewise counts only inside the outer one.
    glStencilFunc(GL_EQUAL, state.maskLevel, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, shown ? GL_KEEP : state.maskStep == MaskStep::Raise ? GL_INCR : GL_DECR);
}

void SetBlending(Blending blending) {
    Switch(GL_BLEND, blending != Blending::Opaque);
    // Colours arrive multiplied by alpha, so the source factor is one. Half-transparent red (0.5,
    // 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void DrawTriangles(const Batch::DrawCall& call) {
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
}

const PropertyBlock::Value* FindProperty(const Paint& paint, std::string_view name) {
    // The draw's own block goes before the material, so one object can differ from others that
    // share its material.
    const PropertyBlock::Value* own = paint.properties ? paint.properties->Find(name) : nullptr;
    return own || !paint.material ? own : paint.material->Find(name);
}

const Texture* FindTexture(const Paint& paint, std::string_view name) {
    // get_if gives null for a missing property as well as for one of another type.
    const auto* texture = std::get_if<std::shared_ptr<const Texture>>(FindProperty(paint, name));
    return texture ? texture->get() : nullptr;
}

// Takes as many leading components as the uniform has. Uniforms of other types are left as they
// are.
void SetFloats(const Program::Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
    }
}

}  // namespace

Device::Device(GpuContext context)
    : m_context(std::move(context)),
      m_vertexBuffer(MakeBuffer(m_context, GL_ARRAY_BUFFER)),
      m_indexBuffer(MakeBuffer(m_context, GL_ELEMENT_ARRAY_BUFFER)),
      m_white(Image(1, 1, {255, 255, 255, 255})) {
    // The locations match those in the vertex prelude, and the layout refers to the vertex buffer
    // bound at this moment.
    SetAttribute(0, 3, GL_FLOAT, offsetof(Batch::PackedVertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Batch::PackedVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Batch::PackedVertex, color));
    // Rows are packed tightly. At OpenGL's default alignment of 4, a single-channel row of 5 bytes
    // would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // Equal depth passes, so a later pass over the same triangles is not rejected by the depth of
    // an earlier one.
    glDepthFunc(GL_LEQUAL);

    // These corners are already in clip space, which is why Blit draws them with an identity
    // matrix.
    const Vertex corners[] = {{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
    m_blitQuad.Begin(Mat4(1), {1, 1});
    m_blitQuad.AddQuads({}, corners);
}

void Device::Clear(RenderTexture& target, const Color& color) {
    target.BindAsTarget(m_context);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const Batch& batch, RenderTexture& target) {
    if (batch.Calls().empty()) return;
    BindTarget(batch, target);
    Upload(batch);
    // Comes after BindTarget, whose clear must reach the whole target and not just a clip box.
    glEnable(GL_SCISSOR_TEST);
    for (const Batch::DrawCall& call : batch.Calls()) Carry(call, batch.ViewProjection());
    ResetState();
}

void Device::Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) {
    const Program* program = material && material->shader ? material->shader->Compiled(m_context, pass) : nullptr;
    // When the pass has no program the material is dropped from the paint too, so that its
    // properties and texture window do not alter the plain copy.
    const Paint paint{.texture = &source, .material = program ? material : nullptr};
    if (!program) program = m_picture->Compiled(m_context, 0);
    if (!program) return;
    target.BindAsTarget(m_context);
    Upload(m_blitQuad);
    SetUniforms(*program, paint, Mat4(1));
    DrawTriangles(m_blitQuad.Calls().front());
}

int Device::LargestTextureSize() const {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

Image Device::Read(const RenderTexture& source) {
    source.BindAsTarget(m_context);
    Image image(source.Width(), source.Height());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // Whatever alpha drawing left in the target is discarded, so the image is opaque.
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

void Device::Upload(const Batch& batch) {
    // Replacing the whole storage lets the driver keep the old data for draws still under way,
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size_bytes(), batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.Indices().size_bytes(), batch.Indices().data(), GL_STREAM_DRAW);
}

// Most batches use neither depth nor masks, and then those buffers are not even cleared.
void Device::BindTarget(const Batch& batch, RenderTexture& target) {
    // Asks ShaderFor just as Carry does, so the passes checked are those that will be drawn.
    const bool needed = std::ranges::any_of(batch.Calls(), [this](const Batch::DrawCall& call) {
        return UsesMask(call.state) || std::ranges::any_of(ShaderFor(call.state).Passes(), &ShaderPass::depth);
    });
    target.BindAsTarget(m_context, needed);
    // The stencil starts at 0, the level outside all masks. The calls of a batch then share one
    // depth and stencil buffer.
    if (needed) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

const Shader& Device::ShaderFor(const Batch::State& state) const {
    const Paint& paint = state.paint;
    const bool isField = paint.shading == Shading::DistanceField;
    // Masks go before materials: their shaders discard what is below one half, without which a
    // whole quad would raise the stencil.
    if (state.maskStep != MaskStep::Inside) return isField ? *m_distanceFieldMask : *m_pictureMask;
    if (paint.material && paint.material->shader) return *paint.material->shader;
    if (isField) return *m_distanceField;
    // Comparing addresses works because MainTexture returns m_white itself when it finds no
    // texture.
    return &MainTexture(paint) == &m_white ? *m_plain : *m_picture;
}

void Device::Carry(const Batch::DrawCall& call, const Mat4& viewProjection) {
    const Paint& paint = call.state.paint;
    const Shader& shader = ShaderFor(call.state);
    SetClipAndMask(call.state);
    for (std::size_t index = 0; index < shader.Passes().size(); ++index) {
        const Program* program = shader.Compiled(m_context, index);
        if (!program) continue;
        // Mesh vertices are still in the mesh's space and need its transform first; the others are
        // already placed.
        SetUniforms(*program, paint, call.transform ? viewProjection * *call.transform : viewProjection);
        const bool isSimple = !paint.material && !paint.properties && !call.transform;
        // An opaque source covers the target fully, so blending would change nothing. A material
        // or property block can bring in its own colour or texture, so the vertices alone cannot
        // settle it then.
        const bool coversAll = isSimple && !call.translucent && (!paint.texture || paint.texture->IsOpaque());
        SetBlending(coversAll ? Blending::Opaque : shader.Passes()[index].blending);
        Switch(GL_DEPTH_TEST, shader.Passes()[index].depth);
        DrawTriangles(call);
    }
}

const Texture& Device::MainTexture(const Paint& paint) const {
    // The order is the paint's texture, the property block's, the material's, and last white,
    // which leaves a product unchanged.
    const Texture* texture = paint.texture ? paint.texture : FindTexture(paint, Material::mainTextureName);
    return texture ? *texture : m_white;
}

void Device::SetUniforms(const Program& program, const Paint& paint, const Mat4& toClipSpace) {
    program.Use();
    int unit = 0;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        // Every 4 by 4 matrix receives this one transform, whatever its name.
        if (uniform.type == GL_FLOAT_MAT4) {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(toClipSpace));
        } else if (uniform.type == GL_SAMPLER_2D) {
            const bool isMain = uniform.name == Material::mainTextureName;
            const Texture* texture = isMain ? &MainTexture(paint) : FindTexture(paint, uniform.name);
            // Binding acts on the active unit, so the unit is chosen first. The main texture
            // repeats only if the material asks for it, while others always do.
            glActiveTexture(GL_TEXTURE0 + unit);
            (texture ? *texture : m_white).Bind(m_context, !isMain || (paint.material && paint.material->Repeats()));
            glUniform1i(uniform.location, unit++);
        } else {
            SetFloats(uniform, UniformValue(uniform.name, paint));
        }
    }
}

Vec4 Device::UniformValue(std::string_view name, const Paint& paint) const {
    if (const PropertyBlock::Value* value = FindProperty(paint, name)) {
        // A single number fills all four components, so 0.5 also works for a vector uniform.
        if (const auto* number = std::get_if<float>(value)) return Vec4(*number);
        if (const auto* vector = std::get_if<Vec4>(value)) return *vector;
    }
    if (name == Material::colorName) return Vec4(1);
    if (name == "_TextureWindow") {
        return paint.material ? Vec4(paint.material->textureScale, paint.material->textureOffset) : Vec4(1, 1, 0, 0);
    }
    if (name == "_TexelSize") return Vec4(1.f / Vec2(MainTexture(paint).Size()), 0, 0);
    // A name that nothing above supplies reads as zero.
    return Vec4(name == "_Time" ? m_time : 0);
}

}  // namespace Stage
