/*
 * Offers cooking and checking as two commands and turns the outcome into the exit code. Mistakes
 * that were logged on the way arrive as a false result, and whatever is thrown is logged here;
 * both end in failure.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Errors.h"
#include "tools/Check.h"
#include "tools/Cook.h"

int main(int argc, char** argv) {
    CLI::App app("Cooks and checks Wendrake's content.");
    // Exactly one command is accepted, so testing `cook` below is enough to tell which it was.
    app.require_subcommand(1);

    std::string source;
    std::string cooked;
    CLI::App* cook = app.add_subcommand("cook", "Turn readable sources into the files that the game reads");
    cook->add_option("SOURCE", source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    cook->add_option("OUT", cooked, "The folder to bring up to date")->required();
    CLI::App* check = app.add_subcommand("check", "Load every scene and story of a cooked folder");
    check->add_option("DIR", cooked, "The cooked folder")->required();
    // The macro itself returns from main after a wrong command line or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        const bool succeeded =
            *cook ? Wendrake::Tools::Cook(source, cooked) : Wendrake::Tools::Check(cooked, std::cout);
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (...) {
        Stage::LogCurrentException(nullptr);
        return EXIT_FAILURE;
    }
}
