#include "engine/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/journal.h"
#include "engine/sdl/packed_pixels.h"

namespace engine::sdl {
namespace {

// Large pictures share this many tiles, which are made ahead in quiet frames: the most that one of the game's frames
// shows. The pictures that have tiles keep them until another picture needs them, the longest undrawn first.
constexpr std::size_t PoolTiles = 28;
// Beyond this, the other textures that the frame does not show are given up, the longest undrawn first.
constexpr std::size_t Budget = 2 << 20;
constexpr std::size_t TileBytes = std::size_t{4} * TextureCache::Tile * TextureCache::Tile;

SDL_Point size_of(SDL_Texture* texture) {
    SDL_Point size{};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

std::size_t bytes_of(SDL_Texture* texture) {
    const SDL_Point size = size_of(texture);
    return std::size_t{4} * size.x * size.y;
}

int tiles_along(int pixels, int stride) {
    return pixels <= TextureCache::Tile ? 1 : 1 + (pixels - TextureCache::Tile + stride - 1) / stride;
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Still faint, as a close-up is in its first frames: nobody will see it come a frame late.
bool is_faint(const DrawList& frame, const DrawList::Batch& batch) {
    return frame.vertices()[batch.first_vertex].rgba[3] < 96;
}

// Or tiny, as when it zooms in, on its way to a size that is not known yet.
bool is_tiny(const DrawList& frame, float pixels_per_texel) {
    return pixels_per_texel < 0.35F * frame.pixels_per_point();
}

// A picture drawn at less than its size is held at the least detail that shows all that can be seen of it, in eighths:
// the pixels of a kitty on a small phone are fewer than half of its picture's. Drawn a little larger still looks as
// sharp.
constexpr float Slack = 1.05F;

float detail_for(float pixels_per_texel) {
    const float eighths = std::max(4.0F, std::ceil(pixels_per_texel * 8));
    return eighths >= 7 ? 1 : eighths / 8;
}

// The pieces drawn into a texture of half their size. Null if the renderer cannot do it.
Texture halved(SDL_Renderer* renderer, std::span<const TextureCache::Piece> pieces, const Rect& whole,
               SDL_Point pixels) {
    Texture half(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, (pixels.x + 1) / 2,
                                   (pixels.y + 1) / 2));
    if (!half || SDL_SetRenderTarget(renderer, half.get()) != 0) return nullptr;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_Point size = size_of(half.get());
    const Transform to_half = Transform::of({}, 0, {size.x / whole.width, size.y / whole.height}) *
                              Transform::of({-whole.x, -whole.y}, 0, {1, 1});
    for (const auto& [texture, part, texels] : pieces) {
        const Rect at = to_half.apply(part);
        const std::array corners{
            SDL_Vertex{{at.x, at.y}, {255, 255, 255, 255}, {texels.x, texels.y}},
            SDL_Vertex{{at.right(), at.y}, {255, 255, 255, 255}, {texels.right(), texels.y}},
            SDL_Vertex{{at.right(), at.top()}, {255, 255, 255, 255}, {texels.right(), texels.top()}},
            SDL_Vertex{{at.x, at.top()}, {255, 255, 255, 255}, {texels.x, texels.top()}},
        };
        constexpr std::array Indices{0, 1, 2, 0, 2, 3};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, texture, corners.data(), 4, Indices.data(), 6);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    return half;
}

}  // namespace

// Done once, by whichever thread gets to it first.
struct TextureCache::Decoding {
    std::string path;
    Uint32 format;
    std::once_flag once;
    std::optional<PackedPixels> pixels;
    std::string failure;

