#include "engine/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "engine/journal.h"
#include "engine/sdl/packed_pixels.h"

namespace engine::sdl {
namespace {

// Beyond this, textures that the frame does not show are given up, the longest unused first.
constexpr std::size_t Budget = 16 << 20;

SDL_Point size_of(SDL_Texture* texture) {
    SDL_Point size{};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

// Still faint or tiny, as a close-up is in its first frames: nobody will see it come a frame late.
bool is_only_appearing(const DrawList& frame, const DrawList::Batch& batch) {
    return frame.vertices()[batch.first_vertex].rgba[3] < 96 ||
           frame.pixels_per_texel(batch) < 0.35F * frame.pixels_per_point();
}

// Null if the renderer cannot do it.
Texture halved(SDL_Renderer* renderer, SDL_Texture* source) {
    const SDL_Point size = size_of(source);
    Texture half(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, (size.x + 1) / 2,
                                   (size.y + 1) / 2));
    if (!half || SDL_SetRenderTarget(renderer, half.get()) != 0) return nullptr;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return half;
}

}  // namespace

// Done once, by whichever thread gets to it first.
struct TextureCache::Decoding {
    std::string path;
    std::once_flag once;
    std::optional<PackedPixels> pixels;
    std::string failure;

    void finish(const Files& files) {
        std::call_once(once, [&] {
            try {
                pixels.emplace(files.read(path, Files::Whole).value_or(""));
            } catch (const std::exception& error) {
                failure = error.what();
            }
        });
    }
};

struct TextureCache::Picture : Image::Texture {
    explicit Picture(TextureCache& owner) : cache(owner) {}
    ~Picture() override { std::erase(cache.resident_, this); }

    TextureCache& cache;
    std::shared_ptr<Decoding> decoding;  // none for lettering
    std::array<sdl::Texture, 4> sizes;   // the whole, then each half the size of the last, made when first needed
    Rect part{0, 0, 1, 1};
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
    bool broken = false;
};

TextureCache::TextureCache(SDL_Renderer* renderer, const Files& files, Typesetter& typesetter)
    : renderer_(renderer), files_(files), typesetter_(typesetter) {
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
    decoder_.run([this, wanted = std::weak_ptr(decoding)] {
        if (const auto still = wanted.lock()) still->finish(files_);
    });
}

void TextureCache::make_room(std::size_t bytes) {
    for (const Picture* picture : resident_) bytes += picture->bytes;
    std::ranges::sort(resident_, std::greater{}, &Picture::last_frame);
    while (bytes > Budget && !resident_.empty() && resident_.back()->last_frame != frame_) {
        bytes -= resident_.back()->bytes;
        resident_.back()->sizes = {};
        resident_.pop_back();
    }
}

void TextureCache::upload(Image& image, float pixels_per_point) {
    Picture& picture = picture_of(image);
    Texture& texture = picture.sizes.front();
    make_room(static_cast<std::size_t>(4 * image.size.width * image.size.height));

    if (image.lettering) {
        const Surface pixels = typesetter_.rasterise(*image.lettering, pixels_per_point);
        if (pixels) texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    } else if (Decoding* decoding = picture.decoding.get()) {
        decoding->finish(files_);
        if (decoding->pixels) {
            texture = decoding->pixels->upload(renderer_);
            picture.part = decoding->pixels->share();
        }
        if (!texture) note_missing(image.path, decoding->pixels ? SDL_GetError() : decoding->failure);
    }

    picture.broken = !texture;
    const SDL_Point size = size_of(texture.get());
    picture.bytes = std::size_t{4} * size.x * size.y;
    if (texture) resident_.push_back(&picture);
}

bool TextureCache::load(const DrawList& frame) {
    ++frame_;
    for (const DrawList::Batch& batch : frame.batches()) {
        if (batch.image) picture_of(*batch.image).last_frame = frame_;
    }

    const auto enough = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    bool complete = true;
    for (const DrawList::Batch& batch : frame.batches()) {
        if (!batch.image) continue;
        const Picture& picture = picture_of(*batch.image);
        if (picture.sizes.front() || picture.broken) continue;
        if (std::chrono::steady_clock::now() > enough && is_only_appearing(frame, batch)) {
            complete = false;
        } else {
            upload(*batch.image, frame.pixels_per_point());
        }
    }
    return complete;
}

TextureCache::View TextureCache::view(Image& image, float pixels_per_texel) {
    Picture& picture = picture_of(image);
    auto* size = picture.sizes.begin();
    for (; *size && size + 1 != picture.sizes.end() && pixels_per_texel < 0.45F; ++size, pixels_per_texel *= 2) {
        if (!size[1]) size[1] = halved(renderer_, size->get());
        if (!size[1]) break;
    }
    return {size->get(), picture.part};
}

}  // namespace engine::sdl
