#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/geometry/BezierSpline.h"
#include "toolkit/geometry/TracedMesh.h"
#include "toolkit/input/KeyCallMethod.h"
#include "toolkit/utilities/MotionlessDestroy.h"
#include "toolkit/utilities/ObjectsPooler.h"
#include "toolkit/utilities/Placement.h"
#include "toolkit/utilities/Social.h"

namespace Wendrake::ToolkitLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Helper::Utilities::ObjectsPooler, MotionlessDestroy>();
    types.Add<FollowObject, InstantiateObject, SetParentOnAwake, KeyCallMethod, TracedMesh>();
    types.Add<Helper::Social::Social>();
    types.Add<Helper::Bezier::BezierSpline>();
}

}  // namespace Wendrake::ToolkitLayer
