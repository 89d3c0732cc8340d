// The real back end, with the baked assets: pixels come out, and sound does.
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstring>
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
#include "engine/sdl/packed_pixels.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/typesetter.h"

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

// Measured without drawing: as large as it is drawn, whatever its lines, and none of a broken font.
TEST_F(BackEnd, LetteringIsMeasuredAsLargeAsItIsDrawn) {
    sdl::Typesetter typesetter(files);
    for (const char* text : {"0%", "Loading...", "I", " spaced ", "Wjg,", "two\nlines", "1\n22\n\n4444", "\nbelow",
                             "Ünïcödé", "after\n", "carriage\r\nreturn"}) {
        for (const TextStyle& style : {TextStyle{"Arial Bold.ttf", 50, White, true, 2},
                                       TextStyle{"Arial Bold.ttf", 13, White, false, 0, Black, Align::Right}}) {
            const Lettering lettering{text, style};
            Lettering plain = lettering;
            plain.style.outline = 0;
            const sdl::Surface drawn = typesetter.rasterise(plain, 1);
            ASSERT_TRUE(drawn);
            const auto measured = typesetter.measure(lettering);
            ASSERT_TRUE(measured);
            EXPECT_EQ(measured->x, drawn->w) << text;
            EXPECT_EQ(measured->y, drawn->h) << text;
        }
    }
    EXPECT_FALSE(typesetter.measure({"I", {"junk.ttf"}}));
}

using Rgba = std::array<Uint8, 4>;

std::string png_of(int width, int height, const std::function<Rgba(int x, int y)>& colour) {
    const sdl::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < width; ++x) std::ranges::copy(colour(x, y), row + 4 * x);
    }
    const ScratchFolder folder;
    IMG_SavePNG(picture.get(), (folder / "picture.png").c_str());
    return sdl::BundledFiles(folder / "").read("picture.png", Files::Whole).value();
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
        return png_of(width, height, [this](int x, int y) {
            const auto [r, g, b] = at(static_cast<float>(x), static_cast<float>(y));
            const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value)); };
            return Rgba{channel(r), channel(g), channel(b), static_cast<Uint8>(holed && x + y == 0 ? 254 : 255)};
        });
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

// The pixels of a packed picture, as a texture takes them.
std::vector<Rgba> unpacked(const sdl::PackedPixels& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
    const sdl::Surface target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    const sdl::Texture texture(
        SDL_CreateTexture(renderer.get(), pixels.format(), SDL_TEXTUREACCESS_STATIC, width, height));
    const std::array whole{sdl::PackedPixels::Placement{texture.get(), {0, 0, width, height}}};
    pixels.copy(whole);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    std::vector<Rgba> all(std::size_t{1} * width * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&all[y * width], static_cast<Uint8*>(target->pixels) + y * target->pitch, 4 * width);
    return all;
}

// Each pixel of a lesser picture averages the part of the old one that it covers, and a clear pixel darkens nothing.
TEST(PackedPixels, ALesserPictureAveragesWhatEachPixelCovers) {
    const auto ramp = [](int x, int) { return Rgba{static_cast<Uint8>(32 * x), 0, 0, 255}; };
    const auto red_then_clear = [](int x, int) { return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0}; };
    const std::vector<std::tuple<std::string, std::function<Rgba(int, int)>, float, std::vector<Rgba>>> cases{
        {"a ramp at half", ramp, 0.5F, {{16, 0, 0, 255}, {80, 0, 0, 255}, {144, 0, 0, 255}, {208, 0, 0, 255}}},
        {"a ramp at five eighths",
         ramp,
         0.625F,
         {{12, 0, 0, 255}, {60, 0, 0, 255}, {112, 0, 0, 255}, {164, 0, 0, 255}, {212, 0, 0, 255}}},
        {"red beside clear, at half", red_then_clear, 0.5F, {{255, 0, 0, 255}, {0, 0, 0, 0}}},
        {"red beside clear, at three quarters",
         red_then_clear,
         0.75F,
         {{255, 0, 0, 255}, {255, 0, 0, 128}, {0, 0, 0, 0}}},
    };
    for (const auto& [name, colour, detail, expected] : cases) {
        const int width = name.starts_with("a ramp") ? 8 : 4;
        const sdl::PackedPixels whole(png_of(width, 1, colour), SDL_PIXELFORMAT_RGBA32);
        const sdl::PackedPixels lesser(whole, detail);
        EXPECT_EQ(lesser.height(), 1) << name;
        EXPECT_EQ(unpacked(lesser), expected) << name;
    }
}

