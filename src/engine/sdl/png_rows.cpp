/*
 * Reads a PNG from memory through libpng, one row per call. The constructor reads the header and
 * sets up the conversion to four 8-bit channels; png_rows then discards the reader if its width is
 * still zero. Errors arrive in fail, which stores the reason and jumps back into the constructor
 * or read.
 */
#include <png.h>

#include <stdexcept>
#include <string>

#include "engine/sdl/picture_rows.h"

namespace engine::sdl {
namespace {

// libpng leaves a failed call by a jump to the last setjmp, so nothing between the two may need destroying.
[[noreturn]] void fail(png_structp png, png_const_charp reason) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = reason;
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*warning*/) {}

void supply(png_structp png, png_bytep to, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) png_error(png, "the file ends too soon");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(to), count));
}

class Png : public PictureRows::Format {
public:
    // libpng keeps the addresses of failure_ and unread_, so the object must not move. Each early
    // return leaves the width at zero.
    Png(std::string_view file, bool blue_first)
        : unread_(file),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure_, fail, ignore)),
          info_(png_create_info_struct(png_)) {
        if (!info_) return;
        if (setjmp(png_jmpbuf(png_))) return;
        png_set_read_fn(png_, &unread_, supply);
        png_read_info(png_, info_);
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return;

        // Palettes, low bit depths, 16-bit samples and greys all become 8-bit colour, with alpha
        // 255 where the file has none.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        if (blue_first) png_set_bgr(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        width = static_cast<int>(png_get_image_width(png_, info_));
        height = static_cast<int>(png_get_image_height(png_, info_));
    }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() override { png_destroy_read_struct(&png_, &info_, nullptr); }

    void read(std::span<std::uint32_t> row) override {
        // Set anew for each row, as the constructor's jump target ended when it returned.
        if (setjmp(png_jmpbuf(png_))) throw std::runtime_error(failure_);
        png_read_row(png_, reinterpret_cast<png_bytep>(row.data()), nullptr);
    }

private:
    std::string_view unread_;
    std::string failure_;
    png_structp png_;
    png_infop info_;
};

}  // namespace

std::unique_ptr<PictureRows::Format> png_rows(std::string_view file, bool blue_first) {
    auto png = std::make_unique<Png>(file, blue_first);
    return png->width > 0 ? std::move(png) : nullptr;
}

}  // namespace engine::sdl
