/*
 * Reads a range from a pair, or from one number that becomes both ends.
 */
#include "engine/particles/FloatRange.h"

#include "engine/assets/Codec.h"

namespace Stage {

void Codec<FloatRange>::Read(const Node& node, FloatRange& range, Reader& reader) {
    const Vec2 ends = node.IsList() ? reader.Read<Vec2>(node) : Vec2(node.Float());
    range = {ends.x, ends.y};
}

}  // namespace Stage
