#pragma once

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Event.h"

namespace Stage {
template <class T>
class Type;
}

namespace Helper::UI {

// The current language, as the toolkit's text widgets need it. The layer that knows the languages derives a class from
// this and lists it among its types; nothing else has to be set up.
class LanguageSource : public Stage::Entity {
public:
    static void Describe(Stage::Type<LanguageSource>&) {}

    // The run's one instance of the class that was listed last. Throws when there is none.
    static LanguageSource& Current();

    virtual std::string TextAt(int index) = 0;
    // Raised with the new language's index, after its texts were loaded and `MultilangText::ChangeLanguage` was called.
    virtual Stage::Event<int>& Changed() = 0;
};

}  // namespace Helper::UI
