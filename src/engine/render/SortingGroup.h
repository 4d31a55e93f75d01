#pragma once

#include "engine/core/Component.h"
#include "engine/render/SortingLayer.h"

namespace Stage {

// Makes the renderers on and below its object sort as one thing that stands where it does. Among themselves they sort
// by their own layers and orders. Groups nest.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    SortingLayer sortingLayer;
    int sortingOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Stage
