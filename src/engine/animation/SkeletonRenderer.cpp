/*
 * Draws a jointed figure by placing each slot's sprite on the bone found for it. OnCreate looks up
 * the bones and measures how far the figure can reach, which WorldBounds later relies on without
 * looking at the pose. Draw packs the sprites into one sheet, so that the whole figure shares one
 * paint. Slots, bones and sheet shapes are matched by index, so a slot without a bone or sprite
 * still takes up its number.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/animation/Bones.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace Stage {
namespace {

constexpr std::size_t maskBits = 64;
// For clips that lift or stretch bones.
constexpr float reachMargin = 1.3f;
// Keeps a shadow clear of the ground that it lies on.
constexpr float groundClearance = 0.02f;

float Largest(const Vec3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// How far from `root` the sprite gets with every joint straightened.
float ReachOf(const Sprite& sprite, const Transform& bone, const Transform& root) {
    const Rect rect = sprite.LocalRect();
    // Takes the farther side on each axis: a rectangle from (-1, -2) to (3, 1) gives (3, 2), a
    // reach of about 3.6 from the pivot.
    float reach = Length(glm::max(-rect.Min(), rect.Max()));
    // Climbs from the bone up to `root`, which must be the bone itself or above it. A reach of 1
    // under a joint scaled by 2 and placed 3 away becomes 5.
    for (const Transform* joint = &bone; joint != &root; joint = joint->Parent().Get()) {
        reach = reach * Largest(joint->LocalScale()) + Length(joint->LocalPosition());
    }
    return reach;
}

// Follows the bone sideways and in scale but drops its height and rotation, so a leap or a tilt
// leaves the shadow flat at the root's level.
Mat4 FlatUnder(const Transform& bone, const Transform& root) {
    Vec3 position = bone.Position();
    position.y = root.Position().y + groundClearance;
    return PoseMatrix(position, Euler(90, 0, 0), bone.WorldScale());
}

}  // namespace

void SkeletonSlot::Describe(Type<SkeletonSlot>& type) {
    type.Field("name", &SkeletonSlot::name)
        .Field("bone", &SkeletonSlot::bone)
        .Field("sprite", &SkeletonSlot::sprite)
        .Field("paper", &SkeletonSlot::paper)
        .Field("color", &SkeletonSlot::color)
        .Field("shade", &SkeletonSlot::shade)
        .Field("liesOnGround", &SkeletonSlot::liesOnGround);
}

void SkeletonRenderer::Describe(Type<SkeletonRenderer>& type) {
    type.Base<MaterialRenderer>().Field("slots", &SkeletonRenderer::slots).Field("color", &SkeletonRenderer::color);
}

std::vector<std::size_t> SkeletonRenderer::SlotsIn(std::int64_t mask) const {
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The remainder is taken first, then the shift, then the single bit: mask 5 chooses slots
        // 0 and 2, and slot 64 shares bit 0. A mask of -1 chooses every slot.
        if (static_cast<std::uint64_t>(mask) >> i % maskBits & 1) chosen.push_back(i);
    }
    return chosen;
}

void SkeletonRenderer::OnCreate() {
    for (const SkeletonSlot& slot : slots) {
        // A missing bone is stored too, which keeps the bones in step with the slots.
        const Ref<Transform> bone = m_bones.emplace_back(FindBone(GetTransform(), slot.bone));
        if (!bone) Log::Error(*this, "There is no bone '{}' for the slot '{}'", slot.bone, slot.name);
        if (bone && slot.sprite)
            m_reach = std::max(m_reach, reachMargin * ReachOf(*slot.sprite, *bone, GetTransform()));
    }
}

Bounds SkeletonRenderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    // A cube around the origin holds the figure however it is turned; the largest scale covers
    // uneven ones.
    return Bounds::Around(transform.Position(), Vec3(2 * m_reach * Largest(transform.WorldScale())));
}

// Made when first drawn, and again when a slot was given another sprite.
const SpriteSheet& SkeletonRenderer::Sheet() {
    if (!m_sheet || !std::ranges::equal(slots, m_sheet->Sprites(), {}, &SkeletonSlot::sprite)) {
        std::vector<Resource<Sprite>> sprites;
        // Empty slots are passed on as well, since Draw asks for shapes by slot number.
        for (const SkeletonSlot& slot : slots) sprites.push_back(slot.sprite);
        m_sheet = SpriteSheet::Of(sprites);
    }
    return *m_sheet;
}

void SkeletonRenderer::Draw(Batch& batch, const Camera*) {
    const SpriteSheet& sheet = Sheet();
    const Paint paint = PaintWith(&sheet.Picture());
    // Slots beyond the bones found at creation are left out.
    for (std::size_t i = 0; i < std::min(slots.size(), m_bones.size()); ++i) {
        const SkeletonSlot& slot = slots[i];
        const Transform* bone = m_bones[i].Get();
        const Color tint = color * slot.color * slot.paper * Color(slot.shade, slot.shade, slot.shade);
        if (!slot.sprite || !bone || !bone->GetObject().IsActive() || tint.a <= 0) continue;
        batch.SetTransform(slot.liesOnGround ? FlatUnder(*bone, GetTransform()) : bone->Matrix());
        const SpriteShape& shape = sheet.Shape(i);
        batch.AddTriangles(paint, shape.vertices, shape.indices, tint);
    }
}

}  // namespace Stage
