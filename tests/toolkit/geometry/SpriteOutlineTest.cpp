/*
 * Traces small drawn sprites into outlines and meshes, and compares the results with areas worked
 * out by hand. Draw and SpriteOf turn rows of text into a sprite, and Area adds up the triangles
 * of a mesh. Marching squares and ear clipping are run on the same sprite, so they must agree with
 * each other as well as with the table.
 */
#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "toolkit/geometry/EarClipping.h"

namespace Helper::Geometry {
namespace {

using Stage::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Rows from the top; '#' is opaque.
Stage::Image Draw(const std::vector<std::string>& rows) {
    Stage::Image image(rows[0].size(), rows.size());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Image rows count from the bottom, so the row index is flipped. The rows must be
            // equally long, because the width comes from the first.
            if (rows[image.Height() - 1 - y][x] == '#') image.Set(x, y, {255, 255, 255, 1});
        }
    }
    return image;
}

Stage::Sprite SpriteOf(const std::vector<std::string>& rows) {
    return Stage::Sprite(std::make_shared<Stage::Texture>(Draw(rows)), {}, 1);
}

float Area(const Stage::Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices.at(mesh.triangles[i + k]); };
        // The y of the cross product is positive for a triangle that faces up. One facing down
        // would be subtracted and leave the sum short.
        area += Stage::Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    return area;
}

TEST(SpriteOutlineTest, OneSampleIsADiamondTracedAnticlockwise) {
    // The single sample takes in the '#' at the bottom left and becomes a diamond, reaching half
    // of the spacing of 2 to each side.
    const auto shapes = EarClipping::GenerateShapesFromSprite(SpriteOf({"..", "#."}), 2);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_THAT(shapes[0].points, ElementsAre(Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1)));
}

TEST(SpriteOutlineTest, EveryRouteCoversTheSameGroundFacingUp) {
    const struct {
        std::vector<std::string> rows;
        std::vector<std::size_t> pointsOfShapes;
        float area;
    } cases[] = {
        {{"..", ".."}, {}, 0},
        {{"####", "####", "####"}, {8}, 11.5f},
        {{"#####", "#####", "##.##", "#####"}, {8, 4}, 19},
        {{"##..", "##..", "####", "####"}, {12}, 11.5f},
        {{"#.", ".#"}, {4}, 1.5f},
        {{".#", "#."}, {4}, 1.5f},
        {{"#..#"}, {4, 4}, 1},
    };
    for (const auto& [rows, pointsOfShapes, area] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        const Stage::Sprite sprite = SpriteOf(rows);
        const auto shapes = EarClipping::GenerateShapesFromSprite(sprite, 1);
        std::vector<std::size_t> points;
        for (const auto& shape : shapes) points.push_back(shape.points.size());
        EXPECT_EQ(points, pointsOfShapes);
        EXPECT_FLOAT_EQ(Area(*MarchingSquares::GenerateMeshFromSprite(sprite, 1)), area);
        EXPECT_FLOAT_EQ(Area(*EarClipping::GenerateMeshFromSprite(sprite, 1)), area);
        // A single shape cannot describe a hole or a second island, so this route is compared just
        // where there is one outline.
        if (shapes.size() != 1) continue;
        EXPECT_FLOAT_EQ(Area(*EarClipping::GenerateMeshFromShape(shapes[0])), area);
    }
}

TEST(SpriteOutlineTest, SquaresShareVerticesEachTimeAGridIsFilled) {
    SquareGrid grid = MarchingSquares::GenerateGridFromSprite(SpriteOf({"#"}), 1);
    // The diamond has its centre and four tips; its four triangles would need 12 vertices if none
    // were shared. The second call must count afresh on the same grid.
    EXPECT_EQ(MarchingSquares::GenerateMesh(grid)->vertices.size(), 5u);
    EXPECT_EQ(MarchingSquares::GenerateMesh(grid)->vertices.size(), 5u);
}

TEST(SpriteOutlineTest, BadTracesAndResolutionsAreErrors) {
    EXPECT_THROW(EarClipping::GenerateMeshFromSprite(SpriteOf({"#"}), 0), std::invalid_argument);

    Grid<bool> values(3, 3);
    // The sample lies on the grid's border with no empty margin beside it, so its outline runs off
    // the edge.
    values[{0, 1}] = true;
    SquareGrid grid(values, 1);
    const auto trace = [&] { EarClipping::GeneratePolygonFromSquareGrid(grid, {0, 0}); };
    EXPECT_THAT(trace, ThrowsMessage<std::runtime_error>(HasSubstr("leaves the grid")));
    // The lambda holds the grid by reference, so the same trace now meets this altered square.
    grid.squares[{0, 1}].configuration = Square::full;
    EXPECT_THAT(trace, ThrowsMessage<std::runtime_error>(HasSubstr("does not close")));
}

}  // namespace
}  // namespace Helper::Geometry
