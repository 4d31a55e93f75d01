/*
 * Keeps a sorting group in the draw order while it is enabled, and describes its layer and order
 * under the names that renderers use.
 */
#include "engine/render/SortingGroup.h"

#include "engine/Stage.h"
#include "engine/render/DrawOrder.h"

namespace Stage {

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer).Field("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::OnEnable() {
    DrawOrder::Get().Add(*this);
}

void SortingGroup::OnDisable() {
    DrawOrder::Get().Remove(*this);
}

}  // namespace Stage
