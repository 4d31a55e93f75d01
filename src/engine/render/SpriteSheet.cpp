/*
 * Packs the pictures of a list of sprites into one texture, and keeps each sprite's shape with its
 * uvs moved to match. Of() first looks for a living sheet of the same list; it remembers sheets
 * weakly, so a sheet goes with its last holder. The constructor gathers the distinct sprites,
 * arranges them, pastes their pixels and then maps the shapes.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/core/RunState.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Stage {
namespace {

constexpr int usualWidth = 512;
// Clear pixels round each picture, so that neighbours do not bleed into it when it is drawn small.
constexpr int margin = 4;

RunState<std::vector<std::weak_ptr<const SpriteSheet>>> sheetsInUse;

struct Piece {
    const Sprite* sprite;
    glm::ivec2 size;
    glm::ivec2 corner;
};

std::vector<Piece> DistinctPieces(const std::vector<Resource<Sprite>>& sprites) {
    std::vector<Piece> pieces;
    for (const Resource<Sprite>& sprite : sprites) {
        if (!sprite || std::ranges::count(pieces, sprite.get(), &Piece::sprite) > 0) continue;
        pieces.push_back({sprite.get(), sprite->Picture()->Size(), {}});
    }
    return pieces;
}

// In rows, the tallest first. Answers the size that they take.
glm::ivec2 Arrange(std::vector<Piece>& pieces) {
    // With the tallest first, the piece that opens a row sets its height, and little space is lost
    // below the others.
    std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.size.y; });
    glm::ivec2 next(0), extent(1);
    for (Piece& piece : pieces) {
        const glm::ivec2 cell = piece.size + 2 * margin;
        // Two pictures 300 wide take cells of 308, and 616 is over 512, so the second starts a
        // row. A picture too wide for any row still gets one to itself and widens the sheet.
        if (next.x > 0 && next.x + cell.x > usualWidth) next = {0, extent.y};
        piece.corner = next + margin;
        extent = glm::max(extent, next + cell);
        next.x += cell.x;
    }
    return extent;
}

void Paste(const Piece& piece, Image& sheet) {
    const Image& picture = piece.sprite->Picture()->Pixels();
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) sheet.Set(piece.corner.x + x, piece.corner.y + y, picture.At(x, y));
    }
}

}  // namespace

Resource<const SpriteSheet> SpriteSheet::Of(const std::vector<Resource<Sprite>>& sprites) {
    // Dropping expired entries first lets the loop below use each lock() without a null test.
    std::erase_if(*sheetsInUse, [](const auto& sheet) { return sheet.expired(); });
    for (const auto& known : *sheetsInUse) {
        if (Resource<const SpriteSheet> sheet = known.lock(); sheet->Sprites() == sprites) return sheet;
    }
    const auto sheet = std::make_shared<const SpriteSheet>(sprites);
    sheetsInUse->push_back(sheet);
    return sheet;
}

SpriteSheet::SpriteSheet(std::vector<Resource<Sprite>> sprites) : m_sprites(std::move(sprites)) {
    std::vector<Piece> pieces = DistinctPieces(m_sprites);
    const glm::ivec2 size = Arrange(pieces);
    Image image(size.x, size.y);
    for (const Piece& piece : pieces) Paste(piece, image);
    m_picture = std::make_shared<Texture>(std::move(image));

    for (const Resource<Sprite>& sprite : m_sprites) {
        SpriteShape& shape = m_shapes.emplace_back();
        // An empty entry keeps its empty shape, so that places in m_shapes match those in the
        // list.
        if (!sprite) continue;
        const Piece& piece = *std::ranges::find(pieces, sprite.get(), &Piece::sprite);
        shape = sprite->Shape();
        // In a sheet 216 wide, a picture 100 wide at corner 4 has its u of 0.5 moved to (4 + 50) /
        // 216 = 0.25.
        for (Vertex& vertex : shape.vertices)
            vertex.uv = (Vec2(piece.corner) + vertex.uv * Vec2(piece.size)) / Vec2(size);
    }
}

}  // namespace Stage
