/*
 * Turns the command line into Options by way of CLI11, whose checks run while it parses, and
 * afterwards fills in what depends on several arguments at once.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace Wendrake {

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    constexpr int longestSide = 8192;
    Options options;
    std::vector<int> size;

    CLI::App app("Wendrake, a story told across the pages of a pop-up book.");
    app.add_option("--content", options.content, "The cooked content")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--seed", options.seed, "Seed every random generator");
    app.add_option("--size", size, "The size of the picture")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, longestSide));
    app.add_flag("--aids", options.aids, "Draw the authoring aids");
    app.add_flag("--headless", options.headless,
                 "Run without display or sound, as fast as possible; keeps no data without --data-dir");
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG file")->type_name("FILE");
    // The macro returns CLI11's exit code from this function when parsing stops, for help as for a
    // mistake, so the lines below see only accepted arguments.
    CLI11_PARSE(app, argc, argv);

    if (!size.empty()) options.size = {size[0], size[1]};
    // A headless run for a picture needs an end, so it gets one frame. An explicit --frames 0
    // counts as given and stays 0.
    if (options.headless && !options.screenshot.empty() && !options.frames) options.frames = 1;
    return options;
}

}  // namespace Wendrake
