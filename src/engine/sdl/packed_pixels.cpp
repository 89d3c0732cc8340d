#include "engine/sdl/packed_pixels.h"

#include <SDL_image.h>
#include <lz4.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace engine::sdl {
namespace {

constexpr Uint32 Format = SDL_PIXELFORMAT_ARGB8888;
constexpr int PixelBytes = 4;
constexpr int BandRows = 32;

const Uint8* pixel_at(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * surface.format->BytesPerPixel;
}

bool is_one_colour(const SDL_Surface& surface) {
    const int step = surface.format->BytesPerPixel;
    const std::span top(pixel_at(surface, 0, 0), surface.w * step);
    if (!std::equal(top.begin() + step, top.end(), top.begin())) return false;
    for (int y = 1; y < surface.h; ++y) {
        if (!std::equal(top.begin(), top.end(), pixel_at(surface, 0, y))) return false;
    }
    return true;
}

// With a clear rim, into which the edges can fade.
SDL_Rect painted_part(const SDL_Surface& surface) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (surface.format->Amask == 0) return whole;

    constexpr int Rim = 4;
    const auto painted = [mask = surface.format->Amask](Uint32 pixel) { return (pixel & mask) != 0; };
    SDL_Rect part{};
    for (int y = 0; y < surface.h; ++y) {
        const std::span row(reinterpret_cast<const Uint32*>(pixel_at(surface, 0, y)), surface.w);
        const auto first = std::ranges::find_if(row, painted);
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), painted).base();
        const SDL_Rect line{static_cast<int>(first - row.begin()) - Rim, y - Rim,
                            static_cast<int>(last - first) + 2 * Rim, 1 + 2 * Rim};
        SDL_UnionRect(&part, &line, &part);
    }
    return SDL_IntersectRect(&part, &whole, &part) ? part : SDL_Rect{0, 0, 1, 1};
}

}  // namespace

PackedPixels::PackedPixels(const std::string& file) {
    Surface decoded(IMG_Load_RW(stream_of(file), 1));
    if (decoded && (decoded->format->palette || SDL_HasColorKey(decoded.get()))) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), Format, 0));
    }
    if (!decoded) throw std::runtime_error(SDL_GetError());

    // A dimmer is as good stretched from a patch. Not from one pixel: the software renderer cannot draw part of one.
    const SDL_Rect patch{0, 0, std::min(decoded->w, 128), std::min(decoded->h, 128)};
    const bool plain = is_one_colour(*decoded);
    const SDL_Rect part = plain ? patch : painted_part(*decoded);
    const Size whole = plain ? Size{patch.w, patch.h} : Size{decoded->w, decoded->h};
    width_ = part.w;
    height_ = part.h;
    const Rect pixels{part.x, part.y, part.w, part.h};
    kept_ = {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width, pixels.height / whole.height};

    const int pitch = width_ * PixelBytes;
    std::string band(pitch * BandRows, '\0');
    std::string packed(LZ4_compressBound(pitch * BandRows), '\0');
    for (int y = 0; y < height_; y += BandRows) {
        const int rows = std::min(BandRows, height_ - y);
        SDL_ConvertPixels(width_, rows, decoded->format->format, pixel_at(*decoded, part.x, part.y + y), decoded->pitch,
                          Format, band.data(), pitch);
        bands_.emplace_back(
            packed, 0, LZ4_compress_default(band.data(), packed.data(), pitch * rows, static_cast<int>(packed.size())));
    }
}

Texture PackedPixels::upload(SDL_Renderer* renderer) const {
    Texture texture(SDL_CreateTexture(renderer, Format, SDL_TEXTUREACCESS_STATIC, width_, height_));
    if (!texture) return nullptr;

    const int pitch = width_ * PixelBytes;
    std::string band(pitch * BandRows, '\0');
    SDL_Rect rows{0, 0, width_, 0};
    for (const std::string& packed : bands_) {
        rows.h =
            LZ4_decompress_safe(packed.data(), band.data(), static_cast<int>(packed.size()), pitch * BandRows) / pitch;
        SDL_UpdateTexture(texture.get(), &rows, band.data(), pitch);
        rows.y += rows.h;
    }
    return texture;
}

}  // namespace engine::sdl
