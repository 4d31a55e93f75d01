#pragma once

#include "engine/assets/Resource.h"
#include "engine/render/Batch.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderer.h"

namespace Stage {

// A renderer that draws with a material, which it usually shares with others.
class MaterialRenderer : public Renderer {
public:
    static void Describe(Type<MaterialRenderer>& type);

    // Its material, which is first made or copied unless nothing else holds it: changes reach only this renderer.
    Material& OwnMaterial();

    // Values that stand above the material's, for this renderer alone.
    void SetProperties(const PropertyBlock& properties) { m_properties = properties; }

    Resource<Material> material;  // none: the picture as it is, blended by its alpha

protected:
    // Without a texture, the material's is used.
    Paint PaintWith(const Texture* texture) const {
        return {texture, Shading::Picture, material.get(), m_properties.IsEmpty() ? nullptr : &m_properties};
    }

private:
    PropertyBlock m_properties;
};

}  // namespace Stage
