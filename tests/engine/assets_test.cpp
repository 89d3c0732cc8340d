// Skeletons and particles, and what the loaders make of bad files.
#include "engine/assets/assets.h"

#include "engine/assets/image_size.h"
#include "engine/audio/audio.h"
#include "engine/engine_fixture.h"
#include "engine/particles/particles.h"
#include "engine/scene/label.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A page line gives the size and the picture, a region line its rectangle and name. The name runs
// to the end of the line, so it may contain a space.
const std::string AtlasText = "page 100 50 wide.png\nregion 0 0 50 50 a paw\n";
// The paw sits 50 along the arm, which starts at x = 100, so it rests at (150, 0). Wave turns the
// arm by 90 degrees in a second. Grab changes the paw halfway from 20 wide to 10, so the width of
// the box tells which one shows.
const std::string SkeletonText = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "y": 0}],
  "slots": [{"name": "Paw", "bone": "arm", "shows": "open", "attachments": [
      {"name": "open", "region": "a paw", "x": 50, "y": 0, "width": 20, "height": 20},
      {"name": "fist", "region": "a paw", "x": 50, "y": 0, "width": 10, "height": 10}]}],
  "animations": [
      {"name": "Wave", "duration": 1, "timelines": [{"bone": "arm", "kind": "rotate", "keys": [[0, 0], [1, 90]]}]},
      {"name": "Grab", "duration": 1, "timelines": [{"slot": "Paw", "kind": "show", "keys": [[0.5, "fist"]]}]}]})";
// Three particles at once, each living a second at 60 units a second, from a system that is active
// for half a second. It therefore goes inactive while its particles still fly.
const std::string ParticleText = R"(<plist><dict>
  <key>texture</key><string>dot.png</string> <key>duration</key><real>0.5</real> <key>burst</key><integer>3</integer>
  <key>life</key><real>1</real> <key>size</key><real>10</real> <key>speed</key><real>60</real>
  <key>colour</key><string>#ff0000, #ff000080</string></dict></plist>)";

// The files are texts in memory. A test can add more under new names, or ask for names that are
// not there and look at what was noted in missing.
class Loaded : public EngineTest {
protected:
    Loaded() { files.contents.insert({{"s.atlas", AtlasText}, {"s.json", SkeletonText}, {"p.plist", ParticleText}}); }

    Vec2 first_quad_centre() {
        const auto& vertices = engine.build_frame().vertices();
        // The first and third vertex are opposite corners, so their average is the centre however
        // the quad is turned. Frame pixels count y downwards, and the subtraction turns it back to
        // the scene's upward y.
        const Vec2 pixel = (vertices.at(0).position + vertices.at(2).position) * 0.5;
        return {pixel.x, 1136 - pixel.y};
    }
};

TEST_F(Loaded, ASkeletonsBoxIsItsOwnPoseAndQueuedAnimationsFollow) {
    auto& waving = root->add<Skeleton>({}, "s.json", "s.atlas");
    const auto& still = root->add<Skeleton>({}, "s.json", "s.atlas");
    waving.queue("Wave");
    frames(90);
    // Wave was queued, not looped, so after 1.5 seconds it holds its last pose: the paw's 50 point
    // straight down from (100, 0). The other skeleton comes from the same files and must not have
    // moved.
    EXPECT_THAT(waving.box().centre(), IsAt(100, -50));
    EXPECT_THAT(still.box().centre(), IsAt(150, 0));

    EXPECT_EQ(waving.play("Wave", Play::Loop), 1);
    // Queued behind a loop, Grab waits for the round to finish. After 59 frames Wave still plays;
    // 40 later Grab has run for about 0.65 seconds, past its change to the fist at 0.5.
    waving.queue("Grab");
    frames(59);
    EXPECT_EQ(waving.animation(), "Wave");
    frames(40);
    EXPECT_EQ(waving.box().width, 10);
}

TEST_F(Loaded, SlotAlphaSurvivesAnimationsAndUnknownNamesDoNothing) {
    auto& cat = root->add<Skeleton>({.at = {0, 100}}, "s.json", "s.atlas");
    cat.set_slot_alpha("Paw", 0.2F);
    cat.loop("Grab");
    // An unknown animation must not stop the current one. These three names are each noted, and
    // nothing else changes.
    cat.loop("Fly");
    cat.hide_slot("Wing");
    cat.set_attachment("Paw", "claw");
    frames(40);
    EXPECT_EQ(cat.animation(), "Grab");
    // 0.2 * 255 = 51, still in force while Grab plays.
    EXPECT_EQ(engine.build_frame().vertices().at(0).rgba[3], 51);
    EXPECT_THAT(missing, ElementsAre(HasSubstr("Fly"), HasSubstr("Wing"), HasSubstr("claw")));

    cat.clear_animations();
    // An empty name takes the attachment off, and a skeleton that shows nothing has an empty box.
    cat.set_attachment("Paw", "");
    EXPECT_TRUE(cat.box().empty());
}

