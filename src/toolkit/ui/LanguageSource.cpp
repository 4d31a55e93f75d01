#include "toolkit/ui/LanguageSource.h"

#include <stdexcept>

#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Helper::UI {
namespace {

Stage::RunState<std::unique_ptr<Stage::Entity>> current;

}  // namespace

LanguageSource& LanguageSource::Current() {
    if (!*current) {
        const Stage::TypeRegistry& types = Stage::Runtime::Current().Types();
        const auto names = types.Names(&Stage::CastTo<LanguageSource>);
        if (names.empty()) throw std::logic_error("No registered type gives the language's texts");
        *current = types.Make(names.back(), &Stage::CastTo<LanguageSource>);
    }
    return static_cast<LanguageSource&>(**current);
}

}  // namespace Helper::UI
