/*
 * Loads the chosen pictures, shrinks each to a side that depends on how many there are, and hangs
 * them as a gallery. They are sorted from tall to short in bands of 60 pixels, and keep the order
 * of the file list within a band.
 */
#include "bake/previews/contact.h"

#include <algorithm>
#include <cmath>

#include "bake/previews/gallery.h"
#include "bake/support/files.h"
#include "bake/support/mistake.h"

namespace bake {
namespace {

// The fewer the pictures, the larger each may be.
int longest_side(size_t pictures) {
    // 20 pictures give sqrt(12), so 3 columns and a side of 1988 / 3 - 12 = 650 pixels.
    const int columns = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(pictures) * 0.6)), 1, 7);
    // Two or three pictures still get the side for two columns, since one column would make them
    // nearly as wide as the sheet.
    return pictures == 1 ? 1900 : (Gallery_Width - Gallery_Gap) / std::max(columns, 2) - Gallery_Gap;
}

Image shrunk_to_fit(const Image& image, int side) {
    // Capped at 1, so small pictures are never enlarged.
    const double scale = std::min(1.0, 1.0 * side / std::max(image.width(), image.height()));
    // At least 1, because a long thin picture could round to 0, which Image refuses.
    const auto scaled = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    Image small(scaled(image.width()), scaled(image.height()));
    const Canvas canvas = small.canvas();
    // Must come before the source is set, as cairo fixes the source to the scale in force at that
    // moment.
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_surface(canvas.get(), image.surface(), 0, 0);
    cairo_paint(canvas.get());
    return small;
}

}  // namespace

Image contact_sheet(const fs::path& assets, const std::vector<std::string>& files, const std::string& only) {
    std::vector<fs::path> pictures;
    for (const std::string& file : files) {
        const bool is_picture = file.ends_with(".png") || file.ends_with(".jpg");
        // An empty `only` is found in every name and so selects all pictures.
        if (is_picture && file.find(only) != std::string::npos) pictures.push_back(assets / file);
    }
    if (pictures.empty()) fail("there are no such pictures");

    std::vector<Exhibit> exhibits;
    for (const fs::path& file : pictures) {
        const Image image = Image::load(file);
        // Only the shrunk copy is kept, while the note gives the size of the original.
        exhibits.push_back({shrunk_to_fit(image, longest_side(pictures.size())), file.stem().string(),
                            fmt::format("{} x {}", image.width(), image.height())});
    }
    // Pictures of like height share a row, which keeps the sheet short.
    std::ranges::stable_sort(exhibits, std::greater(), [](const Exhibit& each) { return each.image.height() / 60; });
    return hang_gallery(exhibits);
}

}  // namespace bake
