/*
 * Adds the toolkit's types to the registry that it is given, a few related ones to a call. The
 * types are template arguments, so a misspelt or undeclared one stops the build and does not go
 * unnoticed until the game runs.
 */
#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/animation/Fades.h"
#include "toolkit/animation/Motions.h"
#include "toolkit/geometry/BezierSpline.h"
#include "toolkit/input/AxisAsEvent.h"
#include "toolkit/input/EscapeButton.h"
#include "toolkit/input/KeyCallMethod.h"
#include "toolkit/ui/ButtonFeedback.h"
#include "toolkit/ui/ClickableText.h"
#include "toolkit/ui/ControllerMappedElement.h"
#include "toolkit/ui/EditableText.h"
#include "toolkit/ui/FormItems.h"
#include "toolkit/ui/GameSettingsManager.h"
#include "toolkit/ui/InputValidation.h"
#include "toolkit/ui/List.h"
#include "toolkit/ui/ListItem.h"
#include "toolkit/ui/MenuActions.h"
#include "toolkit/ui/MenuAids.h"
#include "toolkit/ui/MultilangText.h"
#include "toolkit/ui/NonDrawingGraphic.h"
#include "toolkit/ui/PanelsManager.h"
#include "toolkit/ui/Popup.h"
#include "toolkit/ui/Reorderable.h"
#include "toolkit/ui/TabsManager.h"
#include "toolkit/utilities/ActivateOnlyOnPlatforms.h"
#include "toolkit/utilities/ApplicationManager.h"
#include "toolkit/utilities/MotionlessDestroy.h"
#include "toolkit/utilities/ObjectsPooler.h"
#include "toolkit/utilities/OnOffEvent.h"
#include "toolkit/utilities/Placement.h"
#include "toolkit/utilities/PlaneFader.h"
#include "toolkit/utilities/Social.h"
#include "toolkit/utilities/UIDebug.h"

namespace Wendrake::ToolkitLayer {

// A new toolkit type needs its header above and a place in one of these calls. Each type is listed
// once.
void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<Helper::Utilities::ObjectsPooler, MotionlessDestroy>();
    // Names without Helper are looked up from this namespace outwards, through Wendrake to the
    // global one.
    types.Add<FollowObject, InstantiateObject, SetParentOnAwake, KeyCallMethod>();
    types.Add<Helper::Social::Social>();
    types.Add<Helper::Utilities::PlaneFader, Helper::Utilities::ApplicationManager>();
    types.Add<Helper::Bezier::BezierSpline>();
    // Only concrete tweens are listed. AnimationBase cannot be created, as its UpdateAnimation is
    // pure virtual, and LevelFade, which the fades share, is left out too; its description takes
    // in that of AnimationBase through Base.
    types.Add<Helper::Animation::CanvasFade, Helper::Animation::Fade, Helper::Animation::MaterialFade>();
    types.Add<Helper::Animation::SpriteRendererFade, Helper::Animation::VolumeFade, Helper::Animation::Scale>();
    types.Add<Helper::Animation::CircleMotionUI, Helper::Animation::MoveToUI>();
    types.Add<Helper::Animation::EnterFromRightUI, Helper::Animation::ExitToRightUI>();
    // UIDebug is what the developers' menu switches on and off with its object.
    types.Add<Helper::UI::MultilangText, Helper::UI::EditableText, UIDebug>();
    types.Add<Helper::UI::ClickableText, Helper::UI::UIParticlesManager>();
    types.Add<Helper::Input::AxisAsEvent, ActivateOnlyOnPlatforms>();
    // Namespaces do not follow the folders here: Popup's header lies under ui and EscapeButton's
    // under input, though both types belong to Utilities.
    types.Add<Helper::Utilities::Popup, Helper::Utilities::EscapeButton, Helper::Utilities::OnOffEvent>();
    types.Add<Helper::UI::ActivatePanelAction, Helper::UI::ConfirmationPopupAction, Helper::UI::DeleteFileAction>();
    types.Add<Helper::UI::LoadSceneAction, Helper::UI::QuitApplicationAction, Helper::UI::ReloadCurrentSceneAction>();
    types.Add<Helper::UI::PanelsManager, Helper::UI::PanelItem, Helper::UI::TabsManager, Helper::UI::Tab>();
    types.Add<Helper::UI::GameSettingsManager, Helper::UI::DropDownSetting, Helper::UI::VolumeSetting>();
    types.Add<Helper::UI::List, Helper::UI::NamedListItem, Helper::UI::ActivationListModule>();
    types.Add<Helper::UI::MultipleChoice, Helper::UI::TextField, Helper::UI::ConfirmValueButton>();
    types.Add<Helper::UI::Reorderable, Helper::UI::ReorderablesManager, Helper::UI::ConditionalItem>();
    types.Add<Helper::UI::InputValidation, Helper::UI::InputValidationButton>();
    types.Add<Helper::UI::ScalableButton, Helper::UI::TextColorTransitionButton, Helper::UI::NonDrawingGraphic>();
    types.Add<Helper::UI::ScrollRectUtilities, Helper::UI::SelectFirstAvailableElementOnEnable>();
    types.Add<Helper::UI::ControllerMappedElement>();
}

}  // namespace Wendrake::ToolkitLayer
