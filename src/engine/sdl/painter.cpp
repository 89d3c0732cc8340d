#include "engine/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/journal.h"

namespace engine::sdl {
namespace {

using Vertex = DrawList::Vertex;
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// Done once, by whichever thread gets to it first.
struct Decoding {
    std::string path;
    std::once_flag once{};
    std::atomic<bool> done{false};
    Surface pixels{};
    std::string failure{};

    void finish(const Files& files) {
        std::call_once(once, [&] {
            const std::string bytes = files.read(path, Files::Whole).value_or("");
            const Surface raw(IMG_Load_RW(stream_of(bytes), 1));
            // In the texture's own format, so that the upload is a plain copy.
            const bool opaque = raw && raw->format->Amask == 0 && !raw->format->palette && !SDL_HasColorKey(raw.get());
            const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
            if (raw) pixels.reset(SDL_ConvertSurfaceFormat(raw.get(), format, 0));
            if (!pixels) failure = SDL_GetError();
            done = true;
        });
    }
};

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

struct Picture : Image::Texture {
    std::shared_ptr<Decoding> decoding;  // until it is uploaded
    sdl::Texture texture;
    std::array<sdl::Texture, 3> halves;  // each half the size of the last; made when first needed
};

// Null if the renderer cannot do it.
Texture halved(SDL_Renderer* renderer, SDL_Texture* source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
    Texture half(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, (width + 1) / 2,
                                   (height + 1) / 2));
    if (!half || SDL_SetRenderTarget(renderer, half.get()) != 0) return nullptr;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return half;
}

// A picture that is drawn at much less than its size sparkles with jagged edges, unless it is shrunk in steps.
SDL_Texture* at_drawn_size(SDL_Renderer* renderer, Picture& picture, float pixels_per_texel) {
    SDL_Texture* texture = picture.texture.get();
    for (Texture& half : picture.halves) {
        if (pixels_per_texel >= 0.45F) break;
        if (!half) half = halved(renderer, texture);
        if (!half) break;
        texture = half.get();
        pixels_per_texel *= 2;
    }
    return texture;
}

// Of the largest of the quads.
float pixels_per_texel(std::span<const Vertex> quads, Size picture) {
    float most = 0;
    for (; !quads.empty(); quads = quads.subspan(4)) {
        const Vec2 share = quads[2].uv - quads[0].uv;
        const float texels = distance({share.x * picture.width, share.y * picture.height}, {});
        most = std::max(most, distance(quads[0].position, quads[2].position) / texels);
    }
    return most;
}

Picture& picture_of(Image& image) {
    return static_cast<Picture&>(*image.texture);
}

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Files& files)
    : renderer_(renderer), files_(files), software_(is_software(renderer)), typesetter_(files) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // before two threads race to do it
}

void Painter::prepare(const std::shared_ptr<Image>& image) {
    auto picture = std::make_unique<Picture>();
    picture->decoding = std::make_shared<Decoding>();
    picture->decoding->path = image->path;
    decoder_.run([this, wanted = std::weak_ptr(picture->decoding)] {
        if (const auto decoding = wanted.lock()) decoding->finish(files_);
    });
    image->texture = std::move(picture);
    to_upload_.push_back(image);
}

Size Painter::measure(const Lettering& lettering) {
    const Surface pixels = typesetter_.rasterise(lettering, 1);
    return pixels ? Size{pixels->w, pixels->h} : Size{};
}

SDL_Texture* Painter::texture_of(Image& image, float pixels_per_point) {
    if (!image.texture) {
        image.texture = std::make_unique<Picture>();
        const Surface pixels = image.lettering ? typesetter_.rasterise(*image.lettering, pixels_per_point) : nullptr;
        if (pixels) picture_of(image).texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    }
    Picture& picture = picture_of(image);
    if (const auto decoding = std::move(picture.decoding)) {
        decoding->finish(files_);
        if (decoding->pixels) picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, decoding->pixels.get()));
        if (!picture.texture) note_missing(image.path, decoding->pixels ? SDL_GetError() : decoding->failure);
    }
    return picture.texture.get();
}

