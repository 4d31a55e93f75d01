#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "narrative/files/EngineSettings.h"
#include "narrative/model/IFictionObject.h"
#include "tools/stories/ScriptTerms.h"

namespace Wendrake::Tools {

// Stored files, by their paths in the content folder.
using CookedFiles = std::map<std::string, std::string>;

// The readable form of the narrative settings and of the coded words, which every story is cooked against.
// A mistake in any source throws a `ContentError`.
class NarrativeSources {
public:
    // `words` is a null node when there are none; `stories` are the names that a story may load.
    NarrativeSources(const Stage::Node& settings, Stage::Node words, std::vector<std::string> stories);

    std::string CookSettings() const;
    std::string CookWords() const;
    // The info file and one file for each language. `name` is such as "harbour/night".
    // A narration gives those of one story for each of its passages, such as "harbour/night/Arrival".
    CookedFiles CookStory(std::string_view name, const Stage::Node& source) const;

private:
    using Compiler = std::function<RezazidEruraz::Engine::FictionObjects(ScriptTerms&)>;

    template <class T>
    void Set(RezazidEruraz::Engine::Setting<T> setting, std::type_identity_t<T> value) {
        m_fields.insert_or_assign(setting.key, std::move(value));
    }

    void ReadEncoding(const Stage::Node& encoding);
    void ReadLanguages(const Stage::Node& languages);
    void ReadWordStyle(const Stage::Node& style);
    CookedFiles CookNarration(std::string_view name, const Stage::Node& source) const;
    CookedFiles Encode(std::string_view name, const Stage::Node& source, int playerCount,
                       const Compiler& compile) const;

    RezazidEruraz::Engine::SettingFields m_fields;
    std::string m_encoding;
    Glossary m_glossary;
};

}  // namespace Wendrake::Tools
