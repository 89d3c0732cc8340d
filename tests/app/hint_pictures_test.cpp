// Each hint's `hint` line against its picture as the frame draws it: a tap is where the fingertip or the arrow's point
// comes to, a drag starts where the hand starts and ends where it stops, and a rub is the centre of the hand's round.
// The players play; while a hint shows, the child holds still and looks. Ghosts have a test of their own.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>

#include "engine/scene/draw_list.h"
#include "engine/skeleton/skeleton_data.h"
#include "mother_baby/Home_Making.h"
#include "shell/activity/Hints.h"
#include "support/player.h"

namespace harness {
namespace {

// The line is in whole points, and the fingertip is found in pictures of a few hundred pixels.
constexpr float Near = 4;

// ---- The pictures ----

// A picture that a hint points with, and the place of its point as a share of it, from its top left.
struct Hint_Picture {
    std::string file;
    Rect part;  // of the page it is on
    Vec2 tip;
    bool skeleton = false;
};

Rect region_of(const std::string& atlas, const std::string& name) {
    std::ifstream file(baked_assets() + '/' + atlas);
    std::stringstream text;
    text << file.rdbuf();
    return parse_atlas(text.str(), "").regions.at(name).uv;
}

const std::vector<Hint_Picture>& hint_pictures() {
    static const std::vector<Hint_Picture> pictures{
        // art/common/hints.svg: the glove's fingertip is at (0, 3.5) in its drawing, and the hand, 150 x 188,
        // draws it mirrored at x 90.
        {"Hand_indication.png", {0, 0, 1, 1}, {0.6, 0.02}},
        // The arrow, 100 x 130, has its point at (50, 4).
        {"Arrow_Indication.png", {0, 0, 1, 1}, {0.5, 0.03}},
        // art/common/pointer.rig draws the glove turned by -24 degrees and 2.3 times as large as the hand piece,
        // whose fingertip lands 10% in from its left and 3.5% down from its top (seen on the baked page too).
        {"Common_Indication_body.png", region_of("Common_Indication.atlas", "Hand/Hand"), {0.1, 0.035}, true},
    };
    return pictures;
}

// A hint picture in one frame, in the running screen's design space.
struct Sight {
    Vec2 tip;
    // Where the picture stands: for the pointer, whose hand moves by itself as well, its origin.
    Vec2 stands;
};

// Within a quad as drawn, the point at that place of its picture.
Vec2 point_in(std::span<const DrawList::Vertex> quad, Vec2 uv) {
    const auto share = [](float value, float from, float to) { return (value - from) / (to - from); };
    return quad[0].position + (quad[1].position - quad[0].position) * share(uv.x, quad[0].uv.x, quad[1].uv.x) +
           (quad[3].position - quad[0].position) * share(uv.y, quad[0].uv.y, quad[3].uv.y);
}

bool shows(const DrawList::Batch& batch, std::span<const DrawList::Vertex> quad, const Hint_Picture& picture) {
    const auto close = [](float a, float b) { return std::abs(a - b) < 1e-3; };
    const Vec2 from{std::min(quad[0].uv.x, quad[2].uv.x), std::min(quad[0].uv.y, quad[2].uv.y)};
    return batch.image && batch.image->path.ends_with(picture.file) && close(from.x, picture.part.x) &&
           close(from.y, picture.part.y) && close(std::abs(quad[2].uv.x - quad[0].uv.x), picture.part.width);
}

std::vector<Sight> hint_sights(Game& game) {
    const DrawList& frame = game.engine().build_frame();
    const Size design = director().design_size();
    const Size pixels = frame.frame_size();
    const auto in_screen = [&](Vec2 pixel) {
        return game.screen().to_local(
            {pixel.x * design.width / pixels.width, (pixels.height - pixel.y) * design.height / pixels.height});
    };
    std::vector<Sight> sights;
    for (const DrawList::Batch& batch : frame.batches()) {
        for (auto quad = frame.vertices(batch); !quad.empty(); quad = quad.subspan(4)) {
            for (const Hint_Picture& picture : hint_pictures()) {
                if (!shows(batch, quad, picture)) continue;
                const Vec2 tip = in_screen(point_in(quad, {picture.part.x + picture.tip.x * picture.part.width,
                                                           picture.part.y + picture.tip.y * picture.part.height}));
                Sight sight{tip, tip};
                if (picture.skeleton) {
                    float nearest = 1e9;
                    for (const Pointer_Hint* pointer : game.all<Pointer_Hint>()) {
                        const Vec2 origin = game.screen().to_local(pointer->to_world({}));
                        if (pointer->visible && distance(origin, tip) < nearest) {
                            nearest = distance(origin, tip);
                            sight.stands = origin;
                        }
                    }
                }
                sights.push_back(sight);
            }
        }
    }
    return sights;
}

// ---- A line and what showed while it was the last ----

struct Told {
    std::string text;
    std::vector<Vec2> points;
    int step = 0;
    // A frame each, from the line on; the picture if one showed.
    std::vector<std::optional<Sight>> frames;
    // Looked at until it went, or for long enough, before another line came.
    bool whole = false;
    bool ghost = false;  // a ghost of the tool showed, which another test checks
};

Told read_line(const std::string& text, int step) {
    Told line;
    line.text = text;
    line.step = step;
    std::istringstream words(text.substr(text.find(' ') + 1));
    for (float x = 0, y = 0; words >> x >> y;) line.points.push_back({x, y});
    return line;
}

bool ghost_shows(const Game& game) {
    for (const Ghost_Hint* ghost : game.all<Ghost_Hint>()) {
        if (ghost->visible && ghost->opacity > 0 && game.visible_area().contains(game.centre_of(*ghost))) return true;
    }
    return false;
}

// How long the child looks: a drag until the hand has gone its way, a rub for two rounds of the longest.
double looking_time(const std::string& text) {
    if (text.starts_with("tap")) return 1.5;
    return text.starts_with("drag") ? 8 : 20;
}

// Looks at each hint from its line on, frame by frame, with the finger held where it is.
class Onlooker {
public:
    explicit Onlooker(Game& game) : game_(game) {
        game_.watcher = [this] { look(); };
    }
    ~Onlooker() { game_.watcher = nullptr; }

