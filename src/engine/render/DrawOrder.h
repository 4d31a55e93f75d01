#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/maths/Maths.h"

namespace Stage {

class Camera;
class Renderer;
class SortingGroup;
class Transform;

// Knows the enabled renderers, and works out which of them are drawn and in what order.
class DrawOrder : public Service<DrawOrder> {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(const SortingGroup& group);
    void Remove(const SortingGroup& group);

    // Both are back to front, and good until either is asked again.
    std::span<Renderer* const> SeenBy(const Camera& camera);
    std::span<Renderer* const> Overlays();

private:
    struct Group;

    // A renderer, or else a group.
    struct Entry {
        std::uint64_t key;
        std::uint32_t serial;
        Renderer* renderer;
        Group* group;
    };

    struct Group {
        const SortingGroup* component;
        std::vector<Entry> members;
    };

    void Place(const Entry& entry, const Transform* from);
    std::uint64_t KeyOf(int layer, int order, const Vec3& position) const;
    void Flatten(std::vector<Entry>& entries);

    std::vector<Renderer*> m_renderers;
    std::unordered_map<const Transform*, Group> m_groups;
    std::uint32_t m_lastSerial = 0;

    Vec3 m_depthAxis;
    std::vector<Entry> m_ungrouped;
    std::vector<Renderer*> m_sorted;
};

}  // namespace Stage
