/*
 * Turns a sorting layer from data, given as a number or a name, into its distance from "Default"
 * in the settings.
 */
#include "engine/render/SortingLayer.h"

#include "engine/assets/GameSettings.h"
#include "engine/assets/Node.h"
#include "engine/core/Runtime.h"

namespace Stage {

void Codec<SortingLayer>::Read(const Node& node, SortingLayer& layer, Reader&) {
    if (node.IsInt()) {
        layer = node.Int();
        return;
    }
    const std::vector<std::string>& names = Runtime::Current().Settings().sortingLayers;
    const auto named = std::ranges::find(names, node.Text());
    if (named == names.end()) {
        node.FailUnknown("sorting layer", node.Text(), std::vector<std::string_view>(names.begin(), names.end()));
    }
    // With Back, Default, Front in the settings, Back gives 0 - 1 = -1 and Front 2 - 1 = 1.
    layer = int(named - std::ranges::find(names, "Default"));
}

}  // namespace Stage
