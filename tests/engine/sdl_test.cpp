// The real back end, with the baked assets: pixels come out, and sound does.
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <chrono>
#include <functional>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine_fixture.h"
#include "engine/scene/label.h"
#include "engine/scratch_folder.h"
#include "engine/sdl/bundled_files.h"
#include "engine/sdl/display.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/mixer.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

class BackEnd : public testing::Test {
protected:
    BackEnd() {
        const sdl::BundledFiles baked(TARNAVELLE_ASSETS);
        for (const char* name : {"LD_BG.png", "Black_Screen.png", "Arial Bold.ttf", "Sparkle.mp3", "MainBgSound.mp3"}) {
            files.contents[name] = baked.read(name, Files::Whole).value();
        }
        files.contents["cut.png"] = files.contents["LD_BG.png"].substr(0, 2000);
        files.contents["junk.ttf"] = "junk";
    }

    Engine::Setup setup(Graphics& graphics, Speaker& speaker) {
        return {files, graphics, speaker, {640, 1136}, "", 1, [this](Entry entry, std::string_view text) {
                    if (entry == Entry::Missing) missing.emplace_back(text);
                }};
    }

    MemoryFiles files;
    std::vector<std::string> missing;
};

TEST_F(BackEnd, TheSoftwareRendererDrawsLargeTurnedPicturesAndLetteringAndSkipsBrokenFiles) {
    sdl::Display display({.size = Size{640, 1136}, .offscreen = true, .software = true}, files);
    Speaker silence;
    Engine engine(setup(display.graphics(), silence));
    director().replace(scene_of<Layer>);
    Node& root = *director().front();
    root.add_sprite("LD_BG.png", {.at = {320, 568}, .rotation = 0.6}).colour = {0, 255, 0};
    root.add_sprite("Black_Screen.png", {.at = {320, 1000}, .scale = 5, .anchor = {0.5, 0}});
    root.add_sprite("cut.png", {.at = {320, 568}});
    root.add<Label>({.at = {320, 568}}, "I", TextStyle{"Arial Bold.ttf", 300, {255, 0, 0}, true, 30, {0, 0, 255}});
    root.add<Label>({.at = {320, 568}}, "I", TextStyle{"junk.ttf"});
    engine.draw();

    const ScratchFolder folder;
    display.save(folder / "shot.png");
    const sdl::Surface shot(IMG_Load((folder / "shot.png").c_str()));
    const auto strongest_channel = [&](int x, int y) {
        const auto* pixel = static_cast<Uint8*>(shot->pixels) + y * shot->pitch + x * shot->format->BytesPerPixel;
        const auto* strongest = std::max_element(pixel, pixel + 3);
        return *strongest > 100 ? "rgb"[strongest - pixel] : '-';
    };
    EXPECT_EQ(strongest_channel(320, 568), 'r');
    EXPECT_EQ(strongest_channel(320 + 40, 568), 'b');
    EXPECT_EQ(strongest_channel(5, 500), 'g');
    EXPECT_EQ(strongest_channel(5, 5), '-') << "dimmed";
    EXPECT_THAT(missing, UnorderedElementsAre(HasSubstr("cut.png"), HasSubstr("junk.ttf")));
}

// A picture whose colour changes evenly across it, and a blue of its own.
struct Pattern {
    int width;
    int height;
    int blue;
    bool holed = false;  // the first pixel is not quite opaque

    std::array<float, 3> at(float x, float y) const {
        return {x * 200 / static_cast<float>(width - 1), y * 200 / static_cast<float>(height - 1),
                static_cast<float>(blue)};
    }

    std::string png() const {
        const sdl::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
            for (int x = 0; x < width; ++x) {
                const auto [r, g, b] = at(static_cast<float>(x), static_cast<float>(y));
                const std::array rgba{std::lround(r), std::lround(g), std::lround(b),
                                      holed && x + y == 0 ? 254L : 255L};
                std::copy(rgba.begin(), rgba.end(), row + 4 * x);
            }
        }
        const ScratchFolder folder;
        IMG_SavePNG(picture.get(), (folder / "pattern.png").c_str());
        return sdl::BundledFiles(folder / "").read("pattern.png", Files::Whole).value();
    }
};

// The frame shows the pattern from its bottom left corner. Where pixels blend, the picture lies a quarter of a pixel
// off, so that each pixel on screen shows three quarters of one of the picture's and a quarter of the one before.
void expect_shown(sdl::Display& display, const Pattern& pattern, const std::string& what) {
    const ScratchFolder folder;
    display.save(folder / "shot.png");
    const sdl::Surface shot(IMG_Load((folder / "shot.png").c_str()));
    const int w = pattern.width;
    const int h = pattern.height;
    for (const int x : {0, 1, 255, 510, 511, 512, 513, w - 1}) {
        for (const int y : {0, 1, 510, 511, 512, 513, h - 1}) {
            if (x >= 640) continue;
            const auto* pixel = static_cast<Uint8*>(shot->pixels) + (1136 - h + y) * shot->pitch + 3 * x;
            const auto expected = pattern.at(static_cast<float>(x) + 0.25F, static_cast<float>(y) + 0.25F);
            for (int channel = 0; channel < 3; ++channel) {
                ASSERT_NEAR(pixel[channel], expected.at(channel), 3) << what << " at " << x << ", " << y;
            }
        }
    }
}

