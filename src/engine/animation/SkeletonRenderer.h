#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/render/MaterialRenderer.h"

namespace Stage {

class Sprite;
class SpriteSheet;

// A place for one piece of a jointed figure.
struct SkeletonSlot {
    static void Describe(Type<SkeletonSlot>& type);

    std::string name;
    std::string bone;           // the name of an object below the skeleton's; the sprite's pivot sits on it
    Resource<Sprite> sprite;    // an empty slot keeps its number
    Color paper{1, 1, 1, 1};    // what the piece is cut from: it stays, whatever `color` does
    Color color{1, 1, 1, 1};    // for effects to change
    float shade = 1;            // below 1 for a piece on the far side
    bool liesOnGround = false;  // flat on the ground below its bone: for a shadow
};

// Draws a jointed paper figure, as one thing: a sprite in each slot, from the first to the last, moved by its bone.
class SkeletonRenderer : public MaterialRenderer {
public:
    static void Describe(Type<SkeletonRenderer>& type);

    // The numbers, in order, of the slots whose bit is set: slot i has bit i modulo 64.
    std::vector<std::size_t> SlotsIn(std::int64_t mask) const;

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Camera* camera) override;

    std::vector<SkeletonSlot> slots;  // not to be added to once it is created
    Color color{1, 1, 1, 1};          // of the whole figure

private:
    void OnCreate() override;

    const SpriteSheet& Sheet();

    Resource<const SpriteSheet> m_sheet;
    std::vector<Ref<Transform>> m_bones;  // one a slot
    float m_reach = 0;                    // in its own space: no pose goes further from the origin
};

}  // namespace Stage
