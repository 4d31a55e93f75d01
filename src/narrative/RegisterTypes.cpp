/*
 * Hands the narrative layer's component and data classes to the engine's type registry from a
 * single function. The caller owns the registry, and each call adds a group of related classes,
 * named as template arguments. No object is created and no story is started here.
 */
#include "narrative/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "narrative/driver/AuthoringAids.h"
#include "narrative/driver/FictionEvents.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/driver/FictionGlobalObjectsData.h"
#include "narrative/driver/FictionStory.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/files/NarrativeLanguages.h"
#include "narrative/presentation/FictionAnimatorsManager.h"
#include "narrative/presentation/FictionButton.h"
#include "narrative/presentation/FictionButtonsManager.h"
#include "narrative/presentation/FictionCharacter.h"
#include "narrative/presentation/FictionDelayer.h"
#include "narrative/presentation/FictionEmotions.h"
#include "narrative/presentation/SpeechBubble.h"
#include "narrative/presentation/TextBackdrops.h"
#include "narrative/presentation/TextDisplayer.h"
#include "narrative/presentation/TextEvents.h"
#include "narrative/rules/CodedWords.h"
#include "narrative/rules/MatchResolvers.h"

namespace Wendrake::NarrativeLayer {

using namespace RezazidEruraz::Engine;

// The using directive above lets the classes of the narrative engine be named without their
// namespace, while FictionTest and FictionGlobalObjectsData are found in the global one.
void RegisterTypes(Stage::TypeRegistry& types) {
    types.Add<EngineSettings, CodedWords, Generators::AlienWordsGenerator>();
    types.Add<NarrativeLanguages>();
    types.Add<MatchResolvers::CodedWordResolver, MatchResolvers::CounterResolver>();
    // FictionGlobalObjects derives from FictionStateObject, yet only the derived class is listed;
    // the base serves as a shared parent and has no entry of its own.
    types.Add<StoryManager, FictionGlobalObjects, FictionEvents, FictionEventListener>();
    types.Add<FictionStory, FictionGlobalObjectsData>();
    types.Add<RezazidErurazDebug, FictionTest>();
    types.Add<CharactersFictionDelayer, ForceContinueButton, FictionAnimator, FictionCharacter>();
    types.Add<FictionAnimatorsManager, FictionEmotions, FictionButton, FictionButtonsManager, FictionSeparator>();
    types.Add<SpeechBubble, TextDisplayer, SpeedTextEvent, WaitTextEvent, SetTextShadow, Subline>();
}

}  // namespace Wendrake::NarrativeLayer
