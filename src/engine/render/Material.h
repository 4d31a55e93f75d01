#pragma once

#include "engine/assets/Reader.h"
#include "engine/assets/Resource.h"
#include "engine/render/PropertyBlock.h"

namespace Stage {

class Shader;

// A shader with values for its properties.
class Material : public PropertyBlock {
public:
    static constexpr std::string_view colorName = "_Color";
    static constexpr std::string_view mainTextureName = "_MainTex";

    Material() = default;
    explicit Material(Resource<Shader> shaderToUse) : shader(std::move(shaderToUse)) {}

    Color MainColor() const { return GetColor(colorName); }
    void SetMainColor(const Color& color) { SetColor(colorName, color); }
    void SetMainTexture(Resource<const Texture> texture) { SetTexture(mainTextureName, std::move(texture)); }

    // Whether the main texture is looked up beyond its edges.
    bool Repeats() const;

    Resource<Shader> shader;  // none: "Picture"
    Vec2 textureScale{1};
    Vec2 textureOffset;
};

template <>
struct Codec<Material> {
    static void Read(const Node& node, Material& material, Reader& reader);
};

}  // namespace Stage
