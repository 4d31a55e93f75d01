#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/geometry/BezierSpline.h"
#include "toolkit/utilities/Social.h"

namespace Wendrake::ToolkitLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Helper::Social::Social>();
    types.Add<Helper::Bezier::BezierSpline>();
}

}  // namespace Wendrake::ToolkitLayer
