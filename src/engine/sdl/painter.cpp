#include "engine/sdl/painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/journal.h"

namespace engine::sdl {
namespace {

struct Uploaded : Image::Texture {
    SDL_Texture* texture = nullptr;
    ~Uploaded() override {
        if (texture) SDL_DestroyTexture(texture);
    }
};

SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Files& files) : renderer_(renderer), files_(files) {
    TTF_Init();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Painter::~Painter() {
    TTF_Quit();
}

SDL_Surface* Painter::rasterise(const Lettering& lettering, float density) {
    const TextStyle& style = lettering.style;
    const std::string bytes = files_.read(style.font, Files::Whole).value_or("");
    TTF_Font* font = TTF_OpenFontRW(reader(bytes), 1, static_cast<int>(style.size * density));
    if (!font) return nullptr;
    const auto render = [&](Colour c) {
        return TTF_RenderUTF8_Blended_Wrapped(font, lettering.text.c_str(), {c.r, c.g, c.b, 255}, 0);
    };
    SDL_Surface* text = render(style.colour);
    if (const int outline = static_cast<int>(std::lround(style.outline * density)); text && outline > 0) {
        TTF_SetFontOutline(font, outline);
        SDL_Surface* edged = render(style.outline_colour);
        SDL_Rect inside{outline, outline, 0, 0};
        SDL_BlitSurface(text, nullptr, edged, &inside);
        SDL_FreeSurface(text);
        text = edged;
    }
    TTF_CloseFont(font);
    return text;
}

Size Painter::measure(const Lettering& lettering) {
    SDL_Surface* surface = rasterise(lettering, 1);
    const Size size = surface ? Size{surface->w, surface->h} : Size{};
    SDL_FreeSurface(surface);
    return size;
}

SDL_Texture* Painter::texture_of(Image& image, float density) {
    if (!image.texture) {
        auto uploaded = std::make_unique<Uploaded>();
        SDL_Surface* surface = image.lettering
                                   ? rasterise(*image.lettering, density)
                                   : IMG_Load_RW(reader(files_.read(image.path, Files::Whole).value_or("")), 1);
        if (surface) uploaded->texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (!uploaded->texture) note_missing(image.path, SDL_GetError());
        SDL_FreeSurface(surface);
        image.texture = std::move(uploaded);
    }
    return static_cast<Uploaded&>(*image.texture).texture;
}

void Painter::draw_quads(SDL_Texture* texture, const DrawList::Vertex* vertices, std::size_t count) {
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    const std::size_t needed = count / 4 * 6;
    for (int quad = static_cast<int>(indices_.size() / 6); indices_.size() < needed; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), static_cast<int>(count),
                       indices_.data(), static_cast<int>(needed));
}

void Painter::draw(const DrawList& frame) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer_);
    for (const DrawList::Batch& batch : frame.batches()) {
        SDL_Texture* texture = batch.image ? texture_of(*batch.image, frame.pixels_per_point()) : nullptr;
        if (batch.image && !texture) continue;
        if (texture) SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
        const SDL_Rect clip{whole(batch.clip.x), whole(batch.clip.y), whole(batch.clip.width),
                            whole(batch.clip.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
        draw_quads(texture, &frame.vertices()[batch.first_vertex], batch.vertex_count);
    }
}

}  // namespace engine::sdl
