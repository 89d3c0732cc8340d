/*
 * Keeps a picture as separately LZ4-compressed bands of up to 16 rows and writes parts of it into
 * textures. Both constructors hand pack a function that delivers the next row, so a decoder and a
 * shrinking copy of another picture share one path. While packing, a Survey sees each row and
 * settles which part is worth keeping in a texture. Later, copy unpacks one band at a time into a
 * buffer of its own and changes nothing in the object.
 */
#include "engine/sdl/packed_pixels.h"

#include <SDL_image.h>
#include <lz4.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/sdl/picture_rows.h"

namespace engine::sdl {
namespace {

constexpr int PixelBytes = 4;
constexpr int BandRows = 16;

// Finds, row by row, how little of a picture a texture needs to hold.
class Survey {
public:
    // Rows must come from y = 0 on, as the first pixel of that row is the colour that the others
    // are compared with. Alpha is the fourth byte in memory in both pixel formats, and the swap
    // brings it to the top bits on any processor.
    void add(std::span<const Uint32> row, int y) {
        if (y == 0) first_ = row.front();
        one_colour_ = one_colour_ && std::ranges::count(row, first_) == std::ssize(row);

        const auto painted = [](Uint32 pixel) { return SDL_SwapLE32(pixel) >> 24 != 0; };
        opaque_ = opaque_ && std::ranges::all_of(row, [](Uint32 pixel) { return SDL_SwapLE32(pixel) >> 24 == 0xFF; });
        const auto first = std::ranges::find_if(row, painted);
        if (first == row.end()) return;
        const auto last = std::find_if(row.rbegin(), row.rend(), painted).base();
        // `last` is one past the last painted pixel. With pixels 10 to 19 painted in row 7, the
        // line is x 6, y 3, 18 wide and 9 high. It may reach outside the picture; pack cuts it
        // back.
        const SDL_Rect line{static_cast<int>(first - row.begin()) - Rim, y - Rim,
                            static_cast<int>(last - first) + 2 * Rim, 1 + 2 * Rim};
        // The union with an empty rectangle is the other one, so the first painted row needs no
        // special case.
        SDL_UnionRect(&painted_, &line, &painted_);
    }

    bool one_colour() const { return one_colour_; }
    bool opaque() const { return opaque_; }
    const SDL_Rect& painted() const { return painted_; }

private:
    static constexpr int Rim = 4;  // clear, for the edges to fade into