    std::vector<Told> told;

private:
    std::optional<std::size_t> next_line() {
        const auto& lines = game_.trace.lines();
        for (; read_ < lines.size(); ++read_) {
            if (lines[read_].kind == "hint" && lines[read_].text != "off") return read_++;
        }
        return std::nullopt;
    }

    // The frames it waits run the watcher too, and a change of screen ends them with an exception.
    void look() {
        if (looking_) return;
        looking_ = true;
        const std::shared_ptr<void> done(nullptr, [this](void*) { looking_ = false; });
        while (const auto line = next_line()) {
            told.push_back(read_line(game_.trace.lines()[*line].text, game_.activity() ? game_.step() : 0));
            watch(told.back());
        }
    }

    void watch(Told& line) {
        const int enough = static_cast<int>(looking_time(line.text) * 60);
        for (int frame = 0, first = -1, last = -1;; ++frame) {
            const std::vector<Sight> sights = hint_sights(game_);
            line.frames.push_back(closest(sights, line));
            line.ghost = line.ghost || ghost_shows(game_);
            if (line.frames.back()) {
                if (first < 0) first = frame;
                last = frame;
            }
            const auto& lines = game_.trace.lines();
            const bool superseded =
                std::any_of(lines.begin() + static_cast<long>(read_), lines.end(),
                            [](const auto& one) { return one.kind == "hint" && one.text != "off"; });
            line.whole = first < 0 ? frame >= 240 : frame - last > 60 || frame - first >= enough;
            if (superseded || line.whole) return;
            game_.frame();
        }
    }

    // Of several pictures at once, the one that goes on from the last, or at first the nearest to the line.
    static std::optional<Sight> closest(const std::vector<Sight>& sights, const Told& line) {
        std::optional<Sight> before;
        for (auto frame = line.frames.rbegin(); frame != line.frames.rend() && !before; ++frame) before = *frame;
        const Vec2 near = before ? before->tip : line.points.front();
        std::optional<Sight> best;
        for (const Sight& sight : sights) {
            if (!best || distance(sight.tip, near) < distance(best->tip, near)) best = sight;
        }
        return best;
    }

