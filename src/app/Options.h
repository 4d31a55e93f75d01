#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Wendrake {

// What the command line asks for. An empty path or name was not given.
struct Options {
    std::filesystem::path content;
    std::filesystem::path dataFolder;
    std::filesystem::path screenshot;
    std::string scene;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> frames;
    std::optional<std::pair<int, int>> size;
    bool aids = false;
    bool headless = false;
};

// Gives an exit code instead, after printing the help or a mistake.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace Wendrake