TEST_F(Loaded, WhatASkeletonWearsChangesWithItsSlotsAndNotWithItsAnimations) {
    auto& cat = root->add<Skeleton>({}, "s.json", "s.atlas");
    // A number to compare, the same as long as the slots are set the same. Grab shows the fist by
    // now, but an animation's change does not count.
    const std::size_t dressed = cat.dress();
    cat.loop("Grab");
    frames(40);
    EXPECT_EQ(cat.dress(), dressed);
    cat.set_attachment("Paw", "");
    const std::size_t bare = cat.dress();
    EXPECT_NE(bare, dressed);
    // The slot is bare at this point, and its alpha changes the number all the same.
    cat.set_slot_alpha("Paw", 0.5F);
    EXPECT_NE(cat.dress(), bare);
}

TEST_F(Loaded, FreeParticlesStayBehindAndGroupedOnesComeAlong) {
    // Both kinds run the same course and differ in where the particles are after the system is
    // moved: at 100, where they started, or at 300 with it.
    for (const auto& [positioning, x] : {std::pair{Positioning::Free, 100}, std::pair{Positioning::Grouped, 300}}) {
        auto& system = root->add<Particles>({.at = {100, 500}, .scale = 2, .rotation = 90}, "p.plist", positioning);
        // Set in code, this wins over the red from the file.
        system.start_colour = Colour{1, 2, 3};
        system.restart();
        // The first frame lets the particles out and the other 20 move them: a third of a second
        // at 60 is 20 units, doubled by the scale. Turned by 90 degrees they fly down, which gives
        // 500 - 2 * 20.
        frames(21);
        system.position.x = 300;
        EXPECT_TRUE(system.active());
        EXPECT_THAT(first_quad_centre(), IsAt(x, 500 - 2 * 20));
        EXPECT_THAT(engine.build_frame().vertices().at(0).rgba, ElementsAre(1, 2, 3, 255));
        // 32 frames are more than the half second of activity but less than a particle's life, so
        // three quads remain, of four vertices each.
        frames(11);
        EXPECT_FALSE(system.active());
        EXPECT_EQ(engine.build_frame().vertices().size(), 3 * 4);
        frames(31);
        // Needed for the second round as well: first_quad_centre reads the first quad of the whole
        // frame, which must not be one left from this system.
        EXPECT_TRUE(engine.build_frame().vertices().empty());
    }
}

TEST_F(Loaded, WhatIsAbsentIsNotedOnceAndTheGameGoesOn) {
    // The second pass asks for all the same names again, yet missing ends up with each of them
    // once.
    for (int twice = 0; twice < 2; ++twice) {
        root->add_sprite("no.png");
        root->add<Particles>({}, "no.plist").restart();
        root->add<Skeleton>({}, "no.json", "s.atlas").loop("Wave");
        root->add<Label>({}, "text", TextStyle{.font = "no.ttf"});
        EXPECT_EQ(audio().loop("no.mp3"), 0);
        // Asking whether a file exists is no failure, so this name does not turn up in the list
        // below.
        EXPECT_FALSE(assets().exists("only asked about.png"));
    }
    frames(1);
    EXPECT_TRUE(engine.build_frame().vertices().empty());
    EXPECT_THAT(missing, ElementsAre("no.png: no such file", HasSubstr("no.plist"), HasSubstr("no.json"),
                                     HasSubstr("no.ttf"), HasSubstr("no.mp3")));
}

TEST_F(Loaded, EveryTruncatedFileIsRefused) {
    // The length is given because the bytes contain zeros, at the first of which the string would
    // otherwise end.
    const std::string jpeg("\xFF\xD8\xFF\xE0\0\4xx\xFF\xC0\0\x11\x08\0\x20\0\x40", 17);
    EXPECT_EQ(image_size(jpeg), Size(64, 32));
    for (const std::string& picture : {jpeg, png_head(1, 1)}) {
        // Tries each length from empty to one byte short of whole, so the reader may not look past
        // the end at any point.
        for (std::size_t n = 0; n < picture.size(); ++n) EXPECT_FALSE(image_size(picture.substr(0, n))) << n;
    }
    // Stores the shortened text under a name not used before, the number of files so far, and
    // returns that name. With a repeated name the loader could answer from what it remembers of an
    // earlier text.
    const auto cut = [this](const std::string& text, std::size_t n) {
        return files.contents.emplace(std::to_string(files.contents.size()), text.substr(0, n)).first->first;
    };
    for (std::size_t n = 0; n < SkeletonText.size(); ++n)
        EXPECT_FALSE(assets().skeleton(cut(SkeletonText, n), "s.atlas"));
    for (std::size_t n = 0; n < ParticleText.size(); ++n) EXPECT_FALSE(assets().particles(cut(ParticleText, n))) << n;
    // Stops one earlier than the others: the last character is the line break, and without it the
    // atlas is still complete.
    for (std::size_t n = 0; n + 1 < AtlasText.size(); ++n) {
        // The skeleton is whole here, so a refusal can come from nothing but the atlas.
        EXPECT_FALSE(assets().skeleton(cut(SkeletonText, Files::Whole), cut(AtlasText, n))) << n;
    }
}

