#pragma once

#include <memory>
#include <vector>

#include "engine/maths/Maths.h"

namespace Stage {
struct Mesh;
}

namespace Corvel::Geometry {

// A closed outline in the X-Z plane.
struct Shape {
    std::vector<Stage::Vec3> points;
};

// Makes one flat mesh of several outlines. One that lies inside an odd number of others is a hole. Outlines that cross
// themselves are left out, and so is the earlier of two holes that cross.
class CompositeShape {
public:
    explicit CompositeShape(std::vector<Shape> shapes) : m_shapes(std::move(shapes)) {}

    // Fills `vertices` and `triangles`.
    void Process();
    std::shared_ptr<Stage::Mesh> GetMesh();

    std::vector<Stage::Vec3> vertices;
    std::vector<int> triangles;
    float height = 0;

private:
    std::vector<Shape> m_shapes;
};

}  // namespace Corvel::Geometry
