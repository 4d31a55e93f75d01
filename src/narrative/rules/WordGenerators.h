#pragma once

#include <string>

#include "engine/core/Attachment.h"

namespace RezazidEruraz::Engine {

// Makes the gibberish that stands for a word. The settings name one of the registered subclasses.
class ICodedWordsGenerator : public Stage::Attachment {
public:
    virtual std::string Generate(std::string_view word) = 0;
};

namespace Generators {

// Two to four syllables at random, whatever the word; now and then a hyphen comes before the last.
class AlienWordsGenerator final : public ICodedWordsGenerator {
public:
    std::string Generate(std::string_view word) override;
};

}  // namespace Generators
}  // namespace RezazidEruraz::Engine
