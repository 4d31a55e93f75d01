#include "scripting/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "scripting/actions/ControlActions.h"
#include "scripting/actions/FloatActions.h"
#include "scripting/actions/LookupActions.h"
#include "scripting/actions/SpaceActions.h"
#include "scripting/actions/TransformStoreActions.h"

namespace Wendrake::ScriptingLayer {

void RegisterTypes(Stage::TypeRegistry& types) {
    using namespace Loomwork::Actions;
    using namespace Tamberlo::Loomwork::Actions;
    types.Add<DoNothing, EnableCollider, SetAnimatorTime, CheckDefineSymbol>();
    types.Add<FloatGetMinOrMax, FloatMove, FloatLerp, FloatRemap, FloatRound>();
    types.Add<GetComponentInChildren, GetComponentsInChildren, FindObjectOfType, FSMVariableIsNull, GameObjectList>();
    types.Add<CompareMultipleDistances, GetDistanceVector, IsLookingAt, IsInCamera, MoveTo, RandomVector3Area,
              Vector3Changed>();
    types.Add<PlayerPrefStoreTransform, PlayerPrefRestoreTransform>();
}

}  // namespace Wendrake::ScriptingLayer