TEST_F(Loaded, AMalformedFileIsRefusedWithItsReason) {
    struct Case {
        const char* file;
        std::string good;
        const char* bad;
        const char* reason;
    };
    // Each case swaps one piece of a good file for a bad one, so the reason must name that piece.
    // The first makes the arm its own parent, the second puts its keys out of order.
    for (int n = 0; const Case& each : {Case{"s.json", R"("parent": "root")", R"("parent": "arm")", "no earlier bone"},
                                        Case{"s.json", "[0, 0], [1, 90]", "[1, 0], [0, 90]", "in order of time"},
                                        Case{"s.json", "[[0, 0], [1, 90]]", "[]", "needs keys"},
                                        Case{"s.json", R"([0.5, "fist"])", R"([0.5, "foot"])", "no attachment"},
                                        Case{"s.json", R"("x": 100)", R"("x": "far")", "number"},
                                        Case{"s.atlas", "0 0 50 50", "60 0 50 50", "region on one"},
                                        Case{"p.plist", "0.5", "nan", "duration"},
                                        Case{"p.plist", "#ff000080", "#ff00zz", "not a colour"}}) {
        std::string text = files.contents.at(each.file);
        // The number in front makes a new name for each case and keeps the ending, by which the
        // loader is chosen below.
        const std::string path = std::to_string(++n) + each.file;
        // Changes the first place where the good text occurs. It has to occur: if it is not found,
        // replace throws.
        files.contents[path] = text.replace(text.find(each.good), each.good.size(), each.bad);
        if (path.ends_with("json")) assets().skeleton(path, "s.atlas");
        if (path.ends_with("atlas")) assets().atlas(path);
        if (path.ends_with("plist")) assets().particles(path);
        // Takes the notes and empties the list in one go, so each case must add exactly one
        // message of its own.
        EXPECT_THAT(std::exchange(missing, {}), ElementsAre(AllOf(HasSubstr(path), HasSubstr(each.reason))));
    }
}

#ifndef __SANITIZE_ADDRESS__  // which has its own operator new
// Separate for each thread, so what other threads allocate meanwhile does not count against the
// frame.
thread_local int allocations = 0;

TEST_F(Loaded, ASteadyFrameAllocatesNothing) {
    Sprite& sprite = root->add_sprite("dot.png", {.at = {50, 50}});
    // Endless actions, a looping skeleton, particles restarted every 0.3 seconds and a listener
    // for moved touches keep the parts of a frame at work, so none passes by being idle.
    sprite.run(forever(together(move_by(0.1, {1, 0}), fade_to(0.05, 9)), animate(0.05, {"wide.png", "dot.png"})));
    root->add<Skeleton>({}, "s.json", "s.atlas").loop("Wave");
    auto& system = root->add<Particles>({.at = {50, 50}}, "p.plist");
    system.run(forever([&] { system.restart(); }, delay(0.3)));
    root->listener().touches_moved = [](auto) {};
    touch(Phase::Began, {});

    const auto play = [this] {
        for (int i = 0; i < 120; ++i) {
            touch(Phase::Moved, {i, i});
            engine.build_frame();
        }
    };
    // A first round for warming up: pictures are loaded and buffers grow to the size they need.
    // The second round repeats the same work and must manage with what is there.
    play();
    allocations = 0;
    play();
    EXPECT_EQ(allocations, 0);
}
#endif

}  // namespace
}  // namespace engine

#ifndef __SANITIZE_ADDRESS__
// Replaces the allocation of the whole test program, so it has to stand outside the namespaces.
// Allocations elsewhere are counted too, which is why the test sets the count to 0 just before it
// measures.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++engine::allocations;
    return std::malloc(size);
}

// Must go with the malloc above: memory from one allocator may not be handed to another.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call this form when it knows the size, so it is replaced along with the plain
// one.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