    Uint32 first_ = 0;
    bool one_colour_ = true;
    bool opaque_ = true;
    SDL_Rect painted_{};
};

// Along one side of a picture that is made smaller: the old pixels that each new one covers, and how much of it.
struct Cover {
    int first;
    std::array<float, 3> weights;  // of `first` and the next two, which add up to one
};

// Making 3 pixels into 2 gives a step of 1.5. The first new pixel covers 0 to 1.5, with weights
// 2/3, 1/3 and 0; the second covers 1.5 to 3, so it starts at old pixel 1 with weights 1/3, 2/3
// and 0.
std::vector<Cover> covers(int old_pixels, int new_pixels) {
    const double step = static_cast<double>(old_pixels) / new_pixels;  // from 1 to 2, so three pixels at most
    std::vector<Cover> all(new_pixels);
    for (int each = 0; each < new_pixels; ++each) {
        const double from = each * step;
        const double to = std::min((each + 1) * step, static_cast<double>(old_pixels));
        Cover& cover = all[each];
        cover.first = static_cast<int>(from);
        cover.weights = {};
        for (int next = 0; next < 3 && cover.first + next < old_pixels; ++next) {
            const double left = std::max(from, static_cast<double>(cover.first + next));
            const double right = std::min(to, static_cast<double>(cover.first + next + 1));
            cover.weights.at(next) = static_cast<float>(std::max(0.0, right - left) / (to - from));
        }
    }
    return all;
}

// Colours are averaged as they show, in proportion to how opaque they are, or clear pixels would darken the edges.
using Premultiplied = std::vector<std::array<float, 4>>;

void add_premultiplied(std::span<const Uint32> row, std::span<const Cover> across, float weight, Premultiplied& sum) {
    for (std::size_t each = 0; each < across.size(); ++each) {
        const Cover& cover = across[each];
        std::array<float, 4>& into = sum[each];
        for (int next = 0; next < 3; ++next) {
            const float share = cover.weights.at(next) * weight;
            // Beyond the right edge the weights are zero, so this also keeps the index below
            // within the row.
            if (share == 0) continue;
            const auto* bytes = reinterpret_cast<const Uint8*>(&row[cover.first + next]);
            const float alpha = bytes[3];
            for (int channel = 0; channel < 3; ++channel) into.at(channel) += share * bytes[channel] * alpha;
            into[3] += share * alpha;
        }
    }
}

// Dividing by the summed alpha undoes the weighting. An opaque red of 200 and a clear pixel, half
// each, sum to 25500 and 127.5, which gives red 200 at alpha 128. Where alpha is zero the pixel
// stays all zero, without a division.
Uint32 unpremultiplied(const std::array<float, 4>& sum) {
    std::array<Uint8, 4> bytes{};
    const float alpha = sum[3];
    if (alpha > 0) {
        for (int channel = 0; channel < 3; ++channel) {
            bytes.at(channel) = static_cast<Uint8>(std::min(255.0F, std::round(sum.at(channel) / alpha)));
        }
        bytes[3] = static_cast<Uint8>(std::min(255.0F, std::round(alpha)));
    }
    Uint32 pixel = 0;
    std::memcpy(&pixel, bytes.data(), sizeof pixel);
    return pixel;
}

}  // namespace

PackedPixels::PackedPixels(const PackedPixels& whole, float detail) : format_(whole.format_) {
    const auto lesser = [&](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * detail))); };
    const std::vector<Cover> across = covers(whole.width_, lesser(whole.width_));
    const std::vector<Cover> down = covers(whole.height_, lesser(whole.height_));
    std::vector<Uint32> band;
    // No band is unpacked yet. The covers move down the picture, so successive rows mostly find
    // their band still in the buffer.
    int unpacked = -1;
    Premultiplied sum(across.size());
    int next_row = 0;
    pack(static_cast<int>(across.size()), static_cast<int>(down.size()), [&](Row row) {
        // Counts on pack asking for each row once, from the top.
        const Cover& cover = down[next_row++];
        std::ranges::fill(sum, std::array<float, 4>{});
        for (int next = 0; next < 3; ++next) {
            const int y = cover.first + next;
            if (cover.weights.at(next) == 0 || y >= whole.height_) continue;
            if (y / BandRows != unpacked) whole.unpack(unpacked = y / BandRows, band);
            add_premultiplied(std::span(band).subspan((y % BandRows) * whole.width_, whole.width_), across,
                              cover.weights.at(next), sum);
        }
        std::ranges::transform(sum, row.begin(), unpremultiplied);
    });
}

PackedPixels::PackedPixels(const std::string& file, Uint32 format) : format_(format) {
    if (PictureRows rows(file, format == SDL_PIXELFORMAT_BGRA32); rows.usable()) {
        pack(rows.width(), rows.height(), [&](Row row) { rows.read(row); });
        return;
    }
    // Files that PictureRows cannot take are decoded whole by SDL_image, then converted so that
    // rows can be copied as they are.
    Surface whole(IMG_Load_RW(stream_of(file), 1));
    if (whole) whole.reset(SDL_ConvertSurfaceFormat(whole.get(), format, 0));
    if (!whole) throw std::runtime_error(SDL_GetError());
    pack(whole->w, whole->h, [&, next = static_cast<const char*>(whole->pixels)](Row row) mutable {
        std::memcpy(row.data(), next, row.size_bytes());
        // A surface may pad its rows, so the step is its pitch and not the width.
        next += whole->pitch;
    });
}

