/*
 * Words the error for a reference that cannot be followed, and turns caught exceptions into log
 * entries.
 */
#include "engine/core/Errors.h"

#include "engine/core/Log.h"

namespace Stage {

void MissingReference::Throw(std::string_view typeName, bool wasDestroyed) {
    throw MissingReference(wasDestroyed ? fmt::format("A reference to a destroyed {} was followed", typeName)
                                        : fmt::format("An empty {} reference was followed", typeName));
}

void LogCurrentException(const Entity* context) {
    try {
        // Rethrows to learn the type, so this must run while an exception is being handled;
        // elsewhere it ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what(), context);
    } catch (...) {
        Log::Write(Log::Level::Error, "Unknown exception", context);
    }
}

}  // namespace Stage