    Game& game_;
    std::size_t read_ = 0;
    bool looking_ = false;
};

// ---- Where the picture showed it ----

// The shortest repeat at the end of the sequence, if it repeats at least once.
std::optional<std::size_t> cycle_of(const std::vector<Vec2>& items, float tolerance) {
    for (std::size_t length = 1; 2 * length <= items.size(); ++length) {
        bool repeats = true;
        for (std::size_t i = items.size() - length; repeats && i < items.size(); ++i) {
            repeats = distance(items[i], items[i - length]) <= tolerance;
        }
        if (repeats) return length;
    }
    return std::nullopt;
}

Vec2 mean_of(std::span<const Vec2> points) {
    Vec2 sum;
    for (const Vec2 point : points) sum += point * (1.0 / static_cast<double>(points.size()));
    return sum;
}

struct Seen {
    // Where the picture stood, a frame each while it showed, and where its point was from there.
    std::vector<Vec2> stands;
    std::vector<Vec2> offsets;
    std::vector<bool> gap_before;  // it was hidden, or jumped there
    bool whole_leg = false;        // the last stretch ended before the looking did
};

Seen seen(const Told& line) {
    Seen seen;
    bool hidden = true;
    for (const auto& frame : line.frames) {
        if (!frame) {
            hidden = true;
            continue;
        }
        const bool jumped = !seen.stands.empty() && distance(frame->stands, seen.stands.back()) > 40;
        seen.gap_before.push_back(hidden || jumped);
        seen.stands.push_back(frame->stands);
        seen.offsets.push_back(frame->tip - frame->stands);
        hidden = false;
    }
    seen.whole_leg = !line.frames.empty() && !line.frames.back();
    return seen;
}

// A pointer taps as it points: its hand shows the place where it comes to rest. Those frames, or all if it never
// rests.
std::vector<bool> at_rest(const Seen& seen) {
    std::map<std::pair<long, long>, std::size_t> poses;
    const auto pose = [](Vec2 offset) { return std::pair{std::lround(offset.x * 10), std::lround(offset.y * 10)}; };
    for (const Vec2 offset : seen.offsets) ++poses[pose(offset)];
    std::pair<long, long> usual{};
    std::size_t most = 0;
    for (const auto& [one, count] : poses) {
        if (count > most) std::tie(usual, most) = std::tie(one, count);
    }
    std::vector<bool> rest;
    for (const Vec2 offset : seen.offsets) rest.push_back(5 * most < seen.offsets.size() || pose(offset) == usual);
    return rest;
}

// Where the point is from where the picture stands: at rest, or else the middle of its sway.
Vec2 usual_offset(const Seen& seen) {
    const std::vector<bool> rest = at_rest(seen);
    if (std::count(rest.begin(), rest.end(), false) > 0) {
        return seen.offsets[static_cast<std::size_t>(std::find(rest.begin(), rest.end(), true) - rest.begin())];
    }
    Vec2 low = seen.offsets.front();
    Vec2 high = low;
    for (const Vec2 offset : seen.offsets) {
        low = {std::min(low.x, offset.x), std::min(low.y, offset.y)};
        high = {std::max(high.x, offset.x), std::max(high.y, offset.y)};
    }
    return (low + high) * 0.5;
}

// Where the picture's way starts, turns and ends. A frame may have skipped the last bit of the way: `beyond` is one
// frame's way further out.
struct Stop {
    Vec2 place;
    Vec2 beyond;
};
// From where it shows, or jumps to, onwards.
struct Leg {
    std::vector<Stop> stops;
    bool ended = false;  // hidden, or jumped back, before the looking stopped
};

std::vector<Leg> legs_of(const Seen& seen) {
    std::vector<Leg> legs;
    std::vector<Vec2> way;  // without the frames where it stood still
    const auto close_leg = [&](bool ended) {
        if (way.empty()) return;
        Leg& leg = legs.emplace_back();
        leg.stops.push_back({way.front(), way.size() > 1 ? way[0] - way[1] : Vec2{}});
        for (std::size_t i = 1; i + 1 < way.size(); ++i) {
            const Vec2 in = way[i] - way[i - 1];
            const Vec2 out = way[i + 1] - way[i];
            if ((in.x * out.x + in.y * out.y) / (distance(in, {}) * distance(out, {})) < 0.85) {
                leg.stops.push_back({way[i], {}});
            }
        }
        if (ended && way.size() > 1) leg.stops.push_back({way.back(), way.back() - way[way.size() - 2]});
        leg.ended = ended;
        way.clear();
    };
    for (std::size_t i = 0; i < seen.stands.size(); ++i) {
        if (seen.gap_before[i]) close_leg(true);
        if (way.empty() || distance(way.back(), seen.stands[i]) > 0.05) way.push_back(seen.stands[i]);
    }
    close_leg(seen.whole_leg);
    return legs;
}

struct Finding {
    std::string fault;  // empty if it agrees
    std::string where;  // where the picture showed it
};

std::string text_of(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

float distance_to(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.x * way.x + way.y * way.y;
    const float share =
        length > 0 ? std::clamp(((point.x - from.x) * way.x + (point.y - from.y) * way.y) / length, 0.0F, 1.0F) : 0;
    return distance(point, from + way * share);
}

Finding check_tap(const Told& line, const Seen& seen) {
    const std::vector<bool> rest = at_rest(seen);
    std::optional<Vec2> nearest;
    for (std::size_t i = 0; i < seen.stands.size(); ++i) {
        const Vec2 tip = seen.stands[i] + seen.offsets[i];
        if (rest[i] && (!nearest || distance(tip, line.points[0]) < distance(*nearest, line.points[0]))) nearest = tip;
    }
    return {distance(*nearest, line.points[0]) <= Near ? "" : "its point comes no nearer", "at " + text_of(*nearest)};
}

Finding check_drag(const Told& line, const Seen& seen) {
    const Vec2 offset = usual_offset(seen);
    const std::vector<Leg> legs = legs_of(seen);
    // The first round may begin between two frames: the last whole one.
    const auto leg = std::find_if(legs.rbegin(), legs.rend(), [](const Leg& one) { return one.ended; });
    if (leg == legs.rend()) return {"it never got to the end of its way", ""};
    std::string where = "by";
    for (const Stop& stop : leg->stops) where += ' ' + text_of(stop.place + offset);
    if (leg->stops.size() != line.points.size())
        return {fmt::format("it stops at {} places", leg->stops.size()), where};
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const Vec2 stop = leg->stops[i].place + offset;
        if (distance_to(line.points[i], stop, stop + leg->stops[i].beyond) > Near) {
            return {fmt::format("its stop {} is elsewhere", i + 1), where};
        }
    }
    return {"", where};
}

// The middle of the places where it turns, over one round: the same for a sway, a loop and a walk that jumps back,
// however long it lingers anywhere.
Finding check_rub(const Told& line, const Seen& seen) {
    std::vector<Vec2> way;
    for (const Leg& leg : legs_of(seen)) {
        for (const Stop& stop : leg.stops) {
            if (way.empty() || distance(way.back(), stop.place) > 1) way.push_back(stop.place);
        }
    }
    const std::size_t round = cycle_of(way, 2).value_or(way.size());
    const Vec2 centre = mean_of(std::span(way).last(round)) + usual_offset(seen);
    return {distance(centre, line.points[0]) <= Near ? "" : "the centre of its round is elsewhere",
            "round " + text_of(centre)};
}

// Hints that show the place itself, without a hand: where the part goes, on the home.
bool shows_the_place_itself(const std::string& screen, int step) {
    return screen == "Home_Making" && step == Home_Making::Building;
}

Finding check(const std::string& screen, const Told& line) {
    const Seen what = seen(line);
    // A tap shows its place within a third of a second; a drag or a rub only once it has gone its way.
    if (!line.whole && !(line.text.starts_with("tap") && what.stands.size() >= 20)) return {};
    if (what.stands.empty()) {
        if (line.ghost || shows_the_place_itself(screen, line.step)) return {};
        return {"no hand, arrow or pointer shows", ""};
    }
    if (line.text.starts_with("tap")) return check_tap(line, what);
    return line.text.starts_with("drag") ? check_drag(line, what) : check_rub(line, what);
}

class HintPictures : public testing::TestWithParam<std::string> {};

TEST_P(HintPictures, ShowWhereTheirLinesSayOnEachScreenShape) {
    for (const Size shape : Screen_Shapes) {
        Game game({.screen = shape});
        game.open(GetParam());
        const Scene* scene = director().front();
        std::vector<Told> told;
        {
            Onlooker onlooker(game);
            // Before each turn the child waits a while for a hint, as one that has done a step does.
            for (double end = game.trace.now + 20 * 60;
                 director().front() == scene && game.activity() && !game.level_complete() && game.trace.now < end;) {
                const std::size_t seen_lines = onlooker.told.size();
                game.wait_until([&] { return onlooker.told.size() > seen_lines || director().front() != scene; }, 6);
                game.play_one_turn();
            }
            told = std::move(onlooker.told);
        }
        for (const Told& line : told) {
            const Finding finding = check(GetParam(), line);
            EXPECT_EQ(finding.fault, "") << GetParam() << " step " << line.step << " on " << shape.width << " x "
                                         << shape.height << ": `hint " << line.text << "`, " << finding.where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, HintPictures, testing::ValuesIn(activity_screens()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace harness
