/*
 * Asks the engine for the language source at each call and keeps nothing here.
 */
#include "toolkit/ui/LanguageSource.h"

#include "engine/core/Implementation.h"

namespace Helper::UI {

LanguageSource& LanguageSource::Current() {
    return Stage::ImplementationOf<LanguageSource>();
}

}  // namespace Helper::UI
