/*
 * Cooks the narrative settings, the coded words and the stories. Every job first reads the shared
 * sources anew through ReadSources, then writes what NarrativeSources makes of them; a story job
 * also parses its own source.
 */
#include "tools/stories/StoryCookers.h"

#include "narrative/files/StoryFiles.h"
#include "narrative/rules/CodedWords.h"
#include "tools/CookJob.h"
#include "tools/stories/NarrativeSources.h"

namespace Wendrake::Tools {
namespace {

namespace Engine = RezazidEruraz::Engine;

// "<story folder>/harbour/night.story.yaml" is "harbour/night".
std::string StoryName(std::string_view source) {
    // The slash belongs to the prefix, so a folder whose name merely starts the same way is
    // refused. The suffix is cut off by its length alone, so the source must end in storySuffix.
    const std::string folder = fmt::format("{}/", Engine::StoryFiles::folder);
    if (!source.starts_with(folder)) throw Stage::ContentError(fmt::format("{}: stories go in '{}'", source, folder));
    return std::string(source.substr(folder.size(), source.size() - folder.size() - storySuffix.size()));
}

NarrativeSources ReadSources(CookJob& job) {
    const auto parse = [&](std::string_view name) {
        return Stage::Node::Parse(job.ReadOther(std::string(name)), name);
    };
    std::vector<std::string> stories;
    for (const std::string& source : job.ListSources(storySuffix)) stories.push_back(StoryName(source));
    // Coded words are optional and become an empty node when their source is not listed. The
    // settings are read without such a test.
    const bool hasWords = !job.ListSources(codedWordsSource).empty();
    return {parse(narrativeSettingsSource), hasWords ? parse(codedWordsSource) : Stage::Node(), std::move(stories)};
}

}  // namespace

void CookNarrativeSettings(CookJob& job) {
    job.Write(Engine::EngineSettings::file, ReadSources(job).CookSettings());
}

void CookCodedWords(CookJob& job) {
    job.Write(Engine::CodedWords::file, ReadSources(job).CookWords());
}

void CookStory(CookJob& job) {
    const Stage::Node source = Stage::Node::Parse(job.ReadSource(), job.Name());
    for (const auto& [file, bytes] : ReadSources(job).CookStory(StoryName(job.Name()), source)) job.Write(file, bytes);
}

}  // namespace Wendrake::Tools