    void finish(const Files& files) {
        std::call_once(once, [&] {
            try {
                pixels.emplace(files.read(path, Files::Whole).value_or(""), format);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        });
    }

    // Made once the picture has been drawn at less than its size: the detail is set first, the pixels then come.
    struct LesserPixels {
        explicit LesserPixels(float wanted) : detail(wanted) {}
        const float detail;
        std::atomic<bool> done = false;
        std::optional<PackedPixels> pixels;
    };
    std::shared_ptr<LesserPixels> lesser;

    void lessen(const Files& files) {
        finish(files);
        if (pixels) lesser->pixels.emplace(*pixels, lesser->detail);
        lesser->done.store(true, std::memory_order_release);
    }
};

struct TextureCache::Picture : Image::Texture {
    explicit Picture(TextureCache& owner) : cache(owner) {}
    ~Picture() override { cache.give_up(*this); }

    TextureCache& cache;
    std::shared_ptr<Decoding> decoding;   // none for lettering
    std::vector<sdl::Texture> whole;      // one texture, or tiles
    std::vector<Piece> pieces;            // of `whole`
    std::array<sdl::Texture, 3> smaller;  // each half the size of the last, made when first needed
    Piece shrunk;                         // the last view of one of them
    std::uint64_t last_shrunk = 0;        // the frame
    Rect share{0, 0, 1, 1};
    SDL_Point pixels{};  // what `share` is in pixels
    float detail = 1;    // of the textures, as a share of the picture's own
    bool sharp = false;  // drawn too large for a lesser detail once, and so held whole from then on
    bool tiled = false;
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
    bool broken = false;
};

TextureCache::TextureCache(SDL_Renderer* renderer, const Files& files, Typesetter& typesetter)
    : renderer_(renderer),
      // Mesa's software OpenGL reorders B, G, R, A on every upload, and the software renderer R, G, B, A on every draw.
      format_(is_software(renderer) ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32),
      // Where texels are blended, neighbouring tiles share a row or column of pixels, so that each can be drawn from
      // its first pixel's centre to its last one's, and never blends in what lies beyond them.
      tile_stride_(is_software(renderer) ? Tile : Tile - 1),
      // A tile is not used for another picture until the frames that may still be drawing it are done. The software
      // renderer has drawn each frame before the next.
      frames_in_flight_(is_software(renderer) ? 1 : 3),
      files_(files),
      typesetter_(typesetter) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // before two threads race to do it
}

TextureCache::Picture& TextureCache::picture_of(Image& image) {
    if (!image.texture) image.texture = std::make_unique<Picture>(*this);
    return static_cast<Picture&>(*image.texture);
}

void TextureCache::prepare(Image& image) {
    const auto& decoding = picture_of(image).decoding = std::make_shared<Decoding>();
    decoding->path = image.path;
    decoding->format = format_;
    decoders_[next_decoder_++ % decoders_.size()].run([this, wanted = std::weak_ptr(decoding)] {
        if (const auto still = wanted.lock()) still->finish(files_);
    });
}

void TextureCache::give_up(Picture& picture) {
    if (picture.tiled) {
        for (sdl::Texture& tile : picture.whole) spare_tiles_.push_back({std::move(tile), picture.last_frame});
    }
    picture.whole.clear();
    picture.pieces.clear();
    picture.smaller = {};
    picture.bytes = 0;
    std::erase(resident_, &picture);
}

bool TextureCache::undrawn_for(std::uint64_t last_drawn, std::uint64_t frames) const {
    return last_drawn + frames <= frame_;
}

void TextureCache::make_room() {
    // A picture zooms in or out through its smaller textures, and then they wait only for the next zoom.
    for (Picture* picture : resident_) {
        if (picture->smaller[0] && undrawn_for(picture->last_shrunk, frames_in_flight_)) {
            for (sdl::Texture& smaller : picture->smaller) picture->bytes -= bytes_of(smaller.get());
            picture->smaller = {};
        }
    }
    std::size_t bytes = 0;
    for (const Picture* picture : resident_) bytes += picture->tiled ? 0 : picture->bytes;
    if (bytes > Budget) {
        std::ranges::sort(resident_, std::greater{}, &Picture::last_frame);
        for (std::size_t undrawn = resident_.size(); bytes > Budget && undrawn-- > 0;) {
            Picture& picture = *resident_[undrawn];
            if (picture.last_frame == frame_) break;
            if (picture.tiled) continue;
            bytes -= picture.bytes;
            give_up(picture);  // which takes it out of the list, after those left to look at
        }
    }
    // A frame that showed more than the pool made tiles of its own: they go again as soon as nothing draws them.
    while (tiles_alive_ > PoolTiles) {
        if (spare_tiles_.empty()) {
            Picture* undrawn = longest_undrawn_tiled(frames_in_flight_);
            if (!undrawn) break;
            give_up(*undrawn);
        }
        spare_tiles_.pop_front();
        --tiles_alive_;
    }
}

TextureCache::Picture* TextureCache::longest_undrawn_tiled(std::uint64_t frames) const {
    Picture* undrawn = nullptr;
    for (Picture* picture : resident_) {
        if (picture->tiled && undrawn_for(picture->last_frame, frames) &&
            (!undrawn || picture->last_frame < undrawn->last_frame))
            undrawn = picture;
    }
    return undrawn;
}

Texture TextureCache::make_tile() {
    Texture tile(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, Tile, Tile));
    if (tile) ++tiles_alive_;
    return tile;
}

// A spare one, or one of the picture that has not been drawn for the longest, once no frame in flight draws it. Past
// the pool's size, even one that such a frame draws: the renderer then waits for that frame, at a change of scene or
// close-up, which is better than memory without bound. Only a frame that shows more than the pool holds makes more.
Texture TextureCache::new_tile() {
    if (Texture tile = reuse_tile(frames_in_flight_)) return tile;
    if (tiles_alive_ >= PoolTiles) {
        if (Texture tile = reuse_tile(1)) return tile;
    }
    return make_tile();
}

Texture TextureCache::reuse_tile(std::uint64_t frames) {
    for (;;) {
        const auto spare = std::ranges::find_if(
            spare_tiles_, [&](const SpareTile& tile) { return undrawn_for(tile.last_drawn, frames); });
        if (spare != spare_tiles_.end()) {
            Texture tile = std::move(spare->texture);
            spare_tiles_.erase(spare);
            return tile;
        }
        Picture* undrawn = longest_undrawn_tiled(frames);
        if (!undrawn) return nullptr;
        give_up(*undrawn);
    }
}

void TextureCache::upload_tiles(Picture& picture, const PackedPixels& pixels) {
    const SDL_Rect& kept = pixels.kept();
    const Rect& share = pixels.share();
    const Vec2 per_pixel{share.width / static_cast<float>(kept.w), share.height / static_cast<float>(kept.h)};
    // Along one side of a tile: the pixels that it holds, and the span that it draws of them, in pixels from the
    // first. Inside the picture a tile ends at a pixel's centre, and the next begins there; at the picture's edge it
    // holds one more pixel, which repeats the edge if the tile has room.
    struct Span {
        int held;
        float from;
        float to;
    };
    const bool blends = tile_stride_ < Tile;
    const auto span = [blends](int start, int side) {
        const int count = std::min(Tile, side - start);
        if (!blends) return Span{count, 0, static_cast<float>(count)};
        const bool last = start + count == side;
        return Span{count + (last && count < Tile ? 1 : 0), start == 0 ? 0 : 0.5F,
                    static_cast<float>(count) - (last ? 0 : 0.5F)};
    };

    std::vector<PackedPixels::Placement> placements;
    for (int top = 0; top == 0 || top + Tile - tile_stride_ < kept.h; top += tile_stride_) {
        for (int left = 0; left == 0 || left + Tile - tile_stride_ < kept.w; left += tile_stride_) {
            Texture tile = new_tile();
            if (!tile) return give_up(picture);
            const Span across = span(left, kept.w);
            const Span down = span(top, kept.h);
            const Rect drawn{across.from, down.from, across.to - across.from, down.to - down.from};
            picture.pieces.push_back({tile.get(),
                                      {share.x + (static_cast<float>(left) + drawn.x) * per_pixel.x,
                                       share.y + (static_cast<float>(top) + drawn.y) * per_pixel.y,
                                       drawn.width * per_pixel.x, drawn.height * per_pixel.y},
                                      Transform::of({}, 0, {1.0F / Tile, 1.0F / Tile}).apply(drawn)});
            placements.push_back({tile.get(), {kept.x + left, kept.y + top, across.held, down.held}});
            picture.whole.push_back(std::move(tile));
        }
    }
    pixels.copy(placements);
}

TextureCache::Lesser TextureCache::lesser_for(Picture& picture, float pixels_per_texel, bool may_ask) {
    const std::shared_ptr<Decoding>& decoding = picture.decoding;
    if (!decoding || picture.sharp) return Lesser::None;
    if (!decoding->lesser) {
        const float detail = detail_for(pixels_per_texel);
        if (!may_ask || detail >= 1) return Lesser::None;
        decoding->lesser = std::make_shared<Decoding::LesserPixels>(detail);
        lessener_.run([this, wanted = std::weak_ptr(decoding)] {
            if (const auto still = wanted.lock()) still->lessen(files_);
        });
    }
    const Decoding::LesserPixels& lesser = *decoding->lesser;
    if (pixels_per_texel > lesser.detail * Slack) {
        picture.sharp = true;
        return Lesser::None;
    }
    if (!lesser.done.load(std::memory_order_acquire)) return Lesser::Coming;
    return lesser.pixels ? Lesser::Ready : Lesser::None;
}

void TextureCache::upload(Image& image, float pixels_per_point, bool lesser) {
    Picture& picture = picture_of(image);

    Texture whole;
    if (image.lettering) {
        const Surface pixels = typesetter_.rasterise(*image.lettering, pixels_per_point);
        if (pixels) whole.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
        picture.pixels = size_of(whole.get());
    } else if (Decoding* decoding = picture.decoding.get()) {
        decoding->finish(files_);
        picture.detail = lesser ? decoding->lesser->detail : 1;
        if (const auto& pixels = lesser ? decoding->lesser->pixels : decoding->pixels) {
            const SDL_Rect& kept = pixels->kept();
            picture.share = pixels->share();
            picture.pixels = {kept.w, kept.h};
            // Unless most of their pixels would be wasted.
            picture.tiled = kept.w > 1 && kept.h > 1 &&
                            std::size_t{8} * kept.w * kept.h >=
                                TileBytes * tiles_along(kept.w, tile_stride_) * tiles_along(kept.h, tile_stride_);
            if (picture.tiled) {
                upload_tiles(picture, *pixels);
            } else {
                whole.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, kept.w, kept.h));
                const std::array placement{PackedPixels::Placement{whole.get(), kept}};
                if (whole) pixels->copy(placement);
            }
        }
        if (picture.whole.empty() && !whole) {
            note_missing(image.path, decoding->pixels ? SDL_GetError() : decoding->failure);
        }
    }
    if (whole) {
        picture.pieces = {{whole.get(), picture.share}};
        picture.whole.push_back(std::move(whole));
    }

    picture.broken = picture.whole.empty();
    for (const sdl::Texture& texture : picture.whole) picture.bytes += bytes_of(texture.get());
    if (!picture.broken) resident_.push_back(&picture);
}

