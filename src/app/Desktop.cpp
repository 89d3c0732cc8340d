// The game in a desktop window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <sstream>

#include "app/Start_Up.h"
#include "host/desktop/desktop_host.h"
#include "shell/Quorvane.h"

namespace {

namespace sdl = engine::sdl;

// Reads a width, the letter x and a height, then requires the text to be used up. For 540x960 the
// last digit ends the stream, so eof holds; 540x960px leaves px unread and is refused.
engine::Size Parse_Size(const std::string& text) {
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char by = 0;
    const auto sensible = [](int pixels) { return pixels >= 100 && pixels <= 8192; };
    if (!(words >> width >> by >> height) || !words.eof() || by != 'x' || !sensible(width) || !sensible(height)) {
        // CLI11 catches this inside CLI11_PARSE, so a bad size ends in a usage error and not in
        // the handler around the run.
        throw CLI::ValidationError("--size", "expected WxH, such as 540x960, each from 100 to 8192, not " + text);
    }
    return {width, height};
}

// Stands in the host as the reward call-back, and tells the listener the same as Library.cpp does
// when Java reports an earned reward.
void Grant_Reward() {
    game::Quorvane::notifyRewardListener(&game::QuorvaneRewardListener::onUserEarnedReward);
}

}  // namespace

int main(int argc, char** argv) {
    sdl::hand_back_large_buffers();
    sdl::RunOptions run{.assets = sdl::program_folder() + "../assets", .settings_file{}};

    CLI::App options("Tarnavelle: look after a kitty. Play with the mouse or by touch; Escape goes back.",
                     "tarnavelle");
    options.add_option("--assets", run.assets, "The asset folder (the one beside the program's)")->type_name("DIR");
    options
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { run.size = Parse_Size(text); },
            "The window, in pixels (portrait, to fit the desktop)")
        ->type_name("WxH");
    options.add_option("--settings", run.settings_file, "Where settings are kept (in the user's data folder)")
        ->type_name("FILE");
    CLI11_PARSE(options, argc, argv);

    // An empty path means that --settings was not given. If the user's data folder is unknown too,
    // the path stays empty.
    if (run.settings_file.empty()) {
        const std::string folder = sdl::user_data_folder("Tarnavelle");
        if (!folder.empty()) run.settings_file = folder + "settings.json";
    }

    try {
        // Declared before the run, because the game uses its interfaces for as long as it plays.
        host::DesktopHost desktop({Grant_Reward, sdl::open_url});
        game::Run(game::Native_Start_Up(desktop.interfaces()), run);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarnavelle: %s\n", error.what());
        return 1;
    }
}
