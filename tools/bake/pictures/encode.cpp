/*
 * Encodes an image's premultiplied pixels as PNG or JPEG bytes. Both encoders first copy the
 * pixels into a tightly packed array of colour bytes, which the library then reads. An opaque PNG
 * and every JPEG take the path over white, while a PNG with transparency gets straight alpha and
 * then has its edge colours bled outwards.
 */
#include "bake/pictures/encode.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <vector>

#include "bake/support/mistake.h"

namespace bake {
namespace {

// How far colour runs into the transparent pixels, since each pass of bleeding reaches one pixel
// further.
constexpr int Bleed_Pixels = 2;

using Rgb = std::array<uint8_t, 3>;
using Rgba = std::array<uint8_t, 4>;

uint8_t byte_at(uint32_t pixel, int shift) {
    return static_cast<uint8_t>(pixel >> shift);
}

// Puts each pixel on white and drops the alpha. An opaque pixel keeps its colours exactly, so
// encode_png can use this too.
std::vector<Rgb> on_white(const Image& image) {
    std::vector<Rgb> colours(image.pixels().size());
    std::ranges::transform(image.pixels(), colours.begin(), [](uint32_t pixel) {
        // Adds the white that shows through to all three channels at once. No channel carries into
        // the next, because a premultiplied colour is at most alpha: with alpha 128 and red 64,
        // 127 is added and red becomes 191.
        const uint32_t flat = pixel + (255U - byte_at(pixel, 24)) * 0x010101U;
        return Rgb{byte_at(flat, 16), byte_at(flat, 8), byte_at(flat, 0)};
    });
    return colours;
}

std::vector<Rgba> with_straight_alpha(const Image& image) {
    std::vector<Rgba> colours(image.pixels().size());
    std::ranges::transform(image.pixels(), colours.begin(), [](uint32_t pixel) {
        const uint8_t alpha = byte_at(pixel, 24);
        // Avoids a division by zero, and gives empty pixels the value that bleed looks for.
        if (alpha == 0) return Rgba{};
        const auto channel = [&](int shift) {
            // Undoes the multiplication by alpha, rounded to nearest: 64 at alpha 128 gives (16320
            // + 64) / 128 = 128. The cap keeps the result within a byte.
            return static_cast<uint8_t>(std::min(255, (byte_at(pixel, shift) * 255 + alpha / 2) / alpha));
        };
        return Rgba{channel(16), channel(8), channel(0), alpha};
    });
    return colours;
}

// Each empty pixel takes the colour, though not the alpha, of a neighbour along one axis.
void bleed(std::vector<Rgba>& colours, size_t width, bool across) {
    // Reading from a copy keeps colour from running along a whole row in a single pass.
    const std::vector<Rgba> before = colours;
    const size_t step = across ? 1 : width;
    const auto spread = [&](size_t from, size_t to) {
        colours[to] = before[from];
        colours[to][3] = 0;
    };
    for (size_t first = 0, second = step; second < before.size(); ++first, ++second) {
        const bool first_is_empty = before[first] == Rgba{};
        // Only a pair with exactly one empty pixel matters. Going across, a second pixel at the
        // start of a row is no neighbour of the first, which ends the row above.
        if (first_is_empty == (before[second] == Rgba{}) || (across && second % width == 0)) continue;
        first_is_empty ? spread(second, first) : spread(first, second);
    }
}

std::string write_png(const Image& image, png_uint_32 format, const void* colours) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = format;
    png.flags = PNG_IMAGE_FLAG_FAST;  // no row filters, which also makes decoding quick
    // An upper bound for the buffer. The write replaces it with the true size, to which the result
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    // The row stride of 0 tells libpng that the rows are packed without padding.
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, colours, 0, nullptr) == 0) fail("{}", png.message);
    return bytes.substr(0, size);
}

}  // namespace

std::string encode_png(const Image& image) {
    if (std::ranges::all_of(image.pixels(), [](uint32_t pixel) { return byte_at(pixel, 24) == 255; })) {
        return write_png(image, PNG_FORMAT_RGB, on_white(image).data());
    }
    std::vector<Rgba> colours = with_straight_alpha(image);
    for (int pass = 0; pass < Bleed_Pixels; ++pass) {
        // Going down after going across also fills the diagonal neighbours.
        for (const bool across : {true, false}) bleed(colours, static_cast<size_t>(image.width()), across);
    }
    return write_png(image, PNG_FORMAT_RGBA, colours.data());
}

std::string encode_jpeg(const Image& image) {
    const std::vector<Rgb> colours = on_white(image);
    // The pixbuf borrows the colours without copying them, so they are declared first and outlive
    // it.
    const Owned<GdkPixbuf, g_object_unref> pixbuf(gdk_pixbuf_new_from_data(colours.front().data(), GDK_COLORSPACE_RGB,
                                                                           FALSE, 8, image.width(), image.height(),
                                                                           image.width() * 3, nullptr, nullptr));
    gchar* bytes = nullptr;
    gsize size = 0;
    if (gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, "jpeg", nullptr, "quality", "93", nullptr) == FALSE) {
        fail("the JPEG cannot be encoded");
    }
    // The buffer belongs to the caller and is freed after the returned string has copied it.
    const Owned<gchar, g_free> owned(bytes);
    return {bytes, size};
}

}  // namespace bake
