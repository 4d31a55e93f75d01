#pragma once

#include <string>
#include <vector>

#include "engine/core/Entity.h"

namespace Stage {
template <class T>
class Type;
}

namespace Wendrake {

// The languages that the game is written in. The layer that knows them derives a class from this and lists it among
// its types (see `Stage::ImplementationOf`).
class LanguageList : public Stage::Entity {
public:
    static void Describe(Stage::Type<LanguageList>&) {}

    // A name's position is its language's index.
    virtual std::vector<std::string> Languages() const = 0;
};

}  // namespace Wendrake