// JPEGs are decoded a row at a time, as SDL would decode them whole, and a broken one is noticed.
TEST(PackedPixels, AJpegComesAsSdlWouldDecodeIt) {
    const std::string file = sdl::BundledFiles(TARNAVELLE_ASSETS).read("Level_BG_New.jpg", Files::Whole).value();
    const std::vector<Rgba> rows = unpacked(sdl::PackedPixels(file, SDL_PIXELFORMAT_RGBA32));
    const sdl::Surface decoded(IMG_Load_RW(sdl::stream_of(file), 1));
    const sdl::Surface whole(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rows.size(), std::size_t{1} * whole->w * whole->h);
    double difference = 0;
    for (int y = 0; y < whole->h; ++y) {
        const auto* row = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
        for (int x = 0; x < whole->w; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                difference += std::abs(rows[y * whole->w + x].at(channel) - row[4 * x + channel]);
            }
        }
    }
    EXPECT_LT(difference / static_cast<double>(rows.size() * 4), 1.0) << "on average, in levels of 255";
    EXPECT_THROW(sdl::PackedPixels(file.substr(0, 200), SDL_PIXELFORMAT_RGBA32), std::runtime_error);
}

// The pixels that a picture's textures hold for it.
double held(sdl::TextureCache& cache, Image& image) {
    double pixels = 0;
    for (const auto& [texture, part, texels] : cache.view(image, 1)) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        pixels += texels.width * width * texels.height * height;
    }
    return pixels;
}

// Drawn at less than its size, a picture is held at less once the lesser pixels are ready, and whole again as soon as
// it is drawn larger. One that is still faint waits for them, unless it grows past them; one that is tiny, on its way
// to a size not known yet, is held whole.
TEST(TextureCache, APictureDrawnSmallIsHeldAtTheDetailThatShows) {
    MemoryFiles files;
    files.contents["pattern.png"] = Pattern{1100, 1000, 0}.png();
    const sdl::Surface target(SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32));
    const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    sdl::Typesetter typesetter(files);
    sdl::TextureCache cache(renderer.get(), files, typesetter);

    constexpr double Whole = 1100.0 * 1000;
    constexpr double AtFiveEighths = 688.0 * 625;
    const auto load = [&](Image& image, double scale, std::uint8_t alpha = 255) {
        DrawList frame;
        frame.begin({640, 1136}, {640, 1136});
        frame.add({.image = &image, .area = {{}, image.size}, .alpha = alpha}, Transform::of({}, 0, {scale, scale}));
        cache.load(frame);
        return held(cache, image);
    };
    // Until the lesser pixels come, or long after they would have.
    const auto soon = [&](Image& image, double scale, std::uint8_t alpha = 255) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        double pixels = load(image, scale, alpha);
        while (pixels != AtFiveEighths && std::chrono::steady_clock::now() < give_up)
            pixels = load(image, scale, alpha);
        return pixels;
    };
    // Long enough for them to come.
    const auto a_while = [&](Image& image, double scale) {
        const auto enough = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        double pixels = load(image, scale);
        while (std::chrono::steady_clock::now() < enough) pixels = load(image, scale);
        return pixels;
    };

    Image shown{"pattern.png", {1100, 1000}};
    cache.prepare(shown);
    EXPECT_EQ(load(shown, 0.6), Whole) << "at once";
    EXPECT_EQ(soon(shown, 0.6), AtFiveEighths) << "in a while";
    EXPECT_EQ(load(shown, 0.65), AtFiveEighths) << "a little larger";
    EXPECT_EQ(load(shown, 0.8), Whole) << "larger";
    EXPECT_EQ(a_while(shown, 0.6), Whole) << "small again, once it has been drawn larger";

    Image faint{"pattern.png", {1100, 1000}};
    cache.prepare(faint);
    EXPECT_EQ(load(faint, 0.6, 50), 0);
    EXPECT_EQ(soon(faint, 0.6, 50), AtFiveEighths);
    Image growing{"pattern.png", {1100, 1000}};
    cache.prepare(growing);
    EXPECT_EQ(load(growing, 0.45, 50), 0);
    EXPECT_EQ(load(growing, 0.6, 50), Whole) << "grown past the detail that it waits for";

    Image tiny{"pattern.png", {1100, 1000}};
    cache.prepare(tiny);
    EXPECT_EQ(a_while(tiny, 0.2), Whole);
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