// An opaque picture, or plain colour, over the whole frame.
bool TextureCache::covers(const DrawList& frame, const DrawList::Batch& batch) {
    const Rect whole{Vec2{}, frame.frame_size()};
    if (batch.additive || batch.clip.cut_to(whole) != whole) return false;
    const auto upright_over_all = [&](std::span<const DrawList::Vertex> quad) {
        const auto at = [&](int corner) { return quad[corner].position; };
        const bool upright = (at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x) ||
                             (at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y);
        const Vec2 low{std::min(at(0).x, at(2).x), std::min(at(0).y, at(2).y)};
        const Vec2 high{std::max(at(0).x, at(2).x), std::max(at(0).y, at(2).y)};
        const Rect area{low, Size{high.x - low.x, high.y - low.y}};
        return upright && quad[0].rgba[3] == 255 && area.cut_to(whole) == whole;
    };
    bool over_all = false;
    for (auto quads = frame.vertices(batch); !quads.empty() && !over_all; quads = quads.subspan(4)) {
        over_all = upright_over_all(quads.first(4));
    }
    if (!over_all || !batch.image) return over_all;
    Decoding* decoding = batch.image->lettering ? nullptr : picture_of(*batch.image).decoding.get();
    if (!decoding) return false;
    decoding->finish(files_);  // it is wanted now anyway
    return decoding->pixels && decoding->pixels->opaque();
}