// A little in each frame, so that a close-up does not bring all its uploads with it.
void Painter::upload_ahead() {
    using Clock = std::chrono::steady_clock;
    const auto enough = Clock::now() + std::chrono::milliseconds(1);
    for (; !to_upload_.empty() && Clock::now() < enough; to_upload_.pop_front()) {
        const auto image = to_upload_.front().lock();
        if (!image || !picture_of(*image).decoding) continue;
        if (!picture_of(*image).decoding->done) return;
        texture_of(*image, 1);
    }
}

// The software renderer overflows, and crashes, on a large textured triangle. Upright quads it copies whole.
Painter::Vertices Painter::in_small_pieces(Vertices quads, const Rect& clip) {
    constexpr float Longest = 192;
    pieces_.clear();
    for (; !quads.empty(); quads = quads.subspan(4)) {
        const Vertex& corner = quads[0];
        const Transform place{quads[1].position - corner.position, quads[3].position - corner.position,
                              corner.position};
        const Transform uv{quads[1].uv - corner.uv, quads[3].uv - corner.uv, corner.uv};
        const bool upright = place.x_axis.y == 0 && place.y_axis.x == 0 && place.x_axis.x > 0 && place.y_axis.y > 0 &&
                             uv.x_axis.x > 0 && uv.y_axis.y > 0;
        const auto cuts = [&](Vec2 side) { return upright ? 1 : 1 + static_cast<int>(distance(side, {}) / Longest); };
        const int across = cuts(place.x_axis);
        const int down = cuts(place.y_axis);

        for (int piece = 0; piece < across * down; ++piece) {
            const auto at = [&](int right, int lower) {
                const int row = piece / across + lower;
                return Vec2{static_cast<double>(piece % across + right) / across, static_cast<double>(row) / down};
            };
            if (!place.apply(Rect{at(0, 0), Size{1.0 / across, 1.0 / down}}).meets(clip)) continue;
            for (const Vec2 share : {at(0, 0), at(1, 0), at(1, 1), at(0, 1)}) {
                const Vec2 texel = uv.apply(share);
                pieces_.push_back({place.apply(share),
                                   corner.rgba,
                                   {std::clamp(texel.x, 0.0F, 1.0F), std::clamp(texel.y, 0.0F, 1.0F)}});
            }
        }
    }
    return pieces_;
}

void Painter::draw_quads(SDL_Texture* texture, Vertices quads) {
    const std::size_t needed = quads.size() / 4 * 6;
    for (int quad = static_cast<int>(indices_.size() / 6); indices_.size() < needed; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(quads.data()),
                       static_cast<int>(quads.size()), indices_.data(), static_cast<int>(needed));
}

void Painter::load(const DrawList& frame) {
    for (const DrawList::Batch& batch : frame.batches()) {
        if (batch.image) texture_of(*batch.image, frame.pixels_per_point());
    }
    upload_ahead();
}

void Painter::draw(const DrawList& frame) {
    load(frame);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer_);

    for (const DrawList::Batch& batch : frame.batches()) {
        SDL_Texture* texture = batch.image ? picture_of(*batch.image).texture.get() : nullptr;
        if (batch.image && !texture) continue;
        const Vertices quads = Vertices(frame.vertices()).subspan(batch.first_vertex, batch.vertex_count);
        if (texture && !software_ && !batch.image->lettering) {
            texture = at_drawn_size(renderer_, picture_of(*batch.image), pixels_per_texel(quads, batch.image->size));
        }
        if (texture) SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const Rect& area = batch.clip;
        const SDL_Rect clip{whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        draw_quads(texture, software_ && texture ? in_small_pieces(quads, area) : quads);
    }
}

}  // namespace engine::sdl
