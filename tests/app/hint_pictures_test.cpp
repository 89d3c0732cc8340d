// Each hint's `hint` line against its picture as the frame draws it: a tap is where the fingertip or the arrow's point
// comes to, a drag starts where the hand starts and ends where it stops, and a rub's round has the centre of the
// hand's. A ghost of the tool, and the home's silhouette of a part, show where the tool goes: its line is where the
// finger goes so that the tool, as the screen holds it, covers them. The players play; as a hint is told, the child
// holds still and looks closely, for as long as its hand takes to go its way.
//
// And each hint as a child sees it, on every frame from its line until `hint off`, a newer line or its step done: it
// goes no farther from its line than while first looked at; its point is on the screen and nothing opaque of the
// screen, but the tool in the child's hand, is drawn over it; it is drawn as opaque and as large as the game's own
// faintest and smallest hints, but for a fade or a pulse; it shows in stretches that an eye can follow, not in
// glimpses; and every point of its line is on the screen. It stands until its step is done or a newer hint takes its
// place, or, told as a tool is held, until the child holding it does what it showed, which must then get the step
// done; a second after its step is done, it is gone; and a ghost or a place shows the picture of the tool that the
// finger takes. Each check has a name (support/hint_checks.h); a step where one is not made stands in `unjudged()`,
// with why.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <tuple>
#include <typeinfo>

#include "engine/assets/image.h"
#include "engine/scene/draw_list.h"
#include "engine/sdl/picture_rows.h"
#include "engine/skeleton/skeleton_data.h"
#include "kitty_care/daily_life/KittyWakeup_View1.h"
#include "kitty_care/daily_life/Shopping_Bill_View.h"
#include "kitty_care/daily_life/Sleeping_View.h"
#include "kitty_care/hygiene_health/Brush_Bath_Mouth_View.h"
#include "kitty_care/hygiene_health/Doctor_View_Throat.h"
#include "mother_baby/Home_Making.h"
#include "shell/activity/Hints.h"
#include "support/hint_checks.h"
#include "support/hint_follower.h"
#include "support/player.h"

