/*
 * Places exhibits in rows from left to right, then paints each with its title and note underneath.
 * All cells are computed first, because the size of the sheet follows from them. Measuring and
 * drawing go through the same lettering setup, so the widths reserved for labels match the text.
 */
#include "bake/previews/gallery.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int Line_Height = 16;
// Two lines of text, and 4 pixels for the letters that reach below the second baseline.
constexpr int Label_Height = 2 * Line_Height + 4;

Canvas lettering_canvas(Image& image) {
    Canvas canvas = image.canvas();
    cairo_select_font_face(canvas.get(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 14);
    return canvas;
}

std::vector<PixelBox> arrange(const std::vector<Exhibit>& exhibits) {
    // Text can only be measured on a canvas, and the sheet does not exist yet.
    Image scratch(1, 1);
    const Canvas ruler = lettering_canvas(scratch);
    const auto width_of = [&](const std::string& text) {
        cairo_text_extents_t extents{};
        cairo_text_extents(ruler.get(), text.c_str(), &extents);
        // Rounded up, so that the cell is never narrower than its text.
        return static_cast<int>(std::ceil(extents.x_advance));
    };

    std::vector<PixelBox> cells;
    int left = Gallery_Gap;
    int top = Gallery_Gap;
    int bottom = 0;
    for (const auto& [image, title, note] : exhibits) {
        const int width = std::max({image.width(), width_of(title), width_of(note)});
        // The first cell of a row never wraps, so one that is too wide gets a row to itself.
        // Widths of 900, 900 and 400 put the third at 1836, where 1836 + 400 + 12 exceeds 2000 and
        // starts a new row.
        if (left > Gallery_Gap && left + width + Gallery_Gap > Gallery_Width) {
            left = Gallery_Gap;
            top = bottom + Gallery_Gap;
        }
        cells.push_back({left, top, width, image.height() + Label_Height});
        left += width + Gallery_Gap;
        // The tallest cell so far decides where the next row begins.
        bottom = std::max(bottom, top + cells.back().height);
    }
    return cells;
}

// The lighter patch behind the image shows its bounds.
void hang(cairo_t* canvas, const Exhibit& exhibit, const PixelBox& cell) {
    cairo_set_source_rgb(canvas, 0.80, 0.83, 0.85);
    cairo_rectangle(canvas, cell.left, cell.top, exhibit.image.width(), exhibit.image.height());
    cairo_fill(canvas);
    // The offset puts the image's corner on the cell's. Beyond its bounds the source is
    // transparent, so painting the whole canvas changes nothing else.
    cairo_set_source_surface(canvas, exhibit.image.surface(), cell.left, cell.top);
    cairo_paint(canvas);

    cairo_set_source_rgb(canvas, 0.08, 0.08, 0.1);
    // Each line moves the baseline down before drawing, since text is drawn upwards from it.
    int baseline = cell.top + exhibit.image.height();
    for (const std::string& text : {exhibit.title, exhibit.note}) {
        baseline += Line_Height;
        cairo_move_to(canvas, cell.left, baseline);
        cairo_show_text(canvas, text.c_str());
    }
}

}  // namespace

Image hang_gallery(const std::vector<Exhibit>& exhibits) {
    const std::vector<PixelBox> cells = arrange(exhibits);
    int width = 0;
    int height = 0;
    for (const PixelBox& cell : cells) {
        width = std::max(width, cell.left + cell.width);
        height = std::max(height, cell.top + cell.height);
    }
    // The cells already include the gap at the left and top, so only the right and bottom need
    // one. The sheet shrinks to its content, and grows past Gallery_Width for a cell that is too
    // wide.
    Image gallery(width + Gallery_Gap, height + Gallery_Gap);
    const Canvas canvas = lettering_canvas(gallery);
    cairo_set_source_rgb(canvas.get(), 0.70, 0.73, 0.76);
    cairo_paint(canvas.get());
    // Cells are in the order of the exhibits, so one index serves both.
    for (size_t index = 0; index < cells.size(); ++index) hang(canvas.get(), exhibits[index], cells[index]);
    return gallery;
}

}  // namespace bake
