// replay: drives the test harness from a text file, to reproduce a fault or to look at a screen.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "replay/script.h"
#include "support/game.h"

// The default asset folder stands unless --assets replaces it; the script has no default and must
// be named.
int main(int argc, char** argv) {
    std::string assets = harness::baked_assets();
    std::string trace_path;
    std::string script_path;

    CLI::App options("Plays a script of touches on the game, headless.", "replay");
    options.add_option("--assets", assets, "The asset folder")->check(CLI::ExistingDirectory);
    options.add_option("--trace", trace_path, "Write the trace here, not to standard error");
    options.add_option("SCRIPT", script_path, "One command a line")->required()->check(CLI::ExistingFile);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit() prints the help or the fault and gives 0 for --help; other parse errors become
        // Unreadable, in place of the library's own codes.
        return options.exit(error) == 0 ? 0 : harness::Unreadable;
    }

    std::ofstream trace_file;
    if (!trace_path.empty()) trace_file.open(trace_path);
    // A stream that was never opened has not failed, so this stops only a --trace path that could
    // not be opened.
    if (!trace_file) {
        std::cerr << "cannot write " << trace_path << '\n';
        return harness::StuckOrFailed;
    }
    std::ifstream script(script_path);
    return harness::run_script(script, assets, trace_path.empty() ? std::cerr : trace_file, std::cerr);
}
