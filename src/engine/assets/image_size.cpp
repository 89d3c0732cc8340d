/*
 * Tells the two formats apart by their first bytes and picks width and height out of the header
 * without decoding any pixels.
 */
#include "engine/assets/image_size.h"

namespace engine {
namespace {

std::size_t big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::size_t value = 0;
    // Where char is signed, a byte from 0x80 up would be sign-extended and spoil the higher bits
    // without the cast. The bytes 01 02 give 258.
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<Size> if_sane(std::size_t width, std::size_t height) {
    constexpr std::size_t Largest = 16384;
    if (width == 0 || height == 0 || width > Largest || height > Largest) return std::nullopt;
    return Size{width, height};
}

std::optional<Size> jpeg_size(std::string_view bytes) {
    // Hops from segment to segment after the two opening bytes, so a thumbnail inside one is
    // passed over. The 9 bytes asked for reach to the end of a frame header's width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const std::size_t marker = big_endian(bytes, at + 1, 1);
        const bool frame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return if_sane(big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2));
        const bool padding = marker == 0xFF;
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20.
        at += padding ? 1 : 2 + big_endian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> image_size(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return jpeg_size(bytes);
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1A\n")) return std::nullopt;
    return if_sane(big_endian(bytes, 16, 4), big_endian(bytes, 20, 4));
}

}  // namespace engine