// Large pictures are drawn in tiles, which are used again for others: no seam, nothing left of the last picture, nor
// an edge that blends with what lies beyond, also when a picture's tiles have gone to another and it comes back.
TEST_F(BackEnd, LargePicturesAreDrawnWholeFromTilesThatAreUsedAgain) {
    const Pattern first{1100, 1000, 0};
    const Pattern second{600, 600, 200};
    files.contents["first.png"] = first.png();
    files.contents["second.png"] = second.png();

#ifdef __SANITIZE_ADDRESS__
    // Mesa's OpenGL leaves allocations behind that LeakSanitizer would report.
    constexpr std::array Renderers{true};
#else
    constexpr std::array Renderers{false, true};
#endif
    for (const bool software : Renderers) {
        const std::string renderer = software ? " in software" : " in OpenGL";
        sdl::Display display({.size = Size{640, 1136}, .offscreen = true, .software = software}, files);
        Speaker silence;
        Engine engine(setup(display.graphics(), silence));
        director().replace(scene_of<Layer>);
        const auto add = [&](const char* file) -> Sprite& {
            return director().front()->add_sprite(file,
                                                  {.at = software ? Vec2{} : Vec2{-0.25, 0.25}, .anchor = {0, 0}});
        };

        add("first.png");
        engine.draw();
        expect_shown(display, first, "the first" + renderer);

        director().front()->children().front()->remove_from_parent();
        engine.step(0);  // which destroys it
        assets().purge_images();
        Sprite& second_shown = add("second.png");
        engine.draw();
        expect_shown(display, second, "the second, in the first's tiles" + renderer);

        Sprite& first_shown = add("first.png");
        for (int frame = 0; frame < 24; ++frame) {
            first_shown.visible = frame / 4 % 2 == 0;
            second_shown.visible = !first_shown.visible;
            engine.draw();
        }
        expect_shown(display, second, "the second, back" + renderer);
        second_shown.visible = false;
        first_shown.visible = true;
        engine.draw();
        expect_shown(display, first, "the first, back" + renderer);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

// What lies beneath an opaque picture over the whole frame is not loaded, as a broken picture there shows.
TEST_F(BackEnd, NothingIsLoadedBeneathAnOpaquePictureOverTheWholeFrame) {
    files.contents["cover.png"] = Pattern{640, 1136, 0}.png();
    files.contents["holed.png"] = Pattern{640, 1136, 0, true}.png();
    const std::vector<std::tuple<const char*, std::function<void(Sprite&)>, bool>> cases{
        {"over all of it", [](Sprite&) {}, true},
        {"faintly see-through", [](Sprite& cover) { cover.opacity = 254; }, false},
        {"a point aside", [](Sprite& cover) { cover.position.x += 1; }, false},
        {"a little turned", [](Sprite& cover) { cover.rotation = 0.5; }, false},
        {"with a pixel that is not quite opaque", [](Sprite& cover) { cover.set_image("holed.png"); }, false},
    };
    for (const auto& [name, change, hides] : cases) {
        missing.clear();
        sdl::Display display({.size = Size{640, 1136}, .offscreen = true, .software = true}, files);
        Speaker silence;
        Engine engine(setup(display.graphics(), silence));
        director().replace(scene_of<Layer>);
        Node& root = *director().front();
        root.add_sprite("cut.png", {.at = {320, 568}});
        change(root.add_sprite("cover.png", {.at = {320, 568}}));
        engine.draw();
        EXPECT_EQ(missing.empty(), hides) << name;
    }
}

TEST_F(BackEnd, ManyEffectsSoundTogetherAndAStaleIdStopsNothing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sdl::Mixer mixer(files);
    Graphics nothing;
    Engine engine(setup(nothing, mixer));
    // The mixer works in order, so once it has noted a broken sound it has done all that came before.
    const auto catch_up = [&] {
        const std::string junk = "junk" + std::to_string(missing.size());
        audio().play(junk);
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (const auto before = missing.size(); missing.size() == before;) {
            ASSERT_LT(std::chrono::steady_clock::now(), patience);
            engine.step(0);
            SDL_Delay(1);
        }
    };
    files.contents["junk0"] = files.contents["junk1"] = "junk";

    audio().play_music("MainBgSound.mp3");
    const SoundId stale = audio().loop("Sparkle.mp3");
    audio().stop(stale);
    for (int i = 0; i < 32; ++i) audio().loop("Sparkle.mp3");
    audio().stop(stale);
    audio().stop(0);
    catch_up();
    EXPECT_EQ(Mix_Playing(-1), 32);

    audio().stop_effects();
    catch_up();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace engine
