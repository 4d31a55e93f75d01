/*
 * Turns the stored list of layer pairs into one mask of strangers per layer, so that Meet needs a
 * single lookup.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/assets/Resources.h"
#include "engine/core/Type.h"

namespace Stage {

void LayerMatrix::Describe(Type<LayerMatrix>& type) {
    type.Field("apart", &LayerMatrix::m_apart);
}

LayerMatrix LayerMatrix::Load() {
    const auto stored = Resources::Find<const LayerMatrix>("Physics");
    LayerMatrix matrix = stored ? *stored : LayerMatrix();
    for (const auto& [these, those] : matrix.m_apart) {
        for (Layer layer; layer.index < Layer::limit; ++layer.index) {
            LayerMask& strangers = matrix.m_strangers[layer.index];
            // Each pair is entered from both sides, so Meet answers the same whichever layer comes
            // first.
            if (these.Contains(layer)) strangers = strangers | those;
            if (those.Contains(layer)) strangers = strangers | these;
        }
    }
    return matrix;
}

}  // namespace Stage
