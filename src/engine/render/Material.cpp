/*
 * Reads a material from a node: the shader first, then the main colour and texture, their scale
 * and offset, and the free properties last. Colour, texture and properties all go into the
 * material's one property block, so a property named "_Color" replaces what the "color" key has
 * just set. A key that is absent leaves the material's present value alone.
 */
#include "engine/render/Material.h"

#include "engine/assets/Codec.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Stage {
namespace {

// A built-in name wins; only a name that no built-in has goes on to the reader.
Resource<Shader> ReadShader(const Node& node, Reader& reader) {
    const Resource<Shader> builtIn = Shader::BuiltIn(node.Text());
    return builtIn ? builtIn : reader.Read<Resource<Shader>>(node);
}

// A number, a list of two to four, a "#colour" or the path of a texture.
void ReadProperty(const Node& node, Material& material, Reader& reader) {
    if (node.IsNumber()) return material.SetFloat(node.Key(), node.Float());
    if (node.IsList()) {
        // Checked before the loop, as the vector has just four places to write to.
        if (node.Items().size() > 4) node.FailExpected("at most four numbers");
        // Places that the list leaves out keep these values: [0.5, 2] becomes (0.5, 2, 0, 1).
        Vec4 vector(0, 0, 0, 1);
        for (std::size_t i = 0; i < node.Items().size(); ++i) vector[i] = node.Items()[i].Float();
        return material.SetVector(node.Key(), vector);
    }
    if (node.Text().starts_with('#')) return material.SetColor(node.Key(), reader.Read<Color>(node));
    material.SetTexture(node.Key(), reader.Read<Resource<Texture>>(node));
}

}  // namespace

bool Material::Repeats() const {
    // With a negative scale, offset plus scale is the lower corner, hence min and max. Scale 2 at
    // offset 0 spans 0 to 2 and repeats; scale -1 at offset 1 spans 0 to 1 and does not.
    const Vec2 low = glm::min(textureOffset, textureOffset + textureScale);
    const Vec2 high = glm::max(textureOffset, textureOffset + textureScale);
    return low.x < 0 || low.y < 0 || high.x > 1 || high.y > 1;
}

void Codec<Material>::Read(const Node& node, Material& material, Reader& reader) {
    node.AllowOnly({"shader", "color", "texture", "textureScale", "textureOffset", "properties"});
    if (const Node* shader = node.Find("shader")) material.shader = ReadShader(*shader, reader);
    if (const Node* color = node.Find("color")) material.SetMainColor(reader.Read<Color>(*color));
    if (const Node* texture = node.Find("texture")) material.SetMainTexture(reader.Read<Resource<Texture>>(*texture));
    if (const Node* scale = node.Find("textureScale")) reader.Read(*scale, material.textureScale);
    if (const Node* offset = node.Find("textureOffset")) reader.Read(*offset, material.textureOffset);
    if (const Node* properties = node.Find("properties")) {
        for (const Node& property : properties->Entries()) ReadProperty(property, material, reader);
    }
}

}  // namespace Stage
