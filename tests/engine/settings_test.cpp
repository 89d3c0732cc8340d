/*
 * Runs the engine on a settings file in a scratch folder and checks what survives a restart, a
 * damaged file and a failed write. A test starts an engine with start(), reads and writes through
 * settings(), and compares the file's text or the problem count that the journal callback raises
 * in the fixture.
 */
#include "engine/storage/settings.h"

#include <fstream>

#include "engine/engine_fixture.h"
#include "engine/scratch_folder.h"

namespace engine {
namespace {

class SettingsFile : public testing::Test {
protected:
    // A run of the app.
    std::unique_ptr<Engine> start() {
        const auto journal = [this](Entry entry, std::string_view) { problems += entry == Entry::Problem ? 1 : 0; };
        return std::make_unique<Engine>(Engine::Setup{files, graphics, speaker, {640, 1136}, path, 1, journal});
    }

    static std::string text_of(const std::string& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    ScratchFolder folder;
    std::string path = folder / "settings.json";
    int problems = 0;
    MemoryFiles files;
    Graphics graphics;
    Speaker speaker;
};

TEST_F(SettingsFile, ValuesSurviveARestartEvenInANewFolder) {
    path = folder / "new/settings.json";
    auto run = start();
    settings().set_flag("on", true);
    settings().set_number("top", -5);
    // The first engine must be gone before the second is built: assigning start() directly would
    // construct the new one while the old one still lives.
    run.reset();
    run = start();
    EXPECT_TRUE(settings().flag("on"));
    EXPECT_EQ(settings().number("top"), -5);
    EXPECT_FALSE(settings().flag("absent"));
    EXPECT_EQ(problems, 0);
}

TEST_F(SettingsFile, ADamagedFileIsKeptAside) {
    // One bad value spoils the whole file: the fourth text has a valid "on", yet the flag must
    // read as false. The last number does not fit in 32 bits.
    for (const char* damaged : {"", R"({"on": tr)", "[1]", R"({"on": true, "top": "x"})", R"({"top": 99999999999})"}) {
        std::ofstream(path) << damaged;
        problems = 0;
        const auto run = start();
        EXPECT_FALSE(settings().flag("on"));
        settings().set_flag("on", true);
        EXPECT_EQ(text_of(path + ".damaged"), damaged);
        EXPECT_EQ(problems, 1) << damaged;
    }
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileWholeAndTheRunKeepsTheNewValues) {
    const auto run = start();
    settings().set_number("top", 1);
    const std::string before = text_of(path);
    // A directory that already has this name makes the next writes fail. Two values are then set,
    // but only one problem is counted.
    std::filesystem::create_directory(path + ".new");
    settings().set_number("top", 2);
    settings().set_number("top", 3);
    EXPECT_EQ(text_of(path), before);
    EXPECT_EQ(settings().number("top"), 3);
    EXPECT_EQ(problems, 1);
}

}  // namespace
}  // namespace engine
