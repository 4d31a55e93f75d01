/*
 * Describes the material field and gives a renderer a material of its own on demand.
 */
#include "engine/render/MaterialRenderer.h"

#include "engine/Stage.h"
#include "engine/render/Material.h"

namespace Stage {

void MaterialRenderer::Describe(Type<MaterialRenderer>& type) {
    type.Base<Renderer>().Field("material", &MaterialRenderer::material);
}

Material& MaterialRenderer::OwnMaterial() {
    // The count is 0 without a material and above 1 when it is shared; other holders keep the old
    // one.
    if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material());
    return *material;
}

}  // namespace Stage
