/*
 * Draws text with SDL_ttf and measures it, where it can, without drawing. Both go through
 * `set_up`, which fetches the font's one shared face and changes its size, style and alignment, so
 * what an earlier call left there must not be relied on. An outline is a second drawing in its own
 * colour, smeared round a circle and laid beneath the letters.
 */
#include "engine/sdl/typesetter.h"

#include <algorithm>
#include <cmath>

#include "engine/journal.h"

namespace engine::sdl {
namespace {

int alignment_of(Align align) {
    if (align == Align::Left) return TTF_WRAPPED_ALIGN_LEFT;
    return align == Align::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
}

// The same pixels on a clear ground that is `margin` wider all round, drawn at each offset within that margin.
Surface smeared(SDL_Surface* letters, int margin, Colour ground) {
    Surface wider(SDL_CreateRGBSurfaceWithFormat(0, letters->w + 2 * margin, letters->h + 2 * margin, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    if (!wider) return wider;
    // Clear, but already in the outline's colour: blending soft edges onto clear black would
    // darken them.
    SDL_FillRect(wider.get(), nullptr, SDL_MapRGBA(wider->format, ground.r, ground.g, ground.b, 0));
    constexpr int Directions = 16;
    for (int i = 0; i < Directions; ++i) {
        const float angle = 360.0F * static_cast<float>(i) / Directions * RadiansPerDegree;
        // From 0 to twice the margin, so no copy leaves the surface: with a margin of 3, a share
        // of -1 gives 0, 0 gives 3 and 1 gives 6.
        const auto along = [margin](float share) { return static_cast<int>(std::lround(margin * (1.0 + share))); };
        SDL_Rect to{along(std::cos(angle)), along(std::sin(angle)), 0, 0};
        SDL_BlitSurface(letters, nullptr, wider.get(), &to);
    }
    return wider;
}

}  // namespace

Typesetter::Typesetter(const Files& files) : files_(files) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    // The faces must be closed while SDL_ttf still runs; left to the member's own destructor, they
    // would close after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Typesetter::font(const std::string& path) {
    // A font that fails keeps its entry with a null face, so it is read and noted only once.
    const auto [entry, fresh] = fonts_.try_emplace(path);
    Font& loaded = entry->second;
    if (fresh) {
        loaded.bytes = files_.read(path, Files::Whole).value_or("");
        // SDL_ttf goes on reading the stream while the face is open, so the bytes stay beside it.
        // The 1 hands it the stream to close; `set_up` replaces the size of 20.
        loaded.face.reset(TTF_OpenFontRW(stream_of(loaded.bytes), 1, 20));
        if (!loaded.face) note_missing(path, SDL_GetError());
    }
    return loaded.face.get();
}

TTF_Font* Typesetter::set_up(const TextStyle& style, float pixels_per_point) {
    TTF_Font* face = font(style.font);
    if (!face) return nullptr;
    TTF_SetFontSize(face, static_cast<int>(std::lround(style.size * pixels_per_point)));
    TTF_SetFontStyle(face, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(face, alignment_of(style.align));
    return face;
}

std::optional<SDL_Point> Typesetter::measure(const Lettering& lettering) {
    const std::string& text = lettering.text;
    // Lines are set one below the other, each as wide as it is alone. A last line break, or a carriage return, is set
    // in a way of its own, which only drawing shows.
    if (text.ends_with('\n') || text.find('\r') != std::string::npos) {
        Lettering plain = lettering;
        plain.style.outline = 0;
        const Surface pixels = rasterise(plain, 1);
        if (!pixels) return std::nullopt;
        return SDL_Point{pixels->w, pixels->h};
    }
    TTF_Font* face = set_up(lettering.style, 1);
    if (!face) return std::nullopt;
    SDL_Point size{};
    int line_height = 0;
    int lines = 0;
    // Empty text still counts as one line. For "ab\ncd" the starts are 0 and 3, then 6 ends the
    // loop with two lines.
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        int width = 0;
        if (TTF_SizeUTF8(face, text.substr(start, end - start).c_str(), &width, &line_height) != 0) return std::nullopt;
        size.x = std::max(size.x, width);
        start = end + 1;
    }
    const int skip = TTF_FontLineSkip(face);
    // With a line height of 24 and a skip of 22, three lines take 24 + 2 * 22 = 68.
    size.y = std::max(line_height, skip) + skip * (lines - 1);
    return size;
}

Surface Typesetter::rasterise(const Lettering& lettering, float pixels_per_point) {
    const TextStyle& style = lettering.style;
    TTF_Font* face = set_up(style, pixels_per_point);
    if (!face) return nullptr;
    const auto render = [&](Colour c) {
        // A wrap width of 0 breaks lines only at line breaks in the text.
        return Surface(TTF_RenderUTF8_Blended_Wrapped(face, lettering.text.c_str(), {c.r, c.g, c.b, 255}, 0));
    };

    Surface letters = render(style.colour);
    if (!letters || style.outline <= 0) return letters;
    // The font's own outlining changes the line spacing and leaves hollow letters, so the edge is smeared on.
    const int margin = static_cast<int>(std::ceil(style.outline * pixels_per_point));
    const Surface shadow = render(style.outline_colour);
    // If the shadow or the wider surface fails, the result is null, not letters without their
    // edge.
    Surface edged = shadow ? smeared(shadow.get(), margin, style.outline_colour) : nullptr;
    SDL_Rect inside{margin, margin, 0, 0};
    if (edged) SDL_BlitSurface(letters.get(), nullptr, edged.get(), &inside);
    return edged;
}

}  // namespace engine::sdl
