#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace Stage {

// Render textures that are used for a moment, frame after frame.
class TexturePool {
public:
    // One that nothing else holds.
    std::shared_ptr<RenderTexture> Take(glm::ivec2 size);

    // Frees those that were not taken since this was last called.
    void DropIdle();

    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        bool taken = true;
    };

    std::vector<Entry> m_entries;
};

}  // namespace Stage
