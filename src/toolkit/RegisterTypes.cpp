#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/animation/Fades.h"
#include "toolkit/animation/Motions.h"
#include "toolkit/geometry/BezierSpline.h"
#include "toolkit/geometry/TracedMesh.h"
#include "toolkit/input/KeyCallMethod.h"
#include "toolkit/ui/ClickableText.h"
#include "toolkit/ui/EditableText.h"
#include "toolkit/ui/MultilangText.h"
#include "toolkit/utilities/ApplicationManager.h"
#include "toolkit/utilities/MotionlessDestroy.h"
#include "toolkit/utilities/ObjectsPooler.h"
#include "toolkit/utilities/Placement.h"
#include "toolkit/utilities/PlaneFader.h"
#include "toolkit/utilities/Social.h"
#include "toolkit/utilities/UIDebug.h"

namespace Wendrake::ToolkitLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Helper::Utilities::ObjectsPooler, MotionlessDestroy>();
    types.Add<FollowObject, InstantiateObject, SetParentOnAwake, KeyCallMethod, TracedMesh>();
    types.Add<Helper::Social::Social>();
    types.Add<Helper::Utilities::PlaneFader, Helper::Utilities::ApplicationManager>();
    types.Add<Helper::Bezier::BezierSpline>();
    types.Add<Helper::Animation::CanvasFade, Helper::Animation::Fade, Helper::Animation::MaterialFade>();
    types.Add<Helper::Animation::SpriteRendererFade, Helper::Animation::VolumeFade, Helper::Animation::Scale>();
    types.Add<Helper::Animation::CircleMotionUI, Helper::Animation::MoveToUI>();
    types.Add<Helper::Animation::EnterFromRightUI, Helper::Animation::ExitToRightUI>();
    types.Add<Helper::UI::MultilangText, Helper::UI::EditableText, UIDebug>();
    types.Add<Helper::UI::ClickableText, Helper::UI::UIParticlesManager>();
}

}  // namespace Wendrake::ToolkitLayer
