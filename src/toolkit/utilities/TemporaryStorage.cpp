/*
 * Holds the one shared store, which is set up on the first call.
 */
#include "toolkit/utilities/TemporaryStorage.h"

#include "engine/core/RunState.h"

namespace Helper::Utilities {

TemporaryStorage& TemporaryStorage::instance() {
    static Stage::RunState<TemporaryStorage> storage;
    return *storage;
}

}  // namespace Helper::Utilities
