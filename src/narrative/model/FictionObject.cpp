/*
 * Implements what a story object does beyond holding its data: passing the story on to its
 * effects, marking itself used and testing its tags.
 */
#include "narrative/model/FictionObject.h"

#include <algorithm>

#include "narrative/model/Effect.h"

namespace RezazidEruraz::Engine {

FictionObject::~FictionObject() = default;

void FictionObject::Initialize(IStory& story, int language) {
    for (const auto& effect : m_effects) effect->Initialize(story, language);
}

void FictionObject::Select() {
    if (m_onlyOnce) m_used = true;
}

bool FictionObject::IsTaged(int tag) const {
    return std::ranges::any_of(m_hashedTags, [tag](const Tag& own) { return own.hash == tag && !own.inverse; });
}

bool IsSystemObject(const IFictionObject& object) {
    // An exact comparison, because `Punchline` also derives from `Node`.
    return typeid(object) == typeid(Node);
}

}  // namespace RezazidEruraz::Engine
