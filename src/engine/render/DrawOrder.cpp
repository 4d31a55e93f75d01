/*
 * Picks the renderers a camera sees, or the overlays, and sorts them by one number made of layer,
 * order and depth. Entries are gathered in m_ungrouped or in their nearest group, and Flatten then
 * writes them to m_sorted and empties the gathering lists for the next request. Both requests
 * return a view of m_sorted, so each overwrites the other's result.
 */
#include "engine/render/DrawOrder.h"

#include <bit>

#include "engine/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/ViewVolume.h"

namespace Stage {
namespace {

// Depth is measured along the ground, so that lifting a thing does not bring it in front of what it stood behind.
Vec3 DepthAxis(const Camera& camera) {
    constexpr float straightDown = 0.01f;
    const Vec3 forward = camera.GetTransform().Forward();
    const Vec3 level(forward.x, 0, forward.z);
    return Length(level) > straightDown ? level : forward;
}

// These two give unsigned numbers that sort as their arguments do.
std::uint64_t SortableBits(int value) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Moves the 16-bit range up to start at zero: -32768 becomes 0 and 0 becomes 32768. Values
    // beyond the range are clamped and so tie.
    return Clamp(value, Limits::min(), Limits::max()) - Limits::min();
}

std::uint64_t SortableBits(float value) {
    constexpr std::uint32_t sign = 1u << 31;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Negative floats grow in bits as they fall in value, so they are inverted; the rest get the
    // top bit to stand above them. Thus -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives
    // 0xBF800000.
    return value < 0 ? ~bits : bits | sign;
}

}  // namespace

void DrawOrder::Add(Renderer& renderer) {
    // The serial is given once and outlasts removal, so a renderer added again keeps its place
    // among ties.
    if (renderer.m_serial == 0) renderer.m_serial = ++m_lastSerial;
    renderer.m_placeInList = m_renderers.size();
    m_renderers.push_back(&renderer);
}

void DrawOrder::Remove(Renderer& renderer) {
    const std::uint32_t place = renderer.m_placeInList;
    // The stored place may be out of date, so a renderer that is not in the list is ignored.
    if (place >= m_renderers.size() || m_renderers[place] != &renderer) return;
    // The last renderer fills the gap. The order of this list does not matter, as sorting settles
    // ties by serial.
    m_renderers[place] = m_renderers.back();
    m_renderers[place]->m_placeInList = place;
    m_renderers.pop_back();
}

void DrawOrder::Add(const SortingGroup& group) {
    m_groups[&group.GetTransform()].component = &group;
}

void DrawOrder::Remove(const SortingGroup& group) {
    m_groups.erase(&group.GetTransform());
}

std::span<Renderer* const> DrawOrder::SeenBy(const Camera& camera) {
    const ViewVolume view(camera.ViewProjection());
    // KeyOf reads this axis, so it must be set before any key is made.
    m_depthAxis = DepthAxis(camera);
    for (Renderer* renderer : m_renderers) {
        if (renderer->IsOverlay() || !camera.cullingMask.Contains(renderer->GetObject().GetLayer())) continue;
        Contain(*renderer, [&] {
            if (!view.Touches(renderer->WorldBounds())) return;
            const Transform& transform = renderer->GetTransform();
            const std::uint64_t key = KeyOf(renderer->sortingLayer, renderer->sortingOrder, transform.Position());
            Place({key, renderer->m_serial, renderer, nullptr}, &transform);
        });
    }
    m_sorted.clear();
    Flatten(m_ungrouped);
    return m_sorted;
}

std::span<Renderer* const> DrawOrder::Overlays() {
    for (Renderer* renderer : m_renderers) {
        if (!renderer->IsOverlay()) continue;
        // Overlays share the origin as position, so depth never decides between them.
        const std::uint64_t key = KeyOf(renderer->sortingLayer, renderer->sortingOrder, {});
        m_ungrouped.push_back({key, renderer->m_serial, renderer, nullptr});
    }
    m_sorted.clear();
    Flatten(m_ungrouped);
    return m_sorted;
}

// Puts the entry into the nearest group at or above `from`. A group is placed in turn when it gets its first member.
void DrawOrder::Place(const Entry& entry, const Transform* from) {
    for (; from && !m_groups.empty(); from = from->Parent().Get()) {
        const auto found = m_groups.find(from);
        if (found == m_groups.end()) continue;
        Group& group = found->second;
        // No members means not yet placed for this request, which holds because Flatten empties
        // each group it visits.
        if (group.members.empty()) {
            const auto key = KeyOf(group.component->sortingLayer, group.component->sortingOrder, from->Position());
            // Starts from the parent, or the group would find itself again. It borrows the first
            // member's serial for ties.
            Place({key, entry.serial, nullptr, &group}, from->Parent().Get());
        }
        return group.members.push_back(entry);
    }
    m_ungrouped.push_back(entry);
}

std::uint64_t DrawOrder::KeyOf(int layer, int order, const Vec3& position) const {
    // Layer takes the top 16 bits, order the next 16 and depth the low 32. Depth is negated to put
    // far things first: at distances 10 and 2, -10 sorts before -2.
    return SortableBits(layer) << 48 | SortableBits(order) << 32 | SortableBits(-Dot(position, m_depthAxis));
}

void DrawOrder::Flatten(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.serial < b.serial; });
    for (const Entry& entry : entries) {
        // A group's members come out together at the group's own place, so nothing from outside is
        // drawn between them.
        entry.group ? Flatten(entry.group->members) : m_sorted.push_back(entry.renderer);
    }
    entries.clear();
}

}  // namespace Stage
