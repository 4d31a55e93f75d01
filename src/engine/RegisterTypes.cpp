/*
 * Adds the engine's component types and the ready-made actions of its state machines to a registry
 * that the caller owns, grouped by subject.
 */
#include "engine/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/PaperFlip.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RealTime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/machines/FlowActions.h"
#include "engine/machines/StateMachine.h"
#include "engine/machines/VariableActions.h"
#include "engine/motion/Bird.h"
#include "engine/motion/NamedPath.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPlate.h"
#include "engine/ui/UiImage.h"

namespace Stage {

// Nothing is kept here, so the caller can pass the same registry on to further layers, as
// GameTypes does. A new type needs both its header above and its name in one of these calls.
void RegisterTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody>();
    // NavArea has no header of its own among the includes and arrives through one of them. The
    // same goes for RectTransform, RectMask and ContentSizeFitter, so an include that seems to
    // serve one type may serve several.
    types.Add<NavSurface, NavArea, NavObstacle, NavAgent>();
    types.Add<NamedPath, Bird>();
    types.Add<RealTime>();
    // Actions are added through the same call as components. Their namespace must be written out,
    // since the names inside it are general ones such as Wait and Call.
    types.Add<StateMachine, Actions::Wait, Actions::SendEvent, Actions::ActivateObject, Actions::Call>();
    types.Add<Actions::StopTime, Actions::SetPreference, Actions::SetActiveScene, Actions::Ask>();
    types.Add<Actions::SetVariable, Actions::AddToVariable, Actions::CompareVariable>();
    types.Add<Camera, SortingGroup, SpriteRenderer, MeshRenderer, LineRenderer, ParticleSystem>();
    types.Add<PostProcessStack, PostProcessVolume>();
    types.Add<AudioSource, AudioListener>();
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, UiImage, RectMask, Mask>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, LayoutElement, ContentSizeFitter>();
    types.Add<Text, TextPlate>();
    types.Add<Button, Slider, Dropdown, InputField, ScrollView, EventTrigger>();
    // The shared base Animated is not listed: its Animate is pure virtual, so no object can be
    // made of it alone.
    types.Add<Animator, ClipPlayer, PaperFlip, SkeletonRenderer>();
    types.Add<InfiniteScroll>();
}

}  // namespace Stage