bool TextureCache::load(const DrawList& frame) {
    ++frame_;
    const std::vector<DrawList::Batch>& all = frame.batches();
    first_shown_ = all.size();
    while (first_shown_ > 0 && !covers(frame, all[first_shown_ - 1])) --first_shown_;
    first_shown_ = first_shown_ > 0 ? first_shown_ - 1 : 0;
    const auto shown = std::span(all).subspan(first_shown_);
    for (const DrawList::Batch& batch : shown) {
        if (batch.image) picture_of(*batch.image).last_frame = frame_;
    }

    const auto enough = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    bool complete = true;
    bool quiet = true;
    Image* to_lessen = nullptr;
    for (const DrawList::Batch& batch : shown) {
        if (!batch.image) continue;
        Picture& picture = picture_of(*batch.image);
        const bool held = !picture.whole.empty();
        if (picture.broken || (held && !picture.decoding)) continue;

        const float needed = frame.pixels_per_texel(batch);
        const bool tiny = is_tiny(frame, needed);
        const Lesser lesser = lesser_for(picture, needed, !tiny);
        const bool late = std::chrono::steady_clock::now() > enough;
        if (held) {
            // Held whole, it changes to the lesser detail in a quiet frame; held at that, to whole once drawn larger.
            if (picture.detail == 1 && lesser == Lesser::Ready && !to_lessen) to_lessen = batch.image;
            if (picture.detail == 1 || !picture.sharp) continue;
            give_up(picture);
        }
        quiet = false;
        if ((is_faint(frame, batch) && (late || lesser == Lesser::Coming)) || (late && tiny)) {
            complete = false;
        } else {
            upload(*batch.image, frame.pixels_per_point(), lesser == Lesser::Ready);
        }
    }
    if (quiet && to_lessen) {
        give_up(picture_of(*to_lessen));
        upload(*to_lessen, frame.pixels_per_point(), true);
        quiet = false;
    }
    make_room();
    if (quiet && tiles_alive_ < PoolTiles) {
        if (Texture tile = make_tile()) spare_tiles_.push_back({std::move(tile), 0});
    }
    return complete;
}

std::span<const TextureCache::Piece> TextureCache::view(Image& image, float pixels_per_texel) {
    Picture& picture = picture_of(image);
    pixels_per_texel /= picture.detail;
    if (picture.whole.empty() || pixels_per_texel >= 0.45F) return picture.pieces;

    std::span<const Piece> shown = picture.pieces;
    SDL_Point pixels = picture.pixels;
    for (sdl::Texture& smaller : picture.smaller) {
        if (pixels_per_texel >= 0.45F) break;
        if (!smaller) {
            smaller = halved(renderer_, shown, picture.share, pixels);
            if (!smaller) break;
            picture.bytes += bytes_of(smaller.get());
        }
        picture.last_shrunk = frame_;
        picture.shrunk = {smaller.get(), picture.share};
        shown = {&picture.shrunk, 1};
        pixels = size_of(smaller.get());
        pixels_per_texel *= 2;
    }
    return shown;
}

}  // namespace engine::sdl
