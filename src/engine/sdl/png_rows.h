// Decodes a PNG a row at a time. SDL would decode it whole, which for a close-up is ten megabytes of passing memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct png_struct_def;
struct png_info_def;

namespace engine::sdl {

class PngRows {
public:
    // The bytes must outlive it. Rows come as the bytes B, G, R, A, or else R, G, B, A.
    PngRows(std::string_view file, bool blue_first);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    // False if the file is no PNG, or an interlaced one, whose rows are not whole until the end.
    bool usable() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The next row. Throws if the file is broken.
    void read(std::span<std::uint32_t> row);

private:
    std::string_view unread_;
    std::string failure_;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::sdl
