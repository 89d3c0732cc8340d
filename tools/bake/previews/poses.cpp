/*
 * Shows a puppet's animations as a sheet of still frames. Slots are hidden and shown first, then
 * frames are sampled, and the area that all of them cover sets one common stage and scale. Sharing
 * these keeps the origin at the same spot in every picture, so that movement can be compared
 * between frames.
 */
#include "bake/previews/poses.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/pictures/drawing.h"
#include "bake/previews/gallery.h"
#include "bake/previews/puppet.h"

namespace bake {
namespace {

constexpr int Frames_Of_One = 8;
constexpr int Frames_Of_Each = 4;
// Room around the stage, in the puppet's units and not in pixels.
constexpr double Margin = 20;

struct Frame {
    Pose pose;
    std::string animation;
    double time = 0;
};

// An empty name selects every animation with fewer frames of each, and any other name only the
// animations called that.
std::vector<Frame> choose_frames(const Puppet& puppet, const std::string& wanted) {
    std::vector<Frame> frames;
    std::set<nlohmann::json> seen;  // an animation with two names is shown once
    const int count = wanted.empty() ? Frames_Of_Each : Frames_Of_One;
    for (const nlohmann::json& animation : puppet.animations()) {
        // Inserting fails for timelines that were seen before, and the animation is skipped.
        if (wanted.empty() ? !seen.insert(animation["timelines"]).second : animation["name"] != wanted) continue;
        for (int frame = 0; frame < count; ++frame) {
            // Takes the middle of equal slices: 2 seconds in 4 frames give 0.25, 0.75, 1.25 and
            // 1.75. A loop thus does not show its matching first and last moments twice.
            const double time = animation["duration"].get<double>() * (frame + 0.5) / count;
            frames.push_back({puppet.pose(animation["timelines"], time), animation["name"], time});
        }
    }
    // The rest pose has no timelines. It closes the full sheet, and also answers to "rest" unless
    // an animation has that name.
    if (wanted.empty() || (wanted == "rest" && frames.empty())) {
        frames.push_back({puppet.pose(nlohmann::json::array(), 0), "rest"});
    }
    if (frames.empty()) fail("there is no animation \"{}\"", wanted);
    return frames;
}

// What all frames together cover, and the origin.
Area stage_of(const std::vector<Frame>& frames) {
    // Starting from 0 includes the origin and means that there is always a minimum and a maximum.
    std::vector<double> xs{0};
    std::vector<double> ys{0};
    for (const Frame& frame : frames) {
        for (const auto& [image, matrix] : frame.pose) {
            for (int corner = 0; corner < 4; ++corner) {
                // Each corner is appended untransformed and then changed in place through the
                // references. Corners 0 to 3 are top left, top right, bottom left and bottom
                // right.
                cairo_matrix_transform_point(&matrix, &xs.emplace_back(corner % 2 == 0 ? 0 : image->width()),
                                             &ys.emplace_back(corner < 2 ? 0 : image->height()));
            }
        }
    }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    // The margins on both sides also keep the stage from having no width or height, by which
    // scale_for divides.
    return {left - Margin, top - Margin, right - left + 2 * Margin, bottom - top + 2 * Margin};
}

// The largest at which the sheet comes out no taller than it is wide.
double scale_for(const Area& stage, size_t frames) {
    double best = 0;
    for (size_t columns = 1; columns <= frames; ++columns) {
        // Rounded up, so 8 frames in 3 columns need 3 rows.
        const size_t rows = (frames + columns - 1) / columns;
        const auto room = [](size_t cells) {
            // The last pixel makes up for draw, which rounds its sizes up.
            return (Gallery_Width - Gallery_Gap) / static_cast<double>(cells) - Gallery_Gap - 1;
        };
        best = std::max(best, std::min(room(columns) / stage.width, room(rows) / stage.height));
    }
    // Never enlarges. 8 frames of a 1000 x 1000 stage fit best in 3 columns, with 649 pixels each
    // and a scale of about 0.65.
    return std::min(best, 1.0);
}

void mark_origin(cairo_t* canvas, double scale) {
    // Divided by the scale already set on the canvas, so the cross has the same size on every
    // sheet.
    const double arm = 8 / scale;
    cairo_set_source_rgb(canvas, 0.9, 0.1, 0.1);
    cairo_set_line_width(canvas, 1.5 / scale);
    cairo_move_to(canvas, -arm, 0);
    cairo_line_to(canvas, arm, 0);
    cairo_move_to(canvas, 0, -arm);
    cairo_line_to(canvas, 0, arm);
    cairo_stroke(canvas);
}

Image draw(const Pose& pose, const Area& stage, double scale) {
    Image picture(static_cast<int>(std::ceil(stage.width * scale)), static_cast<int>(std::ceil(stage.height * scale)));
    const Canvas canvas = picture.canvas();
    cairo_scale(canvas.get(), scale, scale);
    // Comes after the scaling, so it counts in stage units and brings the stage's corner to the
    // picture's.
    cairo_translate(canvas.get(), -stage.left, -stage.top);
    for (const auto& [image, matrix] : pose) {
        // Each matrix applies to its own image only; without the restore they would add up.
        cairo_save(canvas.get());
        cairo_transform(canvas.get(), &matrix);
        cairo_set_source_surface(canvas.get(), image->surface(), 0, 0);
        cairo_paint(canvas.get());
        cairo_restore(canvas.get());
    }
    // Drawn last, so that no image covers it.
    mark_origin(canvas.get(), scale);
    return picture;
}

}  // namespace

Image pose_sheet(const fs::path& json_file, const PoseChoice& choice) {
    Puppet puppet(json_file);
    for (const std::string& slots : choice.hide) puppet.hide(slots);
    // Showing comes after hiding.
    for (const std::string& slots : choice.show) puppet.show(slots);

    const std::vector<Frame> frames = choose_frames(puppet, choice.animation);
    const Area stage = stage_of(frames);
    const double scale = scale_for(stage, frames.size());
    std::vector<Exhibit> exhibits;
    exhibits.reserve(frames.size());
    for (const Frame& frame : frames) {
        exhibits.push_back({draw(frame.pose, stage, scale), frame.animation, fmt::format("{:.2f} s", frame.time)});
    }
    return hang_gallery(exhibits);
}

}  // namespace bake
