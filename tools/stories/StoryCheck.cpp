/*
 * Loads each cooked story in the configured languages and compares the number of objects with that
 * of language 0. Problems go to the log, while the report gets one line for each story that loads
 * without an exception.
 */
#include "tools/stories/StoryCheck.h"

#include <ostream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "narrative/files/EngineSettings.h"
#include "narrative/model/Punchline.h"
#include "narrative/rules/Story.h"

namespace Wendrake::Tools {
namespace {

using namespace RezazidEruraz::Engine;

// Follows every link and reads every text. Answers the number of objects.
std::size_t CheckLanguage(const std::string& name, int language) {
    // The results of ObjectAt and GetText are dropped, as the calls are made only to bring
    // failures out. An exception passes through CheckStory, which then skips the story's remaining
    // languages and its report line.
    const auto story = std::make_shared<Story>(name, language, 0);
    for (const FictionObjectPtr& object : story->Objects()) {
        for (const int child : object->Children()) story->ObjectAt(child);
        if (const LinePtr line = AsLine(object)) line->GetText();
    }
    return story->Objects().size();
}

void CheckStory(const std::string& name, std::ostream& report) {
    // Language 0 is the measure for the others, so the loop starts at 1. A missing file in another
    // language is only a warning, while a differing count is an error; the report gives the count
    // of language 0 either way.
    const std::size_t count = CheckLanguage(name, 0);
    const std::vector<std::string>& languages = EngineSettings::Get(Settings::languages);
    for (int language = 1; language < std::ssize(languages); ++language) {
        if (!Stage::Resources::Locate(StoryFiles::ObjectsFile(name, language))) {
            Stage::Log::Warning("{}: there is no file in {}", name, languages[language]);
        } else if (CheckLanguage(name, language) != count) {
            Stage::Log::Error("{}: the file in {} has another number of objects", name, languages[language]);
        }
    }
    report << name << ": " << count << " objects\n";
}

}  // namespace

void CheckStories(std::ostream& report) {
    for (const std::filesystem::path infos : Stage::Resources::List(StoryFiles::folder, "_infos.bytes")) {
        const std::string name = infos.parent_path().lexically_relative(StoryFiles::folder).generic_string();
        // Caught for each story, so that one broken story does not keep the rest from being
        // checked.
        try {
            CheckStory(name, report);
        } catch (const std::exception& error) {
            Stage::Log::Error("{}: {}", name, error.what());
        }
    }
}

}  // namespace Wendrake::Tools
