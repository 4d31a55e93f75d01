#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Vectors.h"

// How things look in flight.
namespace Wendrake {

// Scales its object by its height, as if it came nearer or drew away.
class BirdScaler : public Stage::Component {
public:
    static void Describe(Stage::Type<BirdScaler>& type);

    Stage::Curve curve;  // the factor, by height in the world

private:
    void OnCreate() override;
    void OnFrame() override;

    Stage::Vec3 m_initialSize{1};
};

// Turns its object about its forward axis, so that its -x points along the way that it has lately come.
class VoyagePaperInclinator : public Stage::Component {
public:
    static void Describe(Stage::Type<VoyagePaperInclinator>& type);

    void OnDrawAids(Stage::Aids& aids) override;

    int history = 5;     // how many of its last places count
    Stage::Vec3 normal;  // its up
    float rotation = 0;  // degrees from upright, 0 to -180

private:
    void OnFrame() override;

    void Remember(const Stage::Vec3& position);

    std::vector<Stage::Vec3> m_previousPos;
};

}  // namespace Wendrake
