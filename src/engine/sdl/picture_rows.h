// Decodes a PNG or a JPEG a row at a time. SDL would decode it whole, which for a close-up is ten megabytes of passing
// memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine::sdl {

class PictureRows {
public:
    // The bytes must outlive it. Rows come as the bytes B, G, R, A, or else R, G, B, A.
    PictureRows(std::string_view file, bool blue_first);

    // False if the file is neither, or an interlaced PNG, whose rows are not whole until the end, or a JPEG whose
    // colours have no red, green and blue.
    bool usable() const { return format_ != nullptr; }
    int width() const { return format_->width; }
    int height() const { return format_->height; }
    // The next row. Throws if the file is broken.
    void read(std::span<std::uint32_t> row) { format_->read(row); }

    // How one kind of file is read; each is made only if the file is usable.
    struct Format {
        virtual ~Format() = default;
        virtual void read(std::span<std::uint32_t> row) = 0;
        int width = 0;
        int height = 0;
    };

private:
    std::unique_ptr<Format> format_;
};

std::unique_ptr<PictureRows::Format> png_rows(std::string_view file, bool blue_first);
std::unique_ptr<PictureRows::Format> jpeg_rows(std::string_view file, bool blue_first);

}  // namespace engine::sdl