namespace harness {
namespace {

// The line is in whole points, and the fingertip is found in pictures of a few hundred pixels.
constexpr float Near = 4;
// Where a child's finger lands, from where it means to.
constexpr float Fingertip = 20;
// From one frame to the next, a picture that goes farther has leapt: it is another, or begins its way again.
constexpr float Leap = 40;

// ---- Pictures' pixels ----

// A picture's alpha, a byte a pixel, decoded from the baked file once.
struct Alpha_Map {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    // At that place of the picture, as a share of it from its top left.
    int at(Vec2 uv) const {
        const auto index = [](float share, int size) {
            return static_cast<std::size_t>(
                std::clamp(static_cast<int>(share * static_cast<float>(size)), 0, size - 1));
        };
        return alpha[index(uv.y, height) * static_cast<std::size_t>(width) + index(uv.x, width)];
    }
};

const Alpha_Map& alpha_of(const std::string& path) {
    static std::map<std::string, Alpha_Map> maps;
    const auto [known, fresh] = maps.try_emplace(path);
    Alpha_Map& map = known->second;
    if (!fresh) return map;
    std::ifstream file(baked_assets() + '/' + path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    engine::sdl::PictureRows rows(bytes, false);
    if (!rows.usable()) return map;
    map.width = rows.width();
    map.height = rows.height();
    std::vector<std::uint32_t> row(static_cast<std::size_t>(map.width));
    map.alpha.reserve(row.size() * static_cast<std::size_t>(map.height));
    for (int y = 0; y < map.height; ++y) {
        rows.read(row);
        // The bytes R, G, B, A, as a little-endian word.
        for (const std::uint32_t pixel : row) map.alpha.push_back(static_cast<std::uint8_t>(pixel >> 24));
    }
    return map;
}

// How opaque the body of a part of a picture is: the mean alpha of the pixels that show at all, of 255. A glove
// with soft edges is nearly 255; a picture drawn faint is faint however it is drawn.
int body_alpha(const std::string& path, Rect part) {
    static std::map<std::tuple<std::string, long, long, long, long>, int> known;
    const auto key = std::tuple{path, std::lround(part.x * 1e4), std::lround(part.y * 1e4),
                                std::lround(part.width * 1e4), std::lround(part.height * 1e4)};
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const Alpha_Map& map = alpha_of(path);
    long sum = 0;
    long count = 0;
    const auto from = [](float share, int size) { return std::clamp(static_cast<int>(share * size), 0, size); };
    for (int y = from(part.y, map.height); y < from(part.y + part.height, map.height); ++y) {
        for (int x = from(part.x, map.width); x < from(part.x + part.width, map.width); ++x) {
            const int alpha = map.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(map.width) +
                                        static_cast<std::size_t>(x)];
            sum += alpha;
            count += alpha > 0 ? 1 : 0;
        }
    }
    return known[key] = count > 0 ? static_cast<int>(sum / count) : (map.alpha.empty() ? 255 : 0);
}

// The part of its picture that a quad shows.
Rect part_of(std::span<const DrawList::Vertex> quad) {
    const Vec2 low{std::min(quad[0].uv.x, quad[2].uv.x), std::min(quad[0].uv.y, quad[2].uv.y)};
    const Vec2 high{std::max(quad[0].uv.x, quad[2].uv.x), std::max(quad[0].uv.y, quad[2].uv.y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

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
        // The ring about a bedtime mosquito shows it by its middle.
        {"Common_Round.png", {0, 0, 1, 1}, {0.5, 0.5}},
    };
    return pictures;
}

bool is_hint_picture(const std::string& path) {
    return std::any_of(hint_pictures().begin(), hint_pictures().end(),
                       [&](const Hint_Picture& picture) { return path.ends_with(picture.file); });
}

// A hint picture in one frame, in the running screen's design space.
struct Sight {
    Vec2 tip;
    // Where the picture stands: for the pointer, whose hand moves by itself as well, its origin.
    Vec2 stands;
    // The tip in frame pixels, and the first vertex of its quad: what the frame draws after it is over it.
    Vec2 pixel{};
    std::size_t drawn = 0;
    // As drawn: its opacity, of 255, with its parents' and its picture's own, and its shorter side in points.
    int opacity = 0;
    float size = 0;
    const Hint_Picture* picture = nullptr;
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

// A point of the frame, in the running screen's design space.
Vec2 in_screen(const Game& game, const DrawList& frame, Vec2 pixel) {
    const Size design = director().design_size();
    const Size pixels = frame.frame_size();
    return game.screen().to_local(
        {pixel.x * design.width / pixels.width, (pixels.height - pixel.y) * design.height / pixels.height});
}

// Its opacity as drawn, of 255: the vertices' own, which hold its parents', by its picture's body.
int opacity_of(const DrawList::Batch& batch, std::span<const DrawList::Vertex> quad) {
    return quad[0].rgba[3] * (batch.image ? body_alpha(batch.image->path, part_of(quad)) : 255) / 255;
}

// Its shorter side, in the running screen's points.
float size_of(const Game& game, const DrawList& frame, std::span<const DrawList::Vertex> quad) {
    const Vec2 corner = in_screen(game, frame, quad[0].position);
    return std::min(distance(corner, in_screen(game, frame, quad[1].position)),
                    distance(corner, in_screen(game, frame, quad[3].position)));
}

// The hints' own nodes and the tool in the hand, found by their exact class in one walk of the tree. Screens make them
// as they are built, so the walk is made again only for a new screen: one a frame is slow.
struct Parts {
    std::vector<const Pointer_Hint*> pointers;
    std::vector<const Ghost_Hint*> ghosts;
    std::vector<const Held_Tool*> held;
};

void gather(const Node& node, Parts& parts) {
    const std::type_info& type = typeid(node);
    if (type == typeid(Pointer_Hint)) {
        parts.pointers.push_back(static_cast<const Pointer_Hint*>(&node));
    } else if (type == typeid(Ghost_Hint)) {
        parts.ghosts.push_back(static_cast<const Ghost_Hint*>(&node));
    } else if (type == typeid(Held_Tool)) {
        parts.held.push_back(static_cast<const Held_Tool*>(&node));
    }
    for (const auto& child : node.children()) gather(*child, parts);
}

Parts parts_of(const Game& game) {
    Parts parts;
    if (director().front()) gather(game.screen(), parts);
    return parts;
}

// The parts, found only if needed.
using Find_Parts = std::function<const Parts&()>;

std::vector<Sight> hint_sights(const Game& game, const DrawList& frame, const Find_Parts& parts) {
    const auto in_screen = [&](Vec2 pixel) { return harness::in_screen(game, frame, pixel); };
    std::vector<Sight> sights;
    for (const DrawList::Batch& batch : frame.batches()) {
        if (!batch.image || !is_hint_picture(batch.image->path)) continue;
        for (auto quad = frame.vertices(batch); !quad.empty(); quad = quad.subspan(4)) {
            for (const Hint_Picture& picture : hint_pictures()) {
                if (!shows(batch, quad, picture)) continue;
                const Vec2 pixel = point_in(quad, {picture.part.x + picture.tip.x * picture.part.width,
                                                   picture.part.y + picture.tip.y * picture.part.height});
                const Vec2 tip = in_screen(pixel);
                Sight sight{tip,
                            tip,
                            pixel,
                            static_cast<std::size_t>(quad.data() - frame.vertices().data()),
                            opacity_of(batch, quad),
                            size_of(game, frame, quad),
                            &picture};
                if (picture.skeleton) {
                    float nearest = 1e9;
                    for (const Pointer_Hint* pointer : parts().pointers) {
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

// Hints that show the place itself, without a hand: the picture of what is held, darkened where it goes as it
// flashes or blinks, up to that brightness.
struct Place {
    const char* screen;
    int step;
    const char* picture;  // the start of its file's name
    std::uint8_t brightest;
};

const std::vector<Place>& places() {
    static const std::vector<Place> places{
        {"Home_Making", Home_Making::Building, "HM_SetPart_", 150},
        {"KittyWakeup_View1", KittyWakeup_View1::Build_Clock, "KWV_Clock_Use_Part_", 150},
        {"Shopping_Bill_View", Shopping_Bill_View::Paying, "SBV_Bill_on_Bag.png", 150},
        {"Sleeping_View", Sleeping_View::Radio, "Sleep_Radio.png", 254},
    };
    return places;
}

const Place* place_shown(const std::string& screen, int step) {
    const auto place =
        std::ranges::find_if(places(), [&](const Place& one) { return one.screen == screen && one.step == step; });
    return place == places().end() ? nullptr : &*place;
}

bool shows_the_place_itself(const std::string& screen, int step) {
    return place_shown(screen, step) != nullptr;
}

// The picture of the tool that shows where it goes, as drawn: a ghost, see-through, or the home's place for a part,
// darkened as it flashes. Its middle, and its picture.
struct Tool_Sight {
    Vec2 centre;
    std::string image;
    Vec2 pixel{};
    std::size_t drawn = 0;
    int opacity = 0;
    float size = 0;
};

std::string file_of(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

using Rgba = std::array<std::uint8_t, 4>;

std::optional<Tool_Sight> tool_sight(const Game& game, const DrawList& frame, const Find_Parts& parts) {
    const auto quads = [&](const auto& take) {
        std::vector<Tool_Sight> found;
        for (const DrawList::Batch& batch : frame.batches()) {
            if (!batch.image) continue;
            const std::string file = file_of(batch.image->path);
            if (!take(file, std::nullopt)) continue;
            for (auto quad = frame.vertices(batch); !quad.empty(); quad = quad.subspan(4)) {
                if (!take(file, quad[0].rgba)) continue;
                const Vec2 pixel = (quad[0].position + quad[2].position) * 0.5;
                found.push_back({in_screen(game, frame, pixel), batch.image->path, pixel,
                                 static_cast<std::size_t>(quad.data() - frame.vertices().data()),
                                 opacity_of(batch, quad), size_of(game, frame, quad)});
            }
        }
        return found;
    };
    std::optional<Tool_Sight> best;
    for (const Ghost_Hint* ghost : parts().ghosts) {
        if (!ghost->visible || ghost->opacity == 0 || ghost->image_path().empty()) continue;
        // Of the see-through pictures like it, the one where the ghost stands: the tool itself is opaque.
        const std::string image = file_of(ghost->image_path());
        const auto see_through = [&](const std::string& file, const std::optional<Rgba>& rgba) {
            return file == image && (!rgba || ((*rgba)[3] > 0 && (*rgba)[3] < 255));
        };
        const Vec2 near = game.centre_of(*ghost);
        for (const Tool_Sight& one : quads(see_through)) {
            if (!best || distance(one.centre, near) < distance(best->centre, near)) best = one;
        }
    }
    const Place* place = game.activity() ? place_shown(game.screen_name(), game.step()) : nullptr;
    if (best || !place) return best;
    // The thing held is the same picture, in its own colours.
    const auto darkened = [&](const std::string& file, const std::optional<Rgba>& rgba) {
        return file.starts_with(place->picture) &&
               (!rgba || std::max({(*rgba)[0], (*rgba)[1], (*rgba)[2]}) <= place->brightest);
    };
    for (const Tool_Sight& one : quads(darkened)) best = one;
    return best;
}

// ---- What is drawn over it ----

// Of that quad, the place of its picture at a point of the frame, if the quad covers it.
std::optional<Vec2> uv_at(std::span<const DrawList::Vertex> quad, Vec2 pixel) {
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 down = quad[3].position - quad[0].position;
    const Vec2 to = pixel - quad[0].position;
    const float area = across.x * down.y - across.y * down.x;
    if (std::abs(area) < 1e-6) return std::nullopt;
    const float a = (to.x * down.y - to.y * down.x) / area;
    const float b = (across.x * to.y - across.y * to.x) / area;
    if (a < 0 || a > 1 || b < 0 || b > 1) return std::nullopt;
    return quad[0].uv + (quad[1].uv - quad[0].uv) * a + (quad[3].uv - quad[0].uv) * b;
}

// Each picture of the screen, in drawing order from the vertex `after` on, that is nearly opaque at that point of the
// frame, as drawn, until `visit` has seen enough. The hints' own pictures, glow and lettering let what is under them
// show through, and the tool in the child's hand, `held`, is the child's own.
void each_opaque_at(const DrawList& frame, Vec2 pixel, std::size_t after, const std::string& held,
                    const std::function<bool(const std::string&)>& visit) {
    constexpr int Opaque = 200;
    for (const DrawList::Batch& batch : frame.batches()) {
        if (batch.first_vertex + batch.vertex_count <= after || batch.additive || !batch.clip.contains(pixel)) continue;
        if (batch.image && (batch.image->lettering || is_hint_picture(batch.image->path))) continue;
        if (batch.image && batch.image->path == held) continue;
        for (auto quad = frame.vertices(batch); !quad.empty(); quad = quad.subspan(4)) {
            if (after > 0 && static_cast<std::size_t>(quad.data() - frame.vertices().data()) <= after) continue;
            const std::optional<Vec2> uv = uv_at(quad, pixel);
            if (!uv) continue;
            int alpha = quad[0].rgba[3];
            if (batch.image) {
                const Alpha_Map& map = alpha_of(batch.image->path);
                if (map.alpha.empty()) continue;
                alpha = alpha * map.at(*uv) / 255;
            }
            if (alpha >= Opaque && visit(batch.image ? batch.image->path : std::string("plain colour"))) return;
        }
    }
}

// What of the screen, drawn after the hint's picture, hides that point of it. Its picture, if something does.
std::optional<std::string> drawn_over(const DrawList& frame, Vec2 pixel, std::size_t drawn, const std::string& held) {
    std::optional<std::string> over;
    each_opaque_at(frame, pixel, drawn, held, [&](const std::string& picture) {
        over = picture;
        return true;
    });
    return over;
}

// The picture that the child sees at that point of the frame, drawn last there, but for the hints' own.
std::string seen_at(const DrawList& frame, Vec2 pixel, const std::string& held) {
    std::string seen;
    each_opaque_at(frame, pixel, 0, held, [&](const std::string& picture) {
        seen = picture;
        return false;
    });
    return seen;
}

bool in_frame(const DrawList& frame, Vec2 pixel) {
    return Rect({0, 0}, frame.frame_size()).contains(pixel);
}

// ---- A line and what showed while it was the last ----

// Of one frame on which a hint stood, what showed of its picture: a hand, arrow, pointer or ring, or the tool's own
// picture, a ghost or a place.
struct Look {
    bool shows = false;
    bool tool = false;
    Vec2 point{};  // the tip, or the tool's middle
    bool on_screen = true;
    bool under = false;  // something of the screen, nearly opaque, is drawn over its point
    int opacity = 0;
    float size = 0;
    std::string what{};  // which picture
};

// A node that the child sees somewhere, and those that hold it.
struct Thing {
    std::uint64_t serial = 0;
    std::vector<std::uint64_t> holders;
    std::string name;
    bool backdrop = false;  // it fills the screen

    bool part_of(const Thing& other) const {
        return serial == other.serial || std::ranges::find(holders, other.serial) != holders.end() ||
               std::ranges::find(other.holders, serial) != other.holders.end();
    }
};

struct Told {
    std::string text;
    std::vector<Vec2> points;
    int step = 0;
    std::size_t line = 0;  // of the trace
    // A frame each, from the line on, until it had been looked at whole; the picture if one showed.
    std::vector<std::optional<Sight>> frames;
    // The same for the tool's picture, as a sight that stands where its middle is, and which picture it is.
    std::vector<std::optional<Sight>> tool_frames;
    std::string tool_image;
    double told_at = 0;
    bool step_finished = false;  // as it was told: a hint for what ends the step
    // Looked at until it went, or for long enough, before another line came.
    bool whole = false;
    // Every frame on which it stood: from its line until `hint off`, a newer line or its step done.
    std::vector<Look> looks;
    std::string hidden_by;  // the first picture drawn over it
    Rect visible{};         // the screen, in its points
    // It went, with no hint in its place, while its step still waited for the child.
    bool went_early = false;
    // The frames of the first stretch on which a hand and the tool's picture first and last showed.
    int first = -1;
    int last = -1;
    int tool_first = -1;
    int tool_last = -1;
    std::optional<Vec2> last_tip;
    // The take of the tool that the finger held as it was told, if it held one.
    std::optional<int> take;
    // Told while the child was getting its step wrong on purpose, which may end it before it could be looked at.
    bool in_a_miss = false;
    // For a tap or a drag, what the child sees where it starts, on each frame that its picture points there.
    std::vector<Thing> tap_on;

    // What it showed by, once looked at whole: the tool's picture if no hand showed.
    bool by_tool() const { return first < 0 && tool_first >= 0; }
};

// A hint that still showed a second after its step was done, with no hint told since.
struct Lingered {
    std::string text;
    int step = 0;
};

// Where the screen held a tool from the finger, once the finger had carried it a little way.
// A touch of the player, at its step, on what the child saw there.
struct Touched {
    int step = 0;
    Thing on;
};

struct Hold {
    int step = 0;
    std::string image;
    double at = 0;
    Vec2 from_finger;
    Vec2 taken_at;  // where the finger took it
};

Told read_line(const std::string& text, int step, bool finished) {
    Told line;
    line.text = text;
    line.step = step;
    line.step_finished = finished;
    std::istringstream words(text.substr(text.find(' ') + 1));
    for (float x = 0, y = 0; words >> x >> y;) line.points.push_back({x, y});
    return line;
}

// How long the child looks closely: a drag until the hand has gone its way, a rub for two rounds of the longest.
double looking_time(const std::string& text) {
    if (text.starts_with("tap")) return 1.5;
    return text.starts_with("drag") ? 8 : 20;
}

// A hint told while the finger holds a tool may go while it still holds it, once it has shown this long: a child by
// then does what it showed. Doing that, for as long as this at most, must then get its step done.
constexpr int Taken_In = 30;
constexpr int Doing_At_Most = 10 * 60;

// Looks at each hint on every frame on which it stands, with the finger held where it is while it looks closely.
class Onlooker {
public:
    explicit Onlooker(Game& game) : game_(game) {
        game_.watcher = [this] { look(); };
        game_.before_touch = [this](Vec2 point) { note_touch(point); };
    }
    ~Onlooker() {
        game_.watcher = nullptr;
        game_.before_touch = nullptr;
    }

    std::vector<Told> told;
    std::vector<Hold> holds;
    std::vector<Lingered> lingered;
    // Hints whose hand, arrow or pointer still showed a second after `hint off`, with no hint told since.
    std::vector<Lingered> shown_after_off;
    bool missing = false;
    // What the player touched at each step, as the child saw it just before.
    std::vector<Touched> touched;
    // Where the player's bare finger went at each step, with no tool in the hand.
    std::map<int, std::vector<Vec2>> fingered;

private:
    std::optional<std::size_t> next_line() {
        const auto& lines = game_.trace.lines();
        for (; read_ < lines.size(); ++read_) {
            if (lines[read_].kind == "hint" && lines[read_].text != "off") return read_++;
        }
        return std::nullopt;
    }

    // After every frame. The frames it waits run the watcher too, and a change of screen ends them with an exception.
    void look() {
        ++frames_;
        if (director().front() == scene_) note_hold();
        note_end();
        note_off();
        if (standing_ && stands(told[*standing_])) {
            see(told[*standing_]);
        } else {
            standing_.reset();
        }
        if (looking_) return;
        const std::optional<Vec2> finger = game_.finger();
        if (finger && director().front() == scene_ && game_.activity() && !game_.holding()) {
            fingered[game_.step()].push_back(*finger);
        }
        // A screen that this one has pushed, such as a kitchen, has hints of its own, judged on it.
        if (director().front() != scene_) {
            read_ = game_.trace.lines().size();
            return;
        }
        looking_ = true;
        const std::shared_ptr<void> done(nullptr, [this](void*) { looking_ = false; });
        while (const auto line = next_line()) {
            const Activity* activity = game_.activity();
            told.push_back(read_line(game_.trace.lines()[*line].text, activity ? game_.step() : 0,
                                     activity && activity->Step_Finished()));
            Told& now = told.back();
            now.line = *line;
            now.told_at = game_.trace.now;
            now.visible = game_.visible_area();
            if (game_.holding()) now.take = takes_;
            now.in_a_miss = missing;
            standing_ = told.size() - 1;
            screen_ = activity ? &game_.screen() : nullptr;
            if (stands(now)) see(now);
            watch(now);
        }
    }

    // It is the newest `hint` line, and its step still waits, on its screen.
    bool stands(const Told& line) {
        const auto& lines = game_.trace.lines();
        for (scanned_ = std::max(scanned_, line.line + 1); scanned_ < lines.size(); ++scanned_) {
            if (lines[scanned_].kind == "hint") return false;
        }
        return game_.activity() && &game_.screen() == screen_ && still_waits(line);
    }

    // One frame of a hint that stands. While it is first looked at, every picture that may show it is recorded, and
    // after that the one that it showed by.
    void see(Told& line) {
        const int frame = static_cast<int>(line.looks.size());
        const DrawList& drawn = game_.engine().build_frame();
        const bool hand = !line.whole || !line.by_tool();
        const bool tool_too = !line.whole || line.first < 0;
        const std::optional<Sight> sight = hand ? its_own(line, hint_sights(game_, drawn, find_parts_)) : std::nullopt;
        const std::optional<Tool_Sight> tool = tool_too ? tool_sight(game_, drawn, find_parts_) : std::nullopt;
        Look look;
        if (sight) {
            line.last_tip = sight->tip;
            // Now and then until it has been looked at whole, as a screen may still be coming in.
            if (!line.whole && frame % 10 == 0 && !line.text.starts_with("rub") &&
                distance(sight->tip, line.points.front()) <= 10) {
                if (std::optional<Thing> on = thing_at(line.points.front())) line.tap_on.push_back(std::move(*on));
            }
            look = glimpse(line, drawn, sight->tip, sight->pixel, sight->drawn, sight->opacity, sight->size, false);
            look.what = sight->picture->file;
        } else if (tool) {
            look = glimpse(line, drawn, tool->centre, tool->pixel, tool->drawn, tool->opacity, tool->size, true);
            look.what = file_of(tool->image);
        }
        line.looks.push_back(look);
        if (line.whole) return;
        const int enough = static_cast<int>(looking_time(line.text) * 60);
        line.frames.push_back(sight);
        if (sight) {
            if (line.first < 0) line.first = frame;
            line.last = frame;
        }
        line.tool_frames.push_back(tool ? std::optional<Sight>({tool->centre, tool->centre}) : std::nullopt);
        if (tool && line.tool_first < 0) {
            line.tool_image = tool->image;
            line.tool_first = frame;
        }
        if (tool) line.tool_last = frame;
        line.whole = line.first < 0 ? frame >= 240 : frame - line.last > 60 || frame - line.first >= enough;
        // A ghost until it has gone its way and faded once; the place, which stands, for half a second.
        if (line.tool_first >= 0 && line.first < 0) {
            line.whole = frame - line.tool_last > 10 ||
                         (line.tool_last - line.tool_first >= 30 && !moved(line.tool_frames)) ||
                         frame - line.tool_first >= 12 * 60;
        }
    }

    Look glimpse(Told& line, const DrawList& drawn, Vec2 point, Vec2 pixel, std::size_t order, int opacity, float size,
                 bool tool) {
        Look look{.shows = true, .tool = tool, .point = point, .opacity = opacity, .size = size};
        look.on_screen = in_frame(drawn, pixel);
        if (!look.on_screen) return look;
        const std::optional<std::string> over = drawn_over(drawn, pixel, order, held_image());
        look.under = over.has_value();
        if (over && line.hidden_by.empty()) line.hidden_by = *over;
        return look;
    }

    // The hint told last, from the frame on which its step is done: a second later, none may show, unless a hint was
    // told since.
    void note_end() {
        const auto& lines = game_.trace.lines();
        for (; ends_read_ < lines.size(); ++ends_read_) {
            if (lines[ends_read_].kind != "hint" || lines[ends_read_].text == "off") continue;
            const Activity* activity = game_.activity();
            last_ = Last_Told{lines[ends_read_].text, activity ? game_.step() : 0,
                              activity && activity->Step_Finished(), &game_.screen()};
        }
        if (!last_) return;
        const Activity* activity = game_.activity();
        if (!activity || &game_.screen() != last_->screen) {
            last_.reset();
            return;
        }
        if (!last_->done_at && (game_.step() != last_->step || activity->Step_Finished() != last_->finished)) {
            last_->done_at = frames_;
        }
        if (!last_->done_at || frames_ - *last_->done_at < 60) return;
        const DrawList& drawn = game_.engine().build_frame();
        if (hint_check("lingers") &&
            (!hint_sights(game_, drawn, find_parts_).empty() || tool_sight(game_, drawn, find_parts_))) {
            lingered.push_back({last_->text, last_->step});
        }
        last_.reset();
    }

    // A second after `hint off`, with no hint told since and on the same screen, no hand, arrow or pointer shows: one
    // that still does points a child at what is no longer asked, whether or not its step is done.
    void note_off() {
        const auto& lines = game_.trace.lines();
        for (; offs_read_ < lines.size(); ++offs_read_) {
            if (lines[offs_read_].kind != "hint") continue;
            if (lines[offs_read_].text != "off") {
                const Activity* activity = game_.activity();
                told_last_ = {lines[offs_read_].text, activity ? game_.step() : 0};
                off_.reset();
            } else if (told_last_ && !off_) {
                off_ = Went_Off{frames_, director().front() ? &game_.screen() : nullptr};
            }
        }
        if (!off_ || frames_ - off_->at < 60) return;
        const bool same_screen = game_.activity() && &game_.screen() == off_->screen;
        off_.reset();
        if (same_screen && hint_check("shows-after-off") &&
            !hint_sights(game_, game_.engine().build_frame(), find_parts_).empty()) {
            shown_after_off.push_back(*told_last_);
        }
    }

    void note_touch(Vec2 point) {
        if (director().front() != scene_ || !game_.activity()) return;
        if (std::optional<Thing> thing = thing_at(point)) touched.push_back({game_.step(), std::move(*thing)});
    }

    std::string held_image() {
        std::string held;
        for (const Held_Tool* one : game_.holding() ? parts().held : std::vector<const Held_Tool*>{}) {
            if (one->visible) held = one->image_path();
        }
        return held;
    }

    // The node that the child sees at that point of the screen: of those whose box holds it, the first without which
    // something else shows there, trying the last drawn first.
    std::optional<Thing> thing_at(Vec2 point) {
        const Size design = director().design_size();
        const Size pixels = game_.engine().build_frame().frame_size();
        const Vec2 world = game_.screen().to_world(point);
        const Vec2 pixel{world.x * pixels.width / design.width,
                         pixels.height - world.y * pixels.height / design.height};
        const std::string held = held_image();
        const std::string seen = seen_at(game_.engine().build_frame(), pixel, held);
        if (seen.empty()) return std::nullopt;
        std::vector<Node*> boxed;
        const Node& screen = game_.screen();
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            if (!node.visible) return;
            if (&node != &screen && node.box_in(screen).contains(point)) boxed.push_back(const_cast<Node*>(&node));
            for (const auto& child : node.children()) gather(*child);
        };
        gather(screen);
        for (auto node = boxed.rbegin(); node != boxed.rend(); ++node) {
            (*node)->visible = false;
            const bool it = seen_at(game_.engine().build_frame(), pixel, held) != seen;
            (*node)->visible = true;
            if (it) return thing_of(**node, screen);
        }
        return std::nullopt;
    }

    Thing thing_of(const Node& node, const Node& screen) const {
        Thing thing;
        thing.serial = node.serial();
        for (const Node* up = node.parent(); up && up != &screen; up = up->parent())
            thing.holders.push_back(up->serial());
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        thing.name = sprite ? file_of(sprite->image_path()) : node.name.empty() ? "a skeleton" : node.name;
        const Rect box = node.box_in(screen);
        const Rect area = game_.visible_area();
        thing.backdrop = box.width * box.height >= 0.8F * area.width * area.height;
        return thing;
    }

    // The real carrying, against which a ghost and the silhouette are judged: the held tool's middle against the
    // finger, on the first move after the take, before any use tilts it. It is not worked out from the grip that the
    // hint is told with, so that a ghost told with another grip than the screen's own shows up.
    void note_hold() {
        const std::optional<Vec2> finger = game_.finger();
        if (!finger || !game_.holding()) {
            taken_at_.reset();
            return;
        }
        if (!taken_at_) {
            taken_at_ = *finger;
            held_noted_ = false;
            ++takes_;
        }
        if (held_noted_ || distance(*finger, *taken_at_) < 1) return;
        for (const Held_Tool* tool : parts().held) {
            if (!tool->visible) continue;
            holds.push_back(
                {game_.step(), tool->image_path(), game_.trace.now, game_.centre_of(*tool) - *finger, *taken_at_});
            held_noted_ = true;
            break;
        }
    }

    // With the finger held still, the child looks closely for a first stretch, and then goes on waiting, until ten
    // seconds after the line, to see whether it goes by itself: its line is followed by `hint off`, or its picture
    // stays away for longer than a ghost rests between its rounds.
    void watch(Told& line) {
        constexpr int Standing = 10 * 60;
        constexpr int Away = 5 * 60;
        const Node* screen = screen_;
        std::optional<int> went_at;
        for (int frame = 0;; ++frame) {
            std::optional<int> seen_at;
            for (int i = static_cast<int>(line.looks.size()) - 1; i >= 0 && !seen_at; --i) {
                if (line.looks[static_cast<std::size_t>(i)].shows) seen_at = i;
            }
            const auto& lines = game_.trace.lines();
            const auto since = lines.begin() + static_cast<long>(read_);
            const auto told_since = [&](bool off) {
                return std::any_of(since, lines.end(),
                                   [&](const auto& one) { return one.kind == "hint" && (one.text == "off") == off; });
            };
            if (told_since(false)) return;
            const bool waits = game_.activity() && &game_.screen() == screen && still_waits(line);
            if (!went_at && waits && told_since(true)) {
                went_at = frame;
                if (still_holds_its_tool(line) && hint_check("standing")) {
                    line.whole = true;
                    line.went_early = !doing_it_gets_it_done(line);
                    return;
                }
            }
            // Gone, it has a second for a newer hint to take its place.
            if (went_at && frame - *went_at >= 60) {
                line.whole = true;
                line.went_early = waits && hint_check("standing");
                return;
            }
            if (line.whole && !went_at) {
                if (!waits) return;
                if (seen_at && frame - *seen_at >= Away) {
                    line.went_early = hint_check("away-too-long");
                    return;
                }
                if (frame >= Standing && (!seen_at || frame - *seen_at < 60)) return;
            }
            game_.frame();
        }
    }

    // It was told while the finger held a tool, which it still holds, and it showed long enough to be taken in.
    bool still_holds_its_tool(const Told& line) const {
        const auto shown =
            std::count_if(line.looks.begin(), line.looks.end(), [](const Look& one) { return one.shows; });
        return line.take && game_.holding() && *line.take == takes_ && taken_at_ && shown >= Taken_In &&
               !line.text.starts_with("tap");
    }

    // The child does what the hint showed: along its way, or round and round its round, until a newer hint comes, its
    // step is done, or for long enough, and lets go. Its step must then be done, or a newer hint have come while it
    // held the tool.
    bool doing_it_gets_it_done(const Told& line) {
        const auto& lines = game_.trace.lines();
        const auto newer = [&] {
            return std::any_of(lines.begin() + static_cast<long>(read_), lines.end(),
                               [](const auto& one) { return one.kind == "hint" && one.text != "off"; });
        };
        const auto done = [&] { return !game_.activity() || &game_.screen() != screen_ || !still_waits(line); };
        const bool rub = line.text.starts_with("rub");
        const long began = frames_;
        const auto doing = [&] { return !done() && !newer() && game_.holding() && frames_ - began < Doing_At_Most; };
        for (std::size_t i = 0; doing() && (rub || i < line.points.size()); ++i) {
            const Vec2 to = line.points[i % line.points.size()];
            const Vec2 from = game_.finger().value_or(to);
            for (int move = 1; move <= 15 && doing(); ++move) game_.move(from + (to - from) * (move / 15.0));
        }
        if (done() || newer()) return true;
        game_.up();
        game_.wait_until([&] { return done(); }, 1);
        return done();
    }

    // Found again once a screen is built, or another runs.
    const Parts& parts() {
        const auto& lines = game_.trace.lines();
        bool built = false;
        for (; scenes_read_ < lines.size(); ++scenes_read_) built = built || lines[scenes_read_].kind == "scene";
        const Node* screen = director().front() ? &game_.screen() : nullptr;
        if (built || screen != parts_of_) {
            parts_ = parts_of(game_);
            parts_of_ = screen;
        }
        return parts_;
    }

    bool still_waits(const Told& line) const {
        const Activity* activity = game_.activity();
        return activity && game_.step() == line.step && activity->Step_Finished() == line.step_finished;
    }

    static bool moved(const std::vector<std::optional<Sight>>& frames) {
        std::optional<Vec2> from;
        for (const auto& frame : frames) {
            if (!frame) continue;
            if (!from) from = frame->stands;
            if (distance(*from, frame->stands) > 1) return true;
        }
        return false;
    }

    // Of several pictures at once, the one that goes on from where it last showed. Once it has shown, another far from
    // there and from every point of its line is another hint's, standing in for it while it is away: not its own.
    static std::optional<Sight> its_own(const Told& line, const std::vector<Sight>& sights) {
        std::optional<Sight> best = closest(sights, line.last_tip.value_or(line.points.front()));
        if (!best || !line.last_tip || distance(best->tip, *line.last_tip) <= Leap) return best;
        const bool on_its_line = std::any_of(line.points.begin(), line.points.end(),
                                             [&](Vec2 point) { return distance(best->tip, point) <= Leap; });
        return on_its_line ? best : std::nullopt;
    }

    // Of several pictures at once, the one that goes on from the last, or at first the nearest to the line.
    static std::optional<Sight> closest(const std::vector<Sight>& sights, Vec2 near) {
        std::optional<Sight> best;
        for (const Sight& sight : sights) {
            if (!best || distance(sight.tip, near) < distance(best->tip, near)) best = sight;
        }
        return best;
    }

    struct Last_Told {
        std::string text;
        int step = 0;
        bool finished = false;
        const Node* screen = nullptr;
        std::optional<long> done_at{};
    };

    Game& game_;
    const Scene* scene_ = director().front();
    std::size_t read_ = 0;
    long frames_ = 0;
    std::size_t ends_read_ = 0;
    std::optional<Last_Told> last_;
    struct Went_Off {
        long at = 0;
        const Node* screen = nullptr;
    };
    std::size_t offs_read_ = 0;
    std::optional<Lingered> told_last_;
    std::optional<Went_Off> off_;
    bool looking_ = false;
    // The line that stands, and its screen.
    std::optional<std::size_t> standing_;
    const Node* screen_ = nullptr;
    std::size_t scanned_ = 0;  // of the trace, for a newer `hint` line
    Parts parts_;
    const Node* parts_of_ = nullptr;
    std::size_t scenes_read_ = 0;
    const Find_Parts find_parts_ = [this]() -> const Parts& { return parts(); };
    std::optional<Vec2> taken_at_;
    bool held_noted_ = false;
    int takes_ = 0;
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

Seen seen(const std::vector<std::optional<Sight>>& frames) {
    Seen seen;
    bool hidden = true;
    for (const auto& frame : frames) {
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
    seen.whole_leg = !frames.empty() && !frames.back();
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
    float off = 0;      // for a ghost or a place: how far from its line, at most
};

std::string text_of(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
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

// How far a round reaches from its middle: its farthest point. A script or a child that goes the told round rubs
// there, and a round told as a point, or wider than the hand goes, rubs elsewhere than it shows.
float reach_of(std::span<const Vec2> round, Vec2 centre) {
    float reach = 0;
    for (const Vec2 point : round) reach = std::max(reach, distance(point, centre));
    return reach;
}

// The told round reaches as far as the picture's point does.
Finding check_reach(const Told& line, float shown, const std::string& where) {
    const float told = reach_of(line.points, mean_of(line.points));
    if (std::abs(shown - told) <= Near) return {"", where};
    return {fmt::format("its round reaches {:.0f} points from its middle, and its line {:.0f}", shown, told), where};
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
    const std::string where = "round " + text_of(centre);
    if (distance(centre, mean_of(line.points)) > Near) return {"the centre of its round is elsewhere", where};
    if (!hint_check("rub-reach")) return {"", where};
    // A pointer may stand still and sway its hand by itself.
    const Vec2 offset = usual_offset(seen);
    const float sway = reach_of(seen.offsets, offset);
    return check_reach(line, std::max(reach_of(std::span(way).last(round), centre - offset), sway), where);
}

// The nearest time that the screen held that picture at that step, if it ever did. A ghost may show the tool as it
// lies, and the hand hold it as it is used: then the one tool that the step holds.
std::optional<Vec2> held_from_finger(const std::vector<Hold>& holds, const Told& line) {
    const auto nearest = [&](const auto& fits) {
        const Hold* best = nullptr;
        for (const Hold& hold : holds) {
            if (hold.step != line.step || !fits(hold)) continue;
            if (!best || std::abs(hold.at - line.told_at) < std::abs(best->at - line.told_at)) best = &hold;
        }
        return best;
    };
    const Hold* same = nearest([&](const Hold& hold) { return file_of(hold.image) == file_of(line.tool_image); });
    const Hold* any = nearest([](const Hold&) { return true; });
    const bool one_tool = any && !nearest([&](const Hold& hold) { return hold.image != any->image; });
    if (!same && one_tool) same = any;
    return same ? std::optional(same->from_finger) : std::nullopt;
}

// The child puts a finger on the ghost where it starts, and then carries the tool so that it covers the ghost at
// each stop: there, the finger is where the tool is, less where the screen holds the tool from the finger. The ghost
// fades in as it sets off, and first shows a few frames on its way.
Finding check_ghost(const Told& line, const Seen& seen, Vec2 held) {
    constexpr float Unseen_Frames = 3;
    const std::vector<Leg> legs = legs_of(seen);
    const auto leg = std::find_if(legs.rbegin(), legs.rend(), [](const Leg& one) { return one.ended; });
    if (leg == legs.rend()) return {"its ghost never got to the end of its way", ""};
    const auto finger_at = [&](std::size_t stop) { return stop == 0 ? Vec2{} : held; };
    std::string where = "the finger by";
    for (std::size_t i = 0; i < leg->stops.size(); ++i) where += ' ' + text_of(leg->stops[i].place - finger_at(i));
    if (leg->stops.size() != line.points.size())
        return {fmt::format("its ghost stops at {} places", leg->stops.size()), where};
    float off = 0;
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const Vec2 stop = leg->stops[i].place - finger_at(i);
        const Vec2 beyond = leg->stops[i].beyond * (i == 0 ? Unseen_Frames : 1);
        off = std::max(off, distance_to(line.points[i], stop, stop + beyond));
        if (off > Near) return {fmt::format("its ghost's stop {} is elsewhere", i + 1), where, off};
    }
    return {"", where, off};
}

// The part held over the finger covers its place there.
Finding check_place(const Told& line, const Seen& seen, Vec2 held) {
    const Vec2 finger = mean_of(seen.stands) - held;
    const float off = distance(finger, line.points[0]);
    return {off <= Near ? "" : "its place is elsewhere", "the finger at " + text_of(finger), off};
}

Finding check(const std::string& screen, const Told& line, const std::vector<Hold>& holds) {
    const Seen what = seen(line.frames);
    if (what.stands.empty()) {
        const Seen tool = seen(line.tool_frames);
        if (tool.stands.empty()) {
            return {hint_check("shows") ? "no hand, arrow, pointer, ghost or place shows" : "", ""};
        }
        const std::optional<Vec2> held = held_from_finger(holds, line);
        if (!held) {
            return {hint_check("tool-held")
                        ? "the screen was never seen holding " + file_of(line.tool_image) + " at that step"
                        : "",
                    ""};
        }
        if (shows_the_place_itself(screen, line.step) && line.text.starts_with("tap")) {
            return hint_check("place") ? check_place(line, tool, *held) : Finding{};
        }
        return hint_check("ghost-way") ? check_ghost(line, tool, *held) : Finding{};
    }
    if (line.text.starts_with("tap")) return hint_check("tap-point") ? check_tap(line, what) : Finding{};
    if (line.text.starts_with("drag")) return hint_check("drag-way") ? check_drag(line, what) : Finding{};
    return hint_check("rub-centre") ? check_rub(line, what) : Finding{};
}

// ---- Checks not made, and why ----

// The steps where a check is not made, each with why. A check is left out for no other reason, and each row must still
// be needed.
struct Unjudged {
    const char* screen;
    int step;
    const char* check;
    const char* why;
};

const std::vector<Unjudged>& unjudged() {
    static const std::vector<Unjudged> rows{
        {"Doctor_View_Throat", Doctor_View_Throat::Tongue_Cleaner, "points-at-what-is-touched",
         "the pointer starts a few points beside the cleaner's handle as drawn, on the tongue drawn behind it: a "
         "finger there lands on the handle"},
        {"Sleeping_View", Sleeping_View::Mosquitoes, "moves-off-line",
         "the ring goes with its mosquito, which flies about the room: the line tells where it was as the hint began, "
         "and the child chases the ring"},
        {"Sleeping_View", Sleeping_View::Mosquitoes, "tap-stays", "the same"},
    };
    return rows;
}

// Whether the check is made for that step; a row that is used is noted.
bool judged(const std::string& screen, int step, std::string_view check, std::set<const Unjudged*>& used) {
    if (!hint_check(check)) return false;
    for (const Unjudged& row : unjudged()) {
        if (row.screen == screen && row.step == step && row.check == check) {
            used.insert(&row);
            return false;
        }
    }
    return true;
}

// What the ghosts and places came to, over a screen's runs, and the rows of the table that were needed.
struct Tally {
    int tool_lines = 0;
    float farthest = 0;
    std::set<const Unjudged*> used;
};

// Judges each line as first looked at whole, and counts those that showed only a ghost or a place. Each step that
// shows one has it judged at least once, whole.
void judge(const std::string& screen, Size shape, const std::vector<Told>& told, const std::vector<Hold>& holds,
           Tally& tally) {
    std::map<int, bool> tool_judged;
    for (const Told& line : told) {
        const std::string where =
            fmt::format("{} step {} on {} x {}: `hint {}`", screen, line.step, shape.width, shape.height, line.text);
        // A tap shows its place within a third of a second; a drag or a rub only once it has gone its way.
        if (!line.whole && !(line.text.starts_with("tap") && seen(line.frames).stands.size() >= 20)) {
            if (!line.in_a_miss && judged(screen, line.step, "looked-at-whole", tally.used)) {
                ADD_FAILURE() << where << ", a newer hint took its place after " << line.looks.size()
                              << " frames, before it could be looked at whole";
            }
            continue;
        }
        const Finding finding = check(screen, line, holds);
        EXPECT_EQ(finding.fault, "") << where << ", " << finding.where;
        const bool tool_only =
            std::none_of(line.frames.begin(), line.frames.end(), [](auto one) { return one; }) &&
            std::any_of(line.tool_frames.begin(), line.tool_frames.end(), [](auto one) { return one; });
        if (!tool_only) continue;
        tool_judged[line.step] = tool_judged[line.step] || line.whole;
        tally.tool_lines += line.whole ? 1 : 0;
        tally.farthest = std::max(tally.farthest, finding.off);
    }
    for (const auto& [step, whole] : tool_judged) {
        if (!whole && judged(screen, step, "tool-looked-at-whole", tally.used)) {
            ADD_FAILURE() << screen << " step " << step << " on " << shape.width << " x " << shape.height
                          << ": no ghost or place was looked at until it had gone its way";
        }
    }
}

// The hold nearest in time at that step, of those the finger took where the line starts; for a place, of all at that
// step, for the part is held as its place flashes.
const Hold* held_for(const std::vector<Hold>& holds, const Told& line, bool place) {
    const Hold* best = nullptr;
    for (const Hold& hold : holds) {
        if (hold.step != line.step || (!place && distance(hold.taken_at, line.points.front()) > Fingertip)) continue;
        if (!best || std::abs(hold.at - line.told_at) < std::abs(best->at - line.told_at)) best = &hold;
    }
    return best;
}

// ---- For as long as it stands ----

// From the point to the nearest point of the way, closed for a round.
float off_way(Vec2 point, const std::vector<Vec2>& way, bool round) {
    float nearest = distance(point, way.front());
    for (std::size_t i = 1; i < way.size(); ++i) nearest = std::min(nearest, distance_to(point, way[i - 1], way[i]));
    if (round && way.size() > 2) nearest = std::min(nearest, distance_to(point, way.back(), way.front()));
    return nearest;
}

// Where its picture's point goes: a hand's along the finger's path, a ghost's middle from where the finger takes the
// tool and on where the tool's middle goes, a place's where the held part's middle goes.
std::vector<Vec2> way_of(const std::string& screen, const Told& line, Vec2 held) {
    if (!line.by_tool()) return line.points;
    if (shows_the_place_itself(screen, line.step) && line.text.starts_with("tap")) return {line.points[0] + held};
    std::vector<Vec2> way{line.points.front()};
    for (std::size_t i = 1; i < line.points.size(); ++i) way.push_back(line.points[i] + held);
    return way;
}

// The longest run of frames on which its picture showed so, and the frame that it began on.
template <class Is>
std::pair<int, std::size_t> longest_run(const Told& line, const Is& is) {
    std::pair<int, std::size_t> longest{0, 0};
    int run = 0;
    for (std::size_t i = 0; i < line.looks.size(); ++i) {
        const Look& look = line.looks[i];
        run = look.shows && look.tool == line.by_tool() && is(look) ? run + 1 : 0;
        if (run > longest.first) longest = {run, i + 1 - static_cast<std::size_t>(run)};
    }
    return longest;
}

// What a child can plainly see, a margin below the game's own faintest and smallest hints. The faintest is the
// magnifier's ghost on KittyRescue_View step 16, a see-through lens drawn at 140 of 255; the smallest, the arrow on
// Brush_Bath_Mouth_View step 0 and the bill's place on Shopping_Bill_View step 1, 50 points across. The hands, arrows
// and pointers stand at 248, the ring at 237, ghosts at 140 to 170 and places at 200 or more.
constexpr int Faintest = 100;
constexpr float Smallest = 35;
// What a child's eye lets pass: a picture that fades or shrinks as it goes round, or glances off the screen or under
// something as it moves.
constexpr int Fading = 60;
constexpr int Glance = 30;

std::string seconds_in(std::size_t frame) {
    return fmt::format("{:.1f} s", static_cast<double>(frame) / 60);
}

// A picture that shows only in glimpses, however often, cannot be followed: most of the frames on which it shows must
// be in stretches of at least a quarter of a second. A hand that shows for a round and rests between, a ghost that
// glides and waits, and a last stretch cut short as the line ends, pass. A picture that leaps is another, or begins
// again: a stretch ends there too, as it does where a second hand stands in for a while.
constexpr int Glimpse = 15;

void judge_steady(const std::string& where, const Told& line) {
    const bool tool = line.by_tool();
    long shown = 0;
    long glimpsed = 0;
    long stretches = 0;
    int run = 0;
    std::optional<Vec2> last;
    const auto stretch_ends = [&] {
        if (run > 0 && run < Glimpse) glimpsed += run, ++stretches;
        run = 0;
    };
    for (const Look& look : line.looks) {
        if (!look.shows || look.tool != tool) {
            stretch_ends();
            last.reset();
            continue;
        }
        if (last && distance(*last, look.point) > Leap) stretch_ends();
        last = look.point;
        ++run;
        ++shown;
    }
    if (2 * glimpsed <= shown) return;
    ADD_FAILURE() << where << ": it shows only in glimpses: " << glimpsed << " of the " << shown
                  << " frames on which it shows are in " << stretches << " stretches shorter than "
                  << fmt::format("{:.2f} s", Glimpse / 60.0);
}

// A tap's hand, once it has come to its point, stays there: one that goes on a way of its own shows a drag.
void judge_tap_stays(const std::string& where, const Told& line) {
    if (!line.text.starts_with("tap") || line.by_tool()) return;
    bool came = false;
    int away = 0;
    for (std::size_t i = 0; i < line.looks.size(); ++i) {
        const Look& look = line.looks[i];
        if (!look.shows || look.tool) continue;
        const float off = distance(look.point, line.points.front());
        came = came || off <= Near;
        away = came && off > Leap ? away + 1 : 0;
        if (away <= Glance) continue;
        ADD_FAILURE() << where << ": " << seconds_in(i) << " after its line, its hand has left its point for "
                      << fmt::format("{:.1f}", Glance / 60.0) << " s, and is " << fmt::format("{:.0f}", off)
                      << " points from it, at " << text_of(look.point);
        return;
    }
}

// Each frame on which it stood: on its line, on the screen, on top, seen; and all of its points are on the screen.
void judge_standing(const std::string& screen, Size shape, const Told& line, const std::vector<Hold>& holds,
                    Tally& tally) {
    const std::string where =
        fmt::format("{} step {} on {} x {}, `hint {}`", screen, line.step, shape.width, shape.height, line.text);
    const auto made = [&](std::string_view check) { return judged(screen, line.step, check, tally.used); };
    const bool tool = line.by_tool();
    const auto count = [&](const auto& is) {
        return std::count_if(line.looks.begin(), line.looks.end(),
                             [&](const Look& look) { return look.shows && look.tool == tool && is(look); });
    };
    const auto shown = count([](const Look&) { return true; });
    const auto off = longest_run(line, [](const Look& look) { return !look.on_screen; });
    if (made("on-screen") &&
        (off.first > Glance || 2 * count([](const Look& look) { return !look.on_screen; }) > shown)) {
        ADD_FAILURE() << where << ": its point is off the screen on "
                      << count([](const Look& look) { return !look.on_screen; }) << " of " << shown << " frames, "
                      << off.first << " on end from " << seconds_in(off.second);
    }
    const auto under = longest_run(line, [](const Look& look) { return look.under; });
    if (made("on-top") && (under.first > Glance || 2 * count([](const Look& look) { return look.under; }) > shown)) {
        ADD_FAILURE() << where << ": its point is under " << line.hidden_by << " on "
                      << count([](const Look& look) { return look.under; }) << " of " << shown << " frames, "
                      << under.first << " on end from " << seconds_in(under.second);
    }
    const auto faint = longest_run(line, [](const Look& look) { return look.opacity < Faintest; });
    if (made("seen-opacity") && faint.first > Fading) {
        ADD_FAILURE() << where << ": its picture is drawn fainter than " << Faintest << " of 255 for " << faint.first
                      << " frames on end, from " << seconds_in(faint.second);
    }
    const auto small = longest_run(line, [](const Look& look) { return look.size < Smallest; });
    if (made("seen-size") && small.first > Fading) {
        ADD_FAILURE() << where << ": its picture is smaller than " << Smallest << " points for " << small.first
                      << " frames on end, from " << seconds_in(small.second);
    }
    if (made("steady")) judge_steady(where, line);
    if (made("tap-stays")) judge_tap_stays(where, line);
    if (made("round-on-screen")) {
        for (const Vec2 point : line.points) {
            if (line.visible.contains(point)) continue;
            ADD_FAILURE() << where << ": its point " << text_of(point) << " is off the screen, which ends at "
                          << text_of({line.visible.right(), line.visible.top()});
            break;
        }
    }
    // Once looked at whole, it goes on as it was: no farther from its line than then. Without the screen's grip, which
    // `tool-held` asks for, a ghost's way is not known.
    const bool place = shows_the_place_itself(screen, line.step) && line.text.starts_with("tap");
    const std::optional<Vec2> held = tool ? held_from_finger(holds, line) : std::optional(Vec2{});
    if (!held || !made("moves-off-line")) return;
    const std::vector<Vec2> way = way_of(screen, line, *held);
    const auto off_line = [&](const Look& look) { return off_way(look.point, way, line.text.starts_with("rub")); };
    float first = 0;
    for (std::size_t i = 0; i < line.looks.size(); ++i) {
        const Look& look = line.looks[i];
        if (!look.shows || look.tool != tool) continue;
        if (i < line.frames.size()) {
            first = std::max(first, off_line(look));
        } else if (off_line(look) > first + Near) {
            ADD_FAILURE() << where << ": " << seconds_in(i) << " after its line, its " << (place ? "place" : "picture")
                          << " is " << fmt::format("{:.0f}", off_line(look)) << " points from it, at "
                          << text_of(look.point) << "; while first looked at, at most " << fmt::format("{:.0f}", first);
            return;
        }
    }
}

// As a child sees a hint: on the screen and on top while it shows, standing until its step is done or another takes
// its place, gone within a second of its step being done; a ghost or a place shows the tool that the finger takes.
void judge_sight(const std::string& screen, Size shape, const std::vector<Told>& told, const std::vector<Hold>& holds,
                 const std::vector<Lingered>& lingered, const std::vector<Lingered>& shown_after_off, Tally& tally) {
    const auto at = [&](int step, const std::string& text) {
        return fmt::format("{} step {} on {} x {}, `hint {}`", screen, step, shape.width, shape.height, text);
    };
    for (const Told& line : told) {
        const std::string where = at(line.step, line.text);
        judge_standing(screen, shape, line, holds, tally);
        if (line.went_early) ADD_FAILURE() << where << ": it went while its step waited, and no hint took its place";
        const bool tool_only = line.whole && line.by_tool() && !line.tool_image.empty();
        if (!tool_only || !judged(screen, line.step, "ghost-picture", tally.used)) continue;
        const bool place = shows_the_place_itself(screen, line.step) && line.text.starts_with("tap");
        const Hold* hold = held_for(holds, line, place);
        if (!hold) {
            ADD_FAILURE() << where
                          << (place ? ": the finger never holds a part at that step"
                                    : ": no tool is taken within a fingertip of where its ghost starts");
        } else if (file_of(line.tool_image) != file_of(hold->image)) {
            ADD_FAILURE() << where << ": its " << (place ? "place" : "ghost") << " shows " << file_of(line.tool_image)
                          << ", and the finger " << (place ? "holds " : "takes ") << file_of(hold->image)
                          << (place ? "" : " where it starts");
        }
    }
    for (const Lingered& one : lingered) {
        ADD_FAILURE() << at(one.step, one.text) << ": it still shows a second after its step was done";
    }
    for (const Lingered& one : shown_after_off) {
        ADD_FAILURE() << at(one.step, one.text) << ": a hand, arrow or pointer still shows a second after `hint off`";
    }
}

// The child that got its step wrong waits on, untouched. A hint that shows only after many seconds came too late to
// tell it what it did wrong.
void judge_hint_after_miss(Game& game, const std::vector<Told>& told, int step) {
    const Scene* scene = director().front();
    const std::size_t seen_lines = told.size();
    const double from = game.trace.now;
    const auto goes_on = [&] {
        return told.size() > seen_lines || director().front() != scene || !game.activity() || game.step() != step;
    };
    if (game.wait_until(goes_on, 6) || !hint_check("late-after-a-miss")) return;
    if (game.wait_until(goes_on, 60) && told.size() > seen_lines && told.back().step == step) {
        ADD_FAILURE() << game.screen_name() << " step " << step << ": `hint " << told.back().text << "` showed "
                      << fmt::format("{:.1f}", game.trace.now - from)
                      << " s after the child got it wrong, with nobody touching";
    }
}

// A tap's picture, or a drag's where it starts, points at what the player touches at its step, as the child sees it
// there: not at the kitty in front of a curtain whose box takes a touch anywhere. Where a tap shows a tool to take or
// where to bring it, the finger touches elsewhere; a drag is judged where the player takes one thing only, not one of
// many in any order; and a touch on the backdrop shows nothing in particular.
void judge_tap_points(const std::string& screen, Size shape, const std::vector<Told>& told,
                      const std::vector<Touched>& touched, const std::vector<Hold>& holds, Tally& tally) {
    for (const Told& line : told) {
        const auto carries = [&](const Hold& hold) { return hold.step == line.step; };
        const bool tap = line.text.starts_with("tap");
        if (line.tap_on.empty() || line.take || (tap && std::ranges::any_of(holds, carries))) continue;
        std::vector<const Thing*> there;
        std::set<std::uint64_t> things;
        for (const Touched& one : touched) {
            if (one.step != line.step || one.on.backdrop) continue;
            there.push_back(&one.on);
            things.insert(one.on.serial);
        }
        const auto is_it = [&](const Thing* thing) {
            return std::ranges::any_of(line.tap_on, [&](const Thing& on) { return on.part_of(*thing); });
        };
        if (there.empty() || (!tap && things.size() > 1) || std::ranges::any_of(there, is_it)) continue;
        if (!hint_check("points-at-what-is-touched")) continue;
        if (!judged(screen, line.step, "points-at-what-is-touched", tally.used)) continue;
        std::set<std::string> names;
        for (const Thing* thing : there) names.insert(thing->name);
        ADD_FAILURE() << fmt::format("{} step {} on {} x {}, `hint {}`: it points at {}, and the player touches {}",
                                     screen, line.step, shape.width, shape.height, line.text, line.tap_on.front().name,
                                     fmt::join(names, " or "));
    }
}

// A rub with the bare finger goes where the player rubs at its step: the middle of its round within a few fingertips of
// some place that the player's finger went. With a tool, the finger is where the player holds it, not where it works.
void judge_rub_places(const std::string& screen, Size shape, const std::vector<Told>& told,
                      const std::map<int, std::vector<Vec2>>& fingered, const std::vector<Hold>& holds, Tally& tally) {
    constexpr float Reach = 3 * Fingertip;
    for (const Told& line : told) {
        const auto went = fingered.find(line.step);
        const auto carries = [&](const Hold& hold) { return hold.step == line.step; };
        if (!line.text.starts_with("rub") || line.take || std::ranges::any_of(holds, carries)) continue;
        if (went == fingered.end()) continue;
        const Vec2 centre = mean_of(line.points);
        const auto near = [&](Vec2 point) { return distance(point, centre) <= Reach; };
        if (std::ranges::any_of(went->second, near) || !hint_check("rubs-where-the-player-rubs")) continue;
        if (!judged(screen, line.step, "rubs-where-the-player-rubs", tally.used)) continue;
        ADD_FAILURE() << fmt::format(
            "{} step {} on {} x {}, `hint {}`: the player's finger never comes within {:.0f} "
            "points of the middle of its round, {}",
            screen, line.step, shape.width, shape.height, line.text, Reach, text_of(centre));
    }
}

// Before each turn the child waits a while for a hint, as one that has done a step does, from the step's start. Where
// none comes, it gets the step wrong once: it takes up what the player would and lets go at once, for some hints show
// only after a miss. A screen that this one pushes, such as a kitchen, is played through to come back.
void play_as_a_child(Game& game, Onlooker& onlooker) {
    const Scene* scene = director().front();
    std::optional<int> missed;
    for (double end = game.trace.now + 20 * 60;
         director().keeps(*scene) && game.activity() && !game.level_complete() && game.trace.now < end;) {
        if (director().front() != scene) {
            game.play_until([&] { return director().front() == scene || !director().keeps(*scene); });
            game.lift_all();
            continue;
        }
        const int step = game.step();
        // With the finger off, as a turn waits for the screen to make ready: the child waits afresh for its hint.
        const auto new_step = [&] { return !game.activity() || (game.step() != step && !game.finger()); };
        const std::size_t seen_lines = onlooker.told.size();
        const bool hinted = game.wait_until(
            [&] { return onlooker.told.size() > seen_lines || director().front() != scene || new_step(); }, 6);
        if (director().front() != scene || new_step()) continue;
        if (!hinted && !game.holding() && missed != step) {
            onlooker.missing = true;
            game.play_one_turn([&] {
                if (game.holding()) missed = step;
                return game.holding() || new_step();
            });
            onlooker.missing = false;
            if (missed == step) judge_hint_after_miss(game, onlooker.told, step);
            continue;
        }
        game.play_one_turn(new_step);
    }
}

class HintPictures : public testing::TestWithParam<std::string> {};

TEST_P(HintPictures, ShowWhereTheirLinesSayOnEachScreenShape) {
    Tally tally;
    for (const Size shape : Screen_Shapes) {
        Game game({.screen = shape});
        game.open(GetParam());
        std::vector<Told> told;
        std::vector<Hold> holds;
        std::vector<Lingered> lingered;
        std::vector<Lingered> shown_after_off;
        std::vector<Touched> touched;
        std::map<int, std::vector<Vec2>> fingered;
        {
            Onlooker onlooker(game);
            play_as_a_child(game, onlooker);
            touched = std::move(onlooker.touched);
            fingered = std::move(onlooker.fingered);
            told = std::move(onlooker.told);
            holds = std::move(onlooker.holds);
            lingered = std::move(onlooker.lingered);
            shown_after_off = std::move(onlooker.shown_after_off);
        }
        judge(GetParam(), shape, told, holds, tally);
        judge_sight(GetParam(), shape, told, holds, lingered, shown_after_off, tally);
        judge_tap_points(GetParam(), shape, told, touched, holds, tally);
        judge_rub_places(GetParam(), shape, told, fingered, holds, tally);
    }
    for (const Unjudged& row : unjudged()) {
        EXPECT_TRUE(row.screen != GetParam() || tally.used.contains(&row))
            << row.screen << " step " << row.step << " leaves out " << row.check << ", and no line there needs it";
    }
    RecordProperty("tool_lines", tally.tool_lines);
    RecordProperty("tool_farthest", fmt::format("{:.2f}", tally.farthest));
}

INSTANTIATE_TEST_SUITE_P(, HintPictures, testing::ValuesIn(activity_screens()),
                         [](const auto& test) { return test.param; });

// The player brushes both patches in one go, so the ghost for the second only shows once the first is clean: the
// child follows the first ghost and brushes there.
TEST(BrushGhosts, ShowWhereTheirLinesSayOnceTheFirstPatchIsClean) {
    for (const Size shape : Screen_Shapes) {
        Game game({.screen = shape});
        game.open("Brush_Bath_Mouth_View");
        ASSERT_TRUE(game.play_to_step(Brush_Bath_Mouth_View::Brush_Teeth));
        Onlooker onlooker(game);
        const auto ghost = [&](const std::string& other) {
            return std::find_if(onlooker.told.begin(), onlooker.told.end(), [&](const Told& line) {
                return line.step == Brush_Bath_Mouth_View::Brush_Teeth && line.text.starts_with("drag") &&
                       line.text != other && line.whole;
            });
        };
        ASSERT_TRUE(game.wait_until([&] { return ghost("") != onlooker.told.end(); }, 6)) << shape.width;
        const Told first = *ghost("");
        game.down(first.points.front());
        game.slide(first.points.back());
        game.rub(first.points.back(), first.points.back() + Vec2{0, -20}, 1.5);
        game.up();
        ASSERT_TRUE(game.wait_until([&] { return ghost(first.text) != onlooker.told.end(); }, 6)) << shape.width;
        Tally tally;
        judge("Brush_Bath_Mouth_View", shape, {*ghost(first.text)}, onlooker.holds, tally);
        EXPECT_EQ(tally.tool_lines, 1) << ghost(first.text)->text;
    }
}

}  // namespace
}  // namespace harness
