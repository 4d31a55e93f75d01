/*
 * Gives a cooker access to its source and to the output folder, and notes the names of the files
 * that pass through it. The source is the first input, ReadOther adds further ones, and Write
 * notes its output by going through Output. The lists keep what was noted before a failure, so a
 * receipt can be made from them either way.
 */
#include "tools/CookJob.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Files.h"

namespace Wendrake::Tools {
namespace {

namespace fs = std::filesystem;

std::string ReadExisting(const fs::path& folder, const std::string& name) {
    // A name that leads out of the folder is not opened, and is reported like a missing file.
    std::optional<std::string> bytes =
        Stage::Files::StaysInside(name) ? Stage::Files::Read(folder / name) : std::nullopt;
    if (!bytes) throw std::runtime_error("the file '" + name + "' is missing");
    return std::move(*bytes);
}

}  // namespace

// The suffix's length is cut off without a comparison, so the name must end in it: 'Art/tree.svg'
// keeps 12 - 4 = 8 characters, 'Art/tree'. The stem and the inputs are made from m_name, which
// must stay declared before them, because `name` has been moved from.
CookJob::CookJob(fs::path sourceFolder, fs::path outputFolder, std::string name, std::string_view suffix)
    : m_sourceFolder(std::move(sourceFolder)),
      m_outputFolder(std::move(outputFolder)),
      m_name(std::move(name)),
      m_stem(m_name.substr(0, m_name.size() - suffix.size())),
      m_inputs{m_name} {}

std::string CookJob::ReadSource() const {
    return ReadExisting(m_sourceFolder, m_name);
}

std::string CookJob::ReadOther(const std::string& name) {
    m_inputs.push_back(name);
    return ReadExisting(m_sourceFolder, name);
}

std::vector<std::string> CookJob::ListSources(std::string_view suffix) const {
    return ListFiles(m_sourceFolder, suffix);
}

fs::path CookJob::Output(const std::string& name) {
    if (!Stage::Files::StaysInside(name)) throw std::runtime_error("'" + name + "' lies outside the cooked folder");
    // Noted before the file is written, so that a half-written one can be removed by a later run
    // too.
    m_outputs.push_back(name);
    const fs::path path = m_outputFolder / name;
    fs::create_directories(path.parent_path());
    return path;
}

void CookJob::Write(const std::string& name, std::string_view bytes) {
    std::ofstream file(Output(name), std::ios::binary);
    // The flush brings out errors such as a full disk while the stream can still be tested; its
    // destructor would drop them.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write '" + name + "'");
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name.ends_with(suffix)) names.push_back(std::move(name));
    }
    // A directory walk has no fixed order. CookLanguageTexts needs every job to see the same name
    // first.
    std::ranges::sort(names);
    return names;
}

}  // namespace Wendrake::Tools
