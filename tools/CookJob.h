#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Wendrake::Tools {

// One readable source file on its way into the cooked folder.
class CookJob {
public:
    CookJob(std::filesystem::path sourceFolder, std::filesystem::path outputFolder, std::string name,
            std::string_view suffix);

    // "Art/tree.svg", for errors; and "Art/tree".
    const std::string& Name() const { return m_name; }
    const std::string& Stem() const { return m_stem; }

    std::filesystem::path Source() const { return m_sourceFolder / m_name; }
    std::string ReadSource() const;
    // Another source file that the result depends on, by its name in the source folder.
    std::string ReadOther(const std::string& name);
    // The names of the source files with that suffix, sorted.
    std::vector<std::string> ListSources(std::string_view suffix) const;

    // Where a cooked file of that name goes; its folder exists afterwards.
    std::filesystem::path Output(const std::string& name);
    void Write(const std::string& name, std::string_view bytes);

    const std::vector<std::string>& Inputs() const { return m_inputs; }
    const std::vector<std::string>& Outputs() const { return m_outputs; }

private:
    std::filesystem::path m_sourceFolder;
    std::filesystem::path m_outputFolder;
    std::string m_name;
    std::string m_stem;
    std::vector<std::string> m_inputs;
    std::vector<std::string> m_outputs;
};

// The names of all files below a folder that end in `suffix`, sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view suffix = {});

}  // namespace Wendrake::Tools