void PackedPixels::pack(int width, int height, const std::function<void(Row)>& read_row) {
    width_ = width;
    height_ = height;
    std::vector<Uint32> band(width * BandRows);
    // The most that a full band can need even if it does not compress, so LZ4 never lacks room.
    const int room = LZ4_compressBound(width * BandRows * PixelBytes);
    std::string packed(room, '\0');
    Survey survey;
    for (int top = 0; top < height; top += BandRows) {
        const int rows = std::min(BandRows, height - top);
        for (int y = 0; y < rows; ++y) {
            const Row row = Row(band).subspan(y * width, width);
            read_row(row);
            survey.add(row, top + y);
        }
        const auto* bytes = reinterpret_cast<const char*>(band.data());
        // Only the bytes that LZ4 wrote are copied out of `packed`, which serves again for the
        // next band.
        bands_.emplace_back(packed, 0, LZ4_compress_default(bytes, packed.data(), width * rows * PixelBytes, room));
    }

    // A dimmer is as good stretched from a patch. Not from one pixel: the software renderer cannot draw part of one.
    constexpr SDL_Rect Patch{0, 0, 128, 128};
    const SDL_Rect whole{0, 0, width, height};
    opaque_ = survey.opaque();
    // A picture of one colour, or one with nothing painted, keeps only the patch. Its share_ stays
    // the whole picture, so the patch is stretched over all of it. Otherwise share_ follows kept_:
    // 100 pixels from x = 50 in a width of 200 are 0.25 and 0.5.
    if (survey.one_colour() || !SDL_IntersectRect(&survey.painted(), &whole, &kept_)) {
        SDL_IntersectRect(&Patch, &whole, &kept_);
    } else {
        share_ = Transform::of({}, 0, {1.0 / width, 1.0 / height}).apply(Rect{kept_.x, kept_.y, kept_.w, kept_.h});
    }
}

void PackedPixels::unpack(int band, std::vector<Uint32>& pixels) const {
    // Sized for a full band even when the last one is shorter. The rows past the picture's end
    // then hold no picture, so callers must stay below height_.
    pixels.resize(std::size_t{1} * width_ * BandRows);
    const std::string& packed = bands_[band];
    LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(pixels.data()), static_cast<int>(packed.size()),
                        width_ * BandRows * PixelBytes);
}

void PackedPixels::copy(std::span<const Placement> placements) const {
    int first = height_;
    int last = 0;
    for (const Placement& each : placements) {
        first = std::min(first, each.area.y);
        last = std::max(last, std::min(each.area.y + each.area.h, height_));
    }
    std::vector<Uint32> band;
    // Starts at the top of the band that holds the first row: 20 / 16 * 16 is 16. Without
    // placements, first is height_ and last is 0, so nothing is unpacked.
    for (int top = first / BandRows * BandRows; top < last; top += BandRows) {
        unpack(top / BandRows, band);
        const auto row = [&](int y) { return &band[(y - top) * width_]; };
        for (const auto& [texture, area] : placements) {
            const int from = std::max(top, area.y);
            const int to = std::min({top + BandRows, area.y + area.h, height_});
            if (from >= to) continue;
            const auto put = [&, to_texture = texture](SDL_Rect in_texture, const Uint32* pixels) {
                SDL_UpdateTexture(to_texture, &in_texture, pixels, width_ * PixelBytes);
            };
            // An area that reaches a pixel past the right edge has only this many columns of real
            // pixels.
            const int inside = std::min(area.w, width_ - area.x);
            const int y = from - area.y;
            put({0, y, inside, to - from}, row(from) + area.x);
            // The pitch is the picture's full width, so a source one pixel wide steps down the
            // last column and repeats it.
            if (inside < area.w) put({inside, y, 1, to - from}, row(from) + width_ - 1);
            // Only the band with the picture's last row can fill the extra row below, and with it
            // the corner.
            if (to == height_ && area.y + area.h > height_) {
                put({0, height_ - area.y, inside, 1}, row(height_ - 1) + area.x);
                if (inside < area.w) put({inside, height_ - area.y, 1, 1}, row(height_ - 1) + width_ - 1);
            }
        }
    }
}

}  // namespace engine::sdl
