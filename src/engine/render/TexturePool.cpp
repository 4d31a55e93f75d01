/*
 * Lends render textures by size, reusing one when the pool holds its only reference.
 */
#include "engine/render/TexturePool.h"

namespace Stage {

std::shared_ptr<RenderTexture> TexturePool::Take(glm::ivec2 size) {
    for (Entry& entry : m_entries) {
        if (entry.texture.use_count() > 1 || entry.texture->Size() != size) continue;
        entry.taken = true;
        return entry.texture;
    }
    return m_entries.emplace_back(Entry{std::make_shared<RenderTexture>(size)}).texture;
}

void TexturePool::DropIdle() {
    // New entries start as taken, so each survives at least one call.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.taken; });
    for (Entry& entry : m_entries) entry.taken = false;
}

}  // namespace Stage
