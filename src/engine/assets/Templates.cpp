/*
 * Keeps two caches by template path: the parsed file, and a scene built from it whose single root
 * is the object to copy. Original builds that scene through an ObjectLoader on first use. Errors
 * point at the node that names the template, if there is one.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/ObjectLoader.h"
#include "engine/core/Copy.h"
#include "engine/core/Scene.h"

namespace Stage {
namespace {

constexpr std::string_view folder = "Templates/";
constexpr std::string_view suffix = ".yaml";

[[noreturn]] void Fail(const Node* use, const std::string& message) {
    if (use) use->Fail("{}", message);
    throw ContentError(message);
}

std::string SuggestTemplate(const std::string& path) {
    const std::vector<std::string> files = Resources::List(folder, suffix);
    std::vector<std::string_view> known;
    // The views point into the strings of the list above, which must stay alive until the
    // suggestion is made.
    for (const std::string_view file : files) known.push_back(file.substr(folder.size()));
    return SuggestionFor(path, known);
}

}  // namespace

Templates::Templates() = default;

Templates::~Templates() = default;

const Node& Templates::File(const std::string& path, const Node* use) {
    if (const auto cached = m_files.find(path); cached != m_files.end()) return cached->second;
    std::optional<Node> file = Resources::ReadYaml(fmt::format("{}{}{}", folder, path, suffix));
    if (!file) Fail(use, fmt::format("unknown template '{}'{}", path, SuggestTemplate(path)));
    return m_files[path] = std::move(*file);
}

Object& Templates::Original(const std::string& path, const Node* use) {
    // The null entry goes in before loading starts and marks the template as being made. Loading
    // may add other templates meanwhile; a std::map keeps this iterator valid through that.
    const auto [entry, isNew] = m_originals.try_emplace(path);
    if (isNew) {
        try {
            auto scene = std::make_unique<Scene>(path);
            ObjectLoader(*scene).LoadTemplate(path, use);
            entry->second = std::move(scene);
        } catch (...) {
            // Left in place, the null would make the next request claim that the template includes
            // itself.
            m_originals.erase(entry);
            throw;
        }
    }
    if (!entry->second) Fail(use, fmt::format("the template '{}' includes itself", path));
    return entry->second->Roots().front()->GetObject();
}

Object& LoadTemplate(std::string_view path) {
    return Templates::Get().Original(std::string(path), nullptr);
}

}  // namespace Stage
