// A headless engine on a 640 x 1136 frame, with an asset folder in memory and one screen running.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/sprite.h"

namespace engine {

struct MemoryFiles : Files {
    std::map<std::string, std::string> contents;

    std::optional<std::string> read(const std::string& path, std::size_t at_most) const override {
        if (!contents.contains(path)) return std::nullopt;
        return contents.at(path).substr(0, at_most);
    }
};

// As much of a PNG as gives its size, which is below 256.
inline std::string png_head(int width, int height) {
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\0\0\0\0\0", 24);
    bytes[19] = static_cast<char>(width);
    bytes[23] = static_cast<char>(height);
    return bytes;
}

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        files.contents = {{"wide.png", png_head(100, 50)}, {"dot.png", png_head(10, 10)}};
        director().replace(scene_of<Layer>);
        root = &front();
    }

    static Node& front() { return *director().front()->children().front(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.step(1.0 / 60);
    }

    // In the world's space, followed by a frame.
    void touch(Phase phase, Vec2 at, int finger = 0) {
        input().touch(phase, finger, {at.x, 1136 - at.y});
        frames(1);
    }
    void tap(Vec2 at) {
        touch(Phase::Began, at);
        touch(Phase::Ended, at);
    }

    // A call-back that adds to `said`.
    auto say(const char* word) {
        return [this, word] { said += word; };
    }

    std::string said;
    std::vector<std::string> missing;
    MemoryFiles files;
    Graphics graphics;
    Speaker speaker;
    Engine engine{{.files = files,
                   .graphics = graphics,
                   .speaker = speaker,
                   .seed = 1,
                   .journal = [this](Entry entry, std::string_view text) {
                       if (entry == Entry::Missing) missing.emplace_back(text);
                   }}};
    Node* root = nullptr;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return distance({arg.x, arg.y}, {x, y}) < 0.01;
}

}  // namespace engine
