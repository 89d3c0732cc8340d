/*
 * Runs short scripts through run_script() and checks the exit status and the text that comes out.
 * The tests cover repeatability, the time that gestures take, and the messages for lines that
 * cannot be read.
 */
#include "replay/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/game.h"

namespace harness {
namespace {

using testing::HasSubstr;

// Trace and errors go into one string, so a test sees their order too.
std::pair<ExitStatus, std::string> run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream output;
    const ExitStatus status = run_script(script, baked_assets(), output, output);
    return {status, output.str()};
}

TEST(Replay, TheSameScriptGivesTheSameTraceAndTheSeedChangesIt) {
    const std::string script =
        "kitty 2 # white\n\nanswer Show_Level_call:4 0\nopen KittyBath_View\nmash 1\nplay 40\nback\n";
    const auto [status, trace] = run(script);
    EXPECT_EQ(status, Played);
    EXPECT_THAT(trace, HasSubstr("0.000 scene KittyBath_View\n"));
    EXPECT_THAT(trace, HasSubstr(" host vibrate 35\n"));
    EXPECT_EQ(run(script).second, trace);
    // The seed goes in front because an option after the start is refused.
    EXPECT_NE(run("seed 2\n" + script).second, trace);
}

TEST(Replay, GesturesTakeTheirFrames) {
    const auto trace =
        run("open LevelScreen_2\ntap 0 0\ndrag 0 0 9 9\ndown 1 1 2\nrub 0 0 5 5 0.4\nup 2\nback\n").second;
    EXPECT_THAT(trace, HasSubstr("1.017 log Key with keycode 6 released"));
}

TEST(Replay, ALineThatCannotBeReadIsNamedAndNothingIsPlayed) {
    for (const auto& [line, reason] : {std::pair{"dance", "unknown command dance"},
                                       {"tap 1", "expected y"},
                                       {"wait soon", "not soon"},
                                       {"back 3", "unexpected 3"},
                                       {"kitty 2", "before the start"},
                                       {"launch", "started already"}}) {
        const auto [status, output] = run(std::string("launch\n") + line);
        EXPECT_EQ(status, Unreadable);
        EXPECT_THAT(output, AllOf(testing::StartsWith("line 2: "), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace harness
