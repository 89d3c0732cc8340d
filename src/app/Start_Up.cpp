/*
 * Connects the game to its host and then plays it. Native_Start_Up must come first: it hands over
 * the host's interfaces, installs the level tables and makes the application that Run is given.
 * Run checks the assets before it enters the main loop, and sends the engine's journal to the log.
 */
#include "app/Start_Up.h"

#include <cstdlib>
#include <stdexcept>

#include "app/Level_Tables.h"
#include "engine/sdl/bundled_files.h"
#include "shell/Game_Application.h"
#include "shell/Outside.h"

namespace game {

engine::Application& Native_Start_Up(const host::Host& host) {
    static std::unique_ptr<Game_Application> application;
    host.log.write("main", "Tarnavelle is starting");
    Set_Outside(host);
    Set_Level_Tables(All_Levels());
    // Replaces the object of an earlier call, so a reference from that call is no longer valid.
    application = std::make_unique<Game_Application>();
    return *application;
}

void Run(Application& application, sdl::RunOptions options) {
    // A folder inside an app's package cannot be listed, so look for files that any set of assets has.
    const sdl::BundledFiles files(options.assets);
    // Either picture is enough; the run is refused only if both are absent.
    if (!files.exists("LD_BG.png") && !files.exists("BT_Previous.png")) {
        throw std::runtime_error("no assets in " + options.assets);
    }
    // The environment is read once, when the journal is made. Any value turns tracing on, even an
    // empty one.
    options.journal = [tracing = std::getenv("TARNAVELLE_TRACE") != nullptr](Entry entry, std::string_view text) {
        if (entry == Entry::Missing) Log(named("missing %s", text));
        if (entry == Entry::Problem) Log(std::string(text));
        if (entry == Entry::Scene && tracing) Log(named("scene %s", text));
    };
    sdl::run(application, options);
}

}  // namespace game
