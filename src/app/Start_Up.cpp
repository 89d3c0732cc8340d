#include "app/Start_Up.h"

#include "app/Level_Tables.h"
#include "shell/Game_Application.h"
#include "shell/Outside.h"

namespace game {

engine::Application& Native_Start_Up(const host::Host& host) {
    static std::unique_ptr<Game_Application> application;
    host.log.write("main", "Tarnavelle is starting");
    Set_Outside(host);
    Set_Level_Tables(All_Levels());
    application = std::make_unique<Game_Application>();
    return *application;
}

void Log_Problems(Entry entry, std::string_view text) {
    if (entry == Entry::Missing) Log(named("missing %s", text));
    if (entry == Entry::Problem) Log(std::string(text));
}

}  // namespace game
