/*
 * Wraps a cairo ARGB32 surface that is filled by librsvg, by gdk-pixbuf or by pasting, and read
 * back as premultiplied pixels. Every image comes from the one constructor, so the limits on its
 * size hold for rendered, loaded and cropped images alike. Code that touches the pixel memory
 * directly has to keep cairo informed, by flushing before a read and marking the surface dirty
 * after a write.
 */
#include "bake/pictures/image.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "bake/support/mistake.h"

namespace bake {
namespace {

constexpr int Longest_Side = 8192;

// Takes ownership of the error, which may be null; a general message then stands in.
[[noreturn]] void fail_with(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    fail("{}", owned ? owned->message : "the picture cannot be drawn");
}

}  // namespace

// Both sides must lie between 1 and Longest_Side, so an image has at least one pixel.
Image::Image(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Longest_Side) {
        fail("a picture cannot be {} x {}", width, height);
    }
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports a failed allocation through the status of the surface, not by returning null.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) fail("no memory for {} x {} pixels", width, height);
}

Image Image::render(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) fail_with(error);
    Image image(width, height);
    // The document is fitted into this viewport, whatever size it states itself.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, &error) == FALSE) fail_with(error);
    return image;
}

Image Image::load(const std::filesystem::path& file) {
    GError* error = nullptr;
    const Owned<GdkPixbuf, g_object_unref> loaded(gdk_pixbuf_new_from_file(file.c_str(), &error));
    if (!loaded) fail_with(error);
    // Gives every picture four bytes per pixel, so that the loop below needs only one layout.
    // Pictures without alpha become opaque.
    const Owned<GdkPixbuf, g_object_unref> rgba(gdk_pixbuf_add_alpha(loaded.get(), FALSE, 0, 0, 0));

    Image image(gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get()));
    const guint8* from = gdk_pixbuf_read_pixels(rgba.get());
    auto* const first = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image.surface()));
    for (uint32_t& pixel : std::span(first, image.pixels().size())) {
        const uint32_t alpha = from[3];
        // Multiplies by alpha as cairo expects, rounded to nearest: 200 at alpha 128 gives (25600
        // + 127) / 255 = 100.
        const auto channel = [&](int index) { return (from[index] * alpha + 127) / 255; };
        pixel = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
        from += 4;
    }
    // Cairo has to be told that its memory was changed behind its back.
    cairo_surface_mark_dirty(image.surface());
    return image;
}

// The span points into the surface, so it must not outlive the image. The flush completes any
// drawing that cairo still holds back.
std::span<const uint32_t> Image::pixels() const {
    cairo_surface_flush(surface());
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width()) * static_cast<size_t>(height())};
}

// Right and bottom lie one past the last inked pixel. A single pixel at (3, 5) gives left 3 and
// right 4, hence a width of 1.
PixelBox Image::ink() const {
    const int columns = width();
    const int rows = height();
    int left = columns;
    int top = rows;
    int right = 0;
    int bottom = 0;
    auto pixel = pixels().begin();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (*pixel++ == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Any ink makes right at least 1, so 0 means that there was none.
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

// The negative offsets bring the box's corner to the origin. An empty box fails in the
// constructor.
Image Image::cropped(const PixelBox& box) const {
    Image part(box.width, box.height);
    part.paste(*this, -box.left, -box.top);
    return part;
}

// Paints over what is there, which stays visible through transparent parts. Whatever falls outside
// is clipped.
void Image::paste(const Image& other, int left, int top) {
    const Canvas target = canvas();
    cairo_set_source_surface(target.get(), other.surface(), left, top);
    cairo_paint(target.get());
}

}  // namespace bake
