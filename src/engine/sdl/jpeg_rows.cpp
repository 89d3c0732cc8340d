// jpeglib.h needs the standard C types declared first.
#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <stdexcept>
#include <string>

#include "engine/sdl/picture_rows.h"

namespace engine::sdl {

namespace {

// libjpeg leaves a failed call by a jump to the last setjmp, so nothing between the two may need destroying.
struct Errors {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is a pointer to all of this
    std::jmp_buf jump;
    std::string failure;
};

[[noreturn]] void fail(j_common_ptr info) {
    auto& errors = *reinterpret_cast<Errors*>(info->err);
    std::array<char, JMSG_LENGTH_MAX> reason{};
    info->err->format_message(info, reason.data());
    errors.failure = reason.data();
    std::longjmp(errors.jump, 1);
}

void ignore(j_common_ptr /*info*/, int /*level*/) {}

class Jpeg : public PictureRows::Format {
public:
    Jpeg(std::string_view file, bool blue_first) {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = fail;
        errors_.manager.emit_message = ignore;
        if (file.size() < 3 || file.substr(0, 3) != "\xFF\xD8\xFF") return;
        if (setjmp(errors_.jump)) return;
        jpeg_create_decompress(&info_);
        created_ = true;
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&info_, TRUE);
        info_.out_color_space = blue_first ? JCS_EXT_BGRA : JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        width = static_cast<int>(info_.output_width);
        height = static_cast<int>(info_.output_height);
    }
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;
    ~Jpeg() override {
        if (created_) jpeg_destroy_decompress(&info_);
    }

    void read(std::span<std::uint32_t> row) override {
        if (setjmp(errors_.jump)) throw std::runtime_error(errors_.failure);
        std::array<JSAMPROW, 1> rows{reinterpret_cast<JSAMPROW>(row.data())};
        jpeg_read_scanlines(&info_, rows.data(), 1);
    }

private:
    Errors errors_{};
    jpeg_decompress_struct info_{};
    bool created_ = false;
};

}  // namespace

std::unique_ptr<PictureRows::Format> jpeg_rows(std::string_view file, bool blue_first) {
    auto jpeg = std::make_unique<Jpeg>(file, blue_first);
    return jpeg->width > 0 ? std::move(jpeg) : nullptr;
}

}  // namespace engine::sdl
