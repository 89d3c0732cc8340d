/*
 * Renders a drawing twice, as its extent is not known beforehand: a coarse survey of the whole
 * plane finds the ink, then only that part is drawn at the wanted resolution and cropped. The
 * image and the area come from the same box of whole pixels, so they match exactly.
 */
#include "bake/skeletons/piece.h"

#include <cmath>

namespace bake {
namespace {

constexpr int Reach = 3072;  // units from the origin
constexpr int Survey_Pixels = 512;
// One survey pixel covers 12 units.
constexpr double Survey_Pixel = 2.0 * Reach / Survey_Pixels;

// Roughly where the ink is, from a coarse look at the whole plane.
Area survey(const Drawing& drawing) {
    const std::string svg = drawing.document({-Reach, -Reach, 2 * Reach, 2 * Reach});
    const PixelBox ink = Image::render(svg, Survey_Pixels, Survey_Pixels).ink();
    if (ink.empty()) fail("the piece is blank");
    // Ink that touches the border may go on beyond it, where the survey cannot see.
    if (ink.left == 0 || ink.top == 0 || ink.left + ink.width == Survey_Pixels ||
        ink.top + ink.height == Survey_Pixels) {
        fail("the piece reaches more than {} from the origin", Reach);
    }
    // Three survey pixels, or 36 units, on each side make up for faint edges that the coarse look
    // misses.
    constexpr int Slack = 3;
    return {(ink.left - Slack) * Survey_Pixel - Reach, (ink.top - Slack) * Survey_Pixel - Reach,
            (ink.width + 2 * Slack) * Survey_Pixel, (ink.height + 2 * Slack) * Survey_Pixel};
}

}  // namespace

Piece render_piece(const Drawing& drawing, double pixels_per_unit) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * pixels_per_unit)); };
    const auto area_of = [&](const PixelBox& box) {
        return Area{box.left / pixels_per_unit, box.top / pixels_per_unit, box.width / pixels_per_unit,
                    box.height / pixels_per_unit};
    };
    // All pieces share one pixel grid, so that they meet without seams.
    const Area rough = survey(drawing);
    // Rounding puts the frame on the grid: at 0.3 pixels per unit, a left edge of -36 becomes
    // pixel -11, and the area then starts at -36.67.
    const PixelBox frame{pixels(rough.left), pixels(rough.top), pixels(rough.width), pixels(rough.height)};
    const Image whole = Image::render(drawing.document(area_of(frame)), frame.width, frame.height);

    const PixelBox ink = whole.ink();
    if (ink.empty()) fail("the piece is blank");
    const PixelBox crop{ink.left - 1, ink.top - 1, ink.width + 2, ink.height + 2};
    return {whole.cropped(crop), area_of({frame.left + crop.left, frame.top + crop.top, crop.width, crop.height})};
}

}  // namespace bake
