#pragma once

#include <array>
#include <vector>

#include "engine/core/Layers.h"

namespace Stage {

template <class T>
class Type;

// Which layers' colliders meet: all, but for the pairs that "Physics.yaml" keeps apart.
class LayerMatrix {
public:
    static void Describe(Type<LayerMatrix>& type);
    static LayerMatrix Load();

    bool Meet(Layer a, Layer b) const { return !m_strangers[a.index].Contains(b); }

private:
    std::vector<std::array<LayerMask, 2>> m_apart;
    std::array<LayerMask, Layer::limit> m_strangers;
};

}  // namespace Stage
