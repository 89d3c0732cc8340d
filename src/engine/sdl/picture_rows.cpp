/*
 * Picks the row reader, trying the file as PNG before JPEG.
 */
#include "engine/sdl/picture_rows.h"

namespace engine::sdl {

PictureRows::PictureRows(std::string_view file, bool blue_first) : format_(png_rows(file, blue_first)) {
    if (!format_) format_ = jpeg_rows(file, blue_first);
}

}  // namespace engine::sdl
