/*
 * Spoils one chosen hint of a running game, in its trace line, in its picture or in both, and can
 * keep a census of the hints told. After each step `after_step` reads the new hint lines; `told`
 * picks out those that fit the spec and rewrites them, `go_on` adds lines as the hint ages, and
 * `change_picture` alters the node on the screen. `undo` has to run before the next step, so that
 * the engine goes on from its own picture and changes do not pile up from frame to frame. The
 * process id taken at construction keeps a forked twin from reporting or writing the census.
 */
#include "support/hint_mutant.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/sdl/picture_rows.h"
#include "shell/Hint_Gesture.h"
#include "shell/activity/Hints.h"
#include "support/game.h"

namespace harness {
namespace {

// How far a picture or a line is moved: far off, and just beyond where a fingertip lands beside the point it means.
constexpr float Far = 160;
constexpr float Beyond_A_Fingertip = 40;
// Past the edge of the screen.
constexpr float Past_The_Edge = 60;
// A factor on the opacity that the picture has at the time, not an opacity itself: 255 becomes 38,
// and a picture half faded in stays fainter still.
constexpr float Faint = 0.15F;
constexpr float Tiny = 0.15F;
constexpr float Wider = 3;
// In frames of 1/60 s, from the hint's line.
constexpr long Drifts_After = 3 * 60;
constexpr long Off_After = 60;
constexpr long Once_For = 2 * 60;
constexpr long Late_By = 30 * 60;
constexpr long Picture_Late_By = 8 * 60;
// The picture shows on one frame in this many: at ages 0, 10, 20 and so on.
constexpr long Flicker_Every = 10;

// A hint's trace text taken apart: `drag 100 200 300 400` gives the word `drag` and two points.
struct Line {
    std::string word;
    std::vector<Vec2> points;
};

// Reads numbers in pairs until a pair fails, so a single number left at the end is dropped. Empty
// text gives an empty word and no points.
Line parse(const std::string& text) {
    std::istringstream words(text);
    Line line;
    words >> line.word;
    for (float x = 0, y = 0; words >> x >> y;) line.points.push_back({x, y});
    return line;
}

// A word other than `drag` or `rub` is written as a tap. `told` compares the result with the line
// as it stood, so a line that no change touched must come out just as it went in, or it would
// count as rewritten.
std::string text_of(const Line& line) {
    const Hint_Gesture::Kind kind = line.word == "drag"  ? Hint_Gesture::Kind::Drag
                                    : line.word == "rub" ? Hint_Gesture::Kind::Rub
                                                         : Hint_Gesture::Kind::Tap;
    return Hint_Gesture{kind, line.points}.Text();
}

// With no points the loop does not run, so nothing is divided by zero.
Vec2 mean_of(const std::vector<Vec2>& points) {
    Vec2 sum;
    for (const Vec2 point : points) sum += point * (1.0 / static_cast<double>(points.size()));
    return sum;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Parts between commas: `tap,drag` gives two. Empty text gives none, and a comma at the end adds
// no empty part.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream words(text);
    for (std::string part; std::getline(words, part, ',');) parts.push_back(part);
    return parts;
}

// Compares addresses only and never looks into `node`, so it may be asked about a node that has
// been destroyed since.
bool holds(const Node& tree, const Node* node) {
    if (&tree == node) return true;
    return std::ranges::any_of(tree.children(), [&](const auto& child) { return holds(*child, node); });
}

// The picture that `Tell_Hint` watches for the hint told last, if it is on the running screen. Earlier hints' pictures
// keep their watches, and may stand before it in the tree.
Node* watched(Node& scene) {
    // The pointer is looked for in the scene's tree before anything reads it. The cast is there
    // because the mutant has to move and hide the picture.
    auto* picture = const_cast<Node*>(Last_Hint_Picture());
    return picture && holds(scene, picture) ? picture : nullptr;
}

// The word that a spec's picture list is matched against and that the census prints. Ghosts are
// asked for before plain sprites, because a ghost can be a sprite too and would otherwise be
// sorted by its image. A picture that fits nothing else is a `place`.
std::string sort_of(const Node* picture) {
    if (!picture) return "none";
    if (dynamic_cast<const Ghost_Hint*>(picture)) return "ghost";
    if (dynamic_cast<const Pointer_Hint*>(picture)) return "pointer";
    if (const auto* sprite = dynamic_cast<const Sprite*>(picture)) {
        const std::string& image = sprite->image_path();
        if (image.ends_with("Hand_indication.png")) return "hand";
        if (image.find("Arrow") != std::string::npos || image.find("arrow") != std::string::npos) return "arrow";
    }
    return "place";
}

// A hidden or zero-scaled ancestor hides the node, but opacity is asked of the node alone: a
// parent at opacity 0 does not count here.
bool seen_through(const Node& node) {
    for (const Node* part = &node; part; part = part->parent()) {
        if (!part->visible || part->scale.x == 0 || part->scale.y == 0) return false;
    }
    return node.opacity > 0;
}

// Looks at the node and all its ancestors, so that a part deep inside a hint's picture counts as
// the hint's. The watch hangs as a child of the picture it watches, which is why each one's
// children are asked.
bool of_a_hint(const Node& node) {
    for (const Node* part = &node; part; part = part->parent()) {
        if (dynamic_cast<const Ghost_Hint*>(part) || dynamic_cast<const Pointer_Hint*>(part) ||
            sort_of(part) == "hand" || sort_of(part) == "arrow" ||
            std::ranges::any_of(part->children(), [](const auto& child) { return Watches_A_Hint(*child); }))
            return true;
    }
    return false;
}

// The smallest picture of the screen under that point, leaving out the hints' own and the backgrounds: what a hint
// there shows.
const Sprite* under(const Game& game, Vec2 point) {
    const Sprite* best = nullptr;
    // Only a picture smaller than a quarter of the design area can win; anything larger counts as
    // background. Of two the same size, the first found stays.
    float least = Design_Size.width * Design_Size.height / 4;
    for (const Sprite* sprite : game.all<Sprite>()) {
        if (sprite->image_path().empty() || !seen_through(*sprite) || of_a_hint(*sprite)) continue;
        const Rect box = sprite->box_in(game.screen());
        if (box.contains(point) && box.width * box.height < least) {
            best = sprite;
            least = box.width * box.height;
        }
    }
    return best;
}

// Whether the sprite's own picture is drawn at that point of the screen, nearly opaque: not a clear corner of its box.
bool drawn_at(const Game& game, const Sprite& sprite, Vec2 point) {
    const Vec2 local = sprite.to_local(game.screen().to_world(point));
    // The point goes through world space into the sprite's own, so the sprite's turn and scale are
    // allowed for. A point outside its box is on nothing.
    if (!Rect({0, 0}, sprite.size).contains(local)) return false;
    std::ifstream file(baked_assets() + '/' + sprite.image_path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    engine::sdl::PictureRows rows(bytes, false);
    if (!rows.usable()) return false;
    // From the top left of the picture, in its pixels.
    const int x = std::clamp(static_cast<int>(local.x / sprite.size.width * rows.width()), 0, rows.width() - 1);
    // The sprite's y runs up and the picture's rows run down: in a sprite 100 high with 200 rows,
    // y 75 falls on row 50. The clamp catches the lower edge, where y 0 would give row 200.
    const int y =
        std::clamp(static_cast<int>((1 - local.y / sprite.size.height) * rows.height()), 0, rows.height() - 1);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(rows.width()));
    // The rows come one after another from the top, so all those above are read into the same
    // buffer first, and it ends up holding row y.
    for (int at = 0; at <= y; ++at) rows.read(row);
    // The top byte is the opacity, and 128 of 255 means that about half is enough to count as
    // drawn.
    return row[static_cast<std::size_t>(x)] >> 24 >= 128;  // R, G, B, A as a little-endian word
}

// For a point moved a little: whether it still lies on what it showed, as drawn.
std::string still_on(const Game& game, const char* which, Vec2 from, Vec2 to) {
    // The thing is chosen by the old point alone; the new point is then tested against that same
    // thing, even if another picture lies there. The answer is a piece of text for the end of the
    // `applied` message.
    const Sprite* thing = under(game, from);
    if (!thing) return fmt::format(", its {} on no picture", which);
    const Rect box = thing->box_in(game.screen());
    const std::string& path = thing->image_path();
    return fmt::format(", its {} on {} ({:.0f} x {:.0f}) {}", which, path.substr(path.rfind('/') + 1), box.width,
                       box.height, drawn_at(game, *thing, to) ? "and still on it" : "and moved off it");
}

// Towards the middle of the screen, so that a moved point stays on it.
Vec2 inwards(Vec2 point, float by) {
    // 0.8 and 0.6 are the sides of a right triangle with a long side of 1, so the shift is `by`
    // long whichever way it goes: for 40 it is 32 across and 24 up or down. A point on the centre
    // line moves the negative way.
    return {(point.x < Screen_Centre.x ? 0.8F : -0.8F) * by, (point.y < Screen_Centre.y ? 0.6F : -0.6F) * by};
}

// What the picture shows, as far as a mutant changes it.
struct Look {
    Vec2 position;
    Scale scale;
    std::uint8_t opacity = 255;
    bool visible = true;
    float rotation = 0;
    std::string image;

    static Look of(const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return {node.position, node.scale,    node.opacity,
                node.visible,  node.rotation, sprite ? sprite->image_path() : std::string()};
    }
    // Writes back everything that `of` read. The image is set only where it differs, so a picture
    // that kept its own is not given it again.
    void put_on(Node& node) const {
        node.position = position;
        node.scale = scale;
        node.opacity = opacity;
        node.visible = visible;
        node.rotation = rotation;
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->image_path() != image) sprite->set_image(image);
    }
    bool operator==(const Look& other) const {
        // Moved back and forth between spaces, a place may differ in its last bits.
        return distance(position, other.position) < 0.01F && scale == other.scale && opacity == other.opacity &&
               visible == other.visible && rotation == other.rotation && image == other.image;
    }
};

}  // namespace

// The hint that the mutant acts on: the last told, as long as no other is told after it.
struct Hint_Mutant::Target {
    // The text as the game told it, kept for the messages even after the trace line has been
    // rewritten.
    std::string original;
    // In steps counted by `frames_`; the ages in `go_on` and `change_picture` are measured from
    // here.
    long told_at = 0;
    // Only compared with the picture watched now, and not followed until the two are found to be
    // the same.
    Node* picture = nullptr;
    Vec2 offset{};  // of the picture
    // Where the picture stood, in the screen's space, when `change_picture` first found it.
    std::optional<Vec2> start{};
    bool off = false;   // the trace has said `hint off` since
    bool gone = false;  // hidden for good
    // For `late`: the hint's text, kept back until it is told. While it is set, the picture stays
    // hidden.
    std::optional<std::string> held{};
    // For `lingers`: how the picture last looked while the hint stood and could be seen.
    std::optional<Look> last_shown{};
};

// The picture as the engine left it, to put back before the next step.
struct Hint_Mutant::Saved {
    const Scene* scene = nullptr;
    Node* picture = nullptr;
    Look look;
    // The ancestor of the picture, or the picture itself, that `under-scene` sent below the
    // screen's other children, with its former z beside it.
    Node* lowered = nullptr;
    int z = 0;
    // Its siblings of the same z that came after it: put back after it, so that the order of the screen's drawing and
    // of its hints stays as the game left it.
    std::vector<Node*> after{};
};

// The mutant is written as kind, screen, step, gestures, pictures and perhaps an image, with
// spaces between and commas inside the lists, such as `faint Some_Screen 2 tap,drag hand,ghost`.
// With neither variable set, or both empty, there is no mutant and the result is null.
std::unique_ptr<Hint_Mutant> Hint_Mutant::from_environment(Size frame) {
    const char* mutant = std::getenv("TARNAVELLE_HINT_MUTANT");
    const char* census = std::getenv("TARNAVELLE_HINT_CENSUS");
    std::optional<Spec> spec;
    if (mutant && *mutant) {
        std::istringstream words(mutant);
        Spec read;
        std::string gestures;
        std::string pictures;
        // The first five words are required, and a step that is not a number fails here too. The
        // image after them may be left out and is then empty.
        if (!(words >> read.kind >> read.screen >> read.step >> gestures >> pictures))
            throw std::invalid_argument(fmt::format("TARNAVELLE_HINT_MUTANT cannot be read: {}", mutant));
        words >> read.image;
        read.gestures = split(gestures);
        read.pictures = split(pictures);
        spec = read;
    }
    // A census alone is enough: the object then has no spec, records hints and changes nothing.
    if (!spec && !(census && *census)) return nullptr;
    return std::unique_ptr<Hint_Mutant>(new Hint_Mutant(spec, census ? census : "", frame));
}

Hint_Mutant::Hint_Mutant(std::optional<Spec> spec, std::string census, Size frame)
    : spec_(std::move(spec)), census_file_(std::move(census)), frame_(frame), pid_(::getpid()) {}

Hint_Mutant::~Hint_Mutant() {
    // A twin of the game never gets here: it ends without unwinding.
    if (census_file_.empty() || census_.empty() || ::getpid() != pid_) return;
    // Added to the end of the file, so that several runs can fill one census.
    std::ofstream file(census_file_, std::ios::app);
    for (const std::string& line : census_) file << line << '\n';
}

void Hint_Mutant::undo() {
    if (!saved_) return;
    // Copied and cleared first, so that whichever way this returns, the same state is not put back
    // twice.
    const Saved saved = *saved_;
    saved_.reset();
    // The step may have destroyed either. The director is asked about the scene before its tree is
    // walked, and the picture is found in that tree before it is written to.
    if (!director().keeps(*saved.scene) || !holds(*saved.scene, saved.picture)) return;
    saved.look.put_on(*saved.picture);
    if (!saved.lowered) return;
    saved.lowered->set_z(saved.z);
    const Node& parent = *saved.lowered->parent();
    for (Node* sibling : saved.after) {
        // A sibling is looked up by address before it is used. One that has left the parent or
        // taken another z meanwhile is left where it is.
        if (!std::ranges::any_of(parent.children(), [&](const auto& child) { return child.get() == sibling; }) ||
            sibling->z() != saved.z)
            continue;
        // Changing z and back moves the sibling behind the others of that z. With A, B, C at one z
        // and B lowered, B comes back last as A, C, B; moving C gives A, B, C again. Going through
        // them in order keeps their order among themselves.
        sibling->set_z(saved.z + 1);
        sibling->set_z(saved.z);
    }
}

// The order matters: new lines are read first, so that the target is the latest hint, and the
// picture is changed last, from what the engine left.
void Hint_Mutant::after_step(Game& game) {
    ++frames_;
    read_lines(game);
    if (!spec_) return;
    go_on(game);
    // If `read_` stayed behind, the line that `late` tells at last would be read as a new hint of
    // the game and held back once more.
    read_ = game.trace.lines().size();  // its own lines too
    change_picture(game);
}

void Hint_Mutant::applied(const std::string& what) {
    // Said once a run, however many hints are changed, and not by a twin.
    if (said_ || ::getpid() != pid_) return;
    said_ = true;
    std::cerr << "hint mutant applied: " << spec_->kind << ' ' << what << std::endl;
}

void Hint_Mutant::read_lines(Game& game) {
    const auto& lines = game.trace.lines();
    // A cleared trace starts again from its first line, so an old `read_` would skip the new ones.
    if (game.trace.clears() != clears_) {  // as `replay` does after each command
        clears_ = game.trace.clears();
        read_ = 0;
    }
    // Looked up once for all the lines of this step: if several hints were told in it, each is
    // paired with the picture of the last.
    Node* picture = director().front() ? watched(*director().front()) : nullptr;
    for (; read_ < lines.size(); ++read_) {
        if (lines[read_].kind != "hint") continue;
        if (lines[read_].text != "off") {
            told(game, read_, picture);
        } else if (target_) {
            target_->off = true;
        }
    }
}

void Hint_Mutant::told(Game& game, std::size_t line, Node* picture) {
    const std::string text = game.trace.lines()[line].text;
    if (!game.activity()) {
        target_.reset();
        return;
    }
    const std::string& screen = game.screen_name();
    const int step = game.step();
    // The history covers one screen at a time, so a stale line always comes from an earlier step
    // of the same screen.
    if (screen != screen_) {
        screen_ = screen;
        history_.clear();
    }
    const std::string gesture = text.substr(0, text.find(' '));
    const std::string sort = sort_of(picture);
    // The latest hint told at another step: after steps 1, 2, 2 with hints a, b, c, a new one at
    // step 2 finds a.
    const auto other_step =
        std::ranges::find_if(history_.rbegin(), history_.rend(), [&](const auto& one) { return one.first != step; });
    const std::string stale = other_step == history_.rend() ? "" : other_step->second;
    const auto* sprite = dynamic_cast<const Sprite*>(picture);
    // Written before the spec is looked at, so hints that the mutant leaves alone are in the
    // census too. The last number is 1 where `stale-line` would have an older hint to tell.
    census_.push_back(
        fmt::format("{} {} {} {} {} {}", screen, step, gesture, sort,
                    sort == "ghost" && sprite && !sprite->image_path().empty() ? sprite->image_path() : "-",
                    stale.empty() ? 0 : 1));
    history_.emplace_back(step, text);
    if (!spec_) return;
    // Any newer hint ends the hold on the one before, whether or not it fits the spec itself.
    target_.reset();
    if (screen != spec_->screen || step != spec_->step || !contains(spec_->gestures, gesture) ||
        !contains(spec_->pictures, sort)) {
        return;
    }
    target_ = std::make_unique<Target>();
    target_->original = text;
    target_->told_at = frames_;
    target_->picture = picture;

    const Line told = parse(text);
    const std::string& kind = spec_->kind;
    const Vec2 first = told.points.empty() ? Screen_Centre : told.points.front();
    // The offset is in the screen's space. The `both` kinds add this same offset to the line's
    // points, so picture and line still agree with each other, only in the wrong place.
    if (kind == "picture-far" || kind == "picture-drifts" || kind == "both-far") target_->offset = inwards(first, Far);
    if (kind == "picture-fingertip" || kind == "both-fingertip") target_->offset = inwards(first, Beyond_A_Fingertip);
    if (kind == "off-edge") {
        const Rect area = game.visible_area();
        // Takes the first point past the nearer side and leaves its height: with the left edge at
        // 0, a point at x 300 gets an offset of -360 and lands at -60.
        target_->offset = {
            (first.x < Screen_Centre.x ? area.x - Past_The_Edge : area.right() + Past_The_Edge) - first.x, 0};
    }

    Line changed = told;
    const auto each = [&](const std::function<Vec2(Vec2)>& change) {
        for (Vec2& point : changed.points) point = change(point);
    };
    if (kind == "both-far" || kind == "both-fingertip") {
        each([&](Vec2 point) { return point + target_->offset; });
    } else if (kind == "line-fingertip") {
        each([&](Vec2 point) { return point + inwards(first, Beyond_A_Fingertip); });
    } else if (kind == "drag-backwards") {
        std::ranges::reverse(changed.points);
    } else if (kind == "mirrored-y") {
        each([](Vec2 point) { return Vec2{point.x, Design_Size.height - point.y}; });
    } else if (kind == "mirrored-x") {
        each([](Vec2 point) { return Vec2{Design_Size.width - point.x, point.y}; });
    } else if (kind == "pixel-space") {
        const Rect area = game.visible_area();
        const float ratio = frame_.width / area.width;
        // Scales about the corner of the visible area, as if the points were in the frame's
        // pixels: with a frame 2048 wide over an area of 1024, a point 300 from the corner goes to
        // 600.
        each([&](Vec2 point) { return Vec2{area.x, area.y} + (point - Vec2{area.x, area.y}) * ratio; });
    } else if (kind == "drag-as-tap") {
        changed = {"tap", {first}};
    } else if (kind == "drag-turned") {
        // A quarter turn about its start, whichever way keeps its end nearer the middle of the screen.
        const auto turned = [&](float side) {
            Line one = told;
            for (Vec2& point : one.points) {
                const Vec2 way = point - first;
                // For a way of (100, 0), side 1 gives (0, 100) and side -1 gives (0, -100); the
                // length stays the same.
                point = first + Vec2{-way.y * side, way.x * side};
            }
            return one;
        };
        const Line left = turned(1);
        const Line right = turned(-1);
        changed =
            distance(left.points.back(), Screen_Centre) < distance(right.points.back(), Screen_Centre) ? left : right;
    } else if (kind == "rub-point") {
        changed.points = {mean_of(told.points)};
    } else if (kind == "rub-wide") {
        const Vec2 centre = mean_of(told.points);
        each([&](Vec2 point) { return centre + (point - centre) * Wider; });
    } else if (kind == "stale-line" && !stale.empty()) {
        changed = parse(stale);
    }
    // The older hint is told word for word. Where there is none, the line stays as it was.
    std::string now = kind == "stale-line" && !stale.empty() ? stale : text_of(changed);
    // The line is rewritten in place after `read_lines` has looked at it, so this `off` does not
    // mark the target as off. Only the game's own `off` does, and then the held hint is not told
    // any more.
    if (kind == "late") {
        // Told only later: the hint before it has gone meanwhile, as a screen that tells it late shows nothing.
        target_->held = text;
        now = "off";
    }
    // A change that leaves the text the same rewrites nothing and is not reported, as for the
    // kinds that touch only the picture.
    if (now != text) {
        game.trace.rewrite(line, now);
        std::string on;
        if ((kind == "both-fingertip" || kind == "line-fingertip") && !told.points.empty()) {
            on = still_on(game, "start", told.points.front(), changed.points.front());
            if (told.points.size() > 1) on += still_on(game, "end", told.points.back(), changed.points.back());
        }
        applied(fmt::format("{} step {}: `hint {}`, shown by the {}, told as `hint {}`{}", screen, step, text, sort,
                            now, on));
    }
}

// Each kind here acts at one exact age, so it acts once, and not at all if the game has ended the
// hint by then. `off` is set by hand because `after_step` skips the lines added here.
void Hint_Mutant::go_on(Game& game) {
    if (!target_) return;
    const long age = frames_ - target_->told_at;
    const std::string& kind = spec_->kind;
    const std::string where = fmt::format("{} step {}: `hint {}`", spec_->screen, spec_->step, target_->original);
    if (kind == "off-told" && age == Off_After && !target_->off) {
        game.trace.add("hint", "off");
        target_->off = true;
        applied(where + " said off after a second, its picture still showing");
    }
    if (kind == "once" && age == Once_For && !target_->off) {
        game.trace.add("hint", "off");
        target_->off = true;
        target_->gone = true;
        applied(where + " gone for good after two seconds");
    }
    if (kind == "late" && age == Late_By && target_->held && !target_->off) {
        game.trace.add("hint", *target_->held);
        // Letting go of the text also lets `change_picture` show the picture again, from this same
        // frame on.
        target_->held.reset();
    }
}

void Hint_Mutant::change_picture(Game& game) {
    if (!target_ || !target_->picture || !director().front() || !game.activity()) return;
    Node* picture = watched(*director().front());
    // Once another picture is watched, or this one has left the screen, the node is left alone.
    if (picture != target_->picture || !picture->parent()) return;
    const Node& screen = game.screen();
    const Node& space = *picture->parent();
    // Offsets are in the screen's space and the node's position is in its parent's, so each move
    // goes through world space both ways.
    const auto at = [&] { return screen.to_local(space.to_world(picture->position)); };
    const auto put = [&](Vec2 point) { picture->position = space.to_local(screen.to_world(point)); };
    if (!target_->start) target_->start = at();

    const long age = frames_ - target_->told_at;
    const bool standing = !target_->off;
    const std::string& kind = spec_->kind;
    // Taken before the first change below, since this is what `undo` puts back.
    Saved saved{director().front(), picture, Look::of(*picture)};
    if (standing && seen_through(*picture)) target_->last_shown = saved.look;

    const bool moves = kind == "picture-far" || kind == "both-far" || kind == "picture-fingertip" ||
                       kind == "both-fingertip" || kind == "off-edge" ||
                       (kind == "picture-drifts" && age >= Drifts_After);
    // Added to where the engine has the picture on this frame, so a gliding picture goes on
    // gliding, only beside its path.
    if (standing && moves) put(at() + target_->offset);
    if (standing && kind == "faint")
        picture->opacity = static_cast<std::uint8_t>(std::lround(picture->opacity * Faint));
    if (standing && kind == "tiny") picture->scale = {picture->scale.x * Tiny, picture->scale.y * Tiny};
    if (standing && kind == "hidden") picture->visible = false;
    // Not tied to `standing`: `once` has already marked the hint as off by the time its picture
    // must stay hidden.
    if ((kind == "late" && target_->held) || (kind == "once" && target_->gone)) picture->visible = false;
    // Half of the way made so far: started at x 100 and now at 300, it is drawn at 200, so a glide
    // ends halfway.
    if (standing && kind == "drag-halfway") put(*target_->start + (at() - *target_->start) * 0.5);
    if (standing && kind == "frozen") put(*target_->start);
    if (standing && kind == "flicker" && age % Flicker_Every != 0) picture->visible = false;
    if (standing && kind == "picture-late" && age < Picture_Late_By) picture->visible = false;
    if (standing && kind == "upside-down") {
        // About the middle of its picture, so that its point lands at the other end.
        const Vec2 middle = picture->box().centre();
        picture->rotation += 180;
        // The turn may swing the box away from where it was; the shift brings its middle back to
        // the same place.
        picture->position += middle - picture->box().centre();
    }
    if (standing && kind == "ghost-other-tool" && !spec_->image.empty()) {
        if (auto* sprite = dynamic_cast<Sprite*>(picture)) sprite->set_image(spec_->image);
    }
    // Works only as long as the game keeps the picture in the tree, since it is the same node that
    // is shown again.
    if (!standing && kind == "lingers" && target_->last_shown) target_->last_shown->put_on(*picture);
    if (standing && kind == "under-scene") {
        // Climbs to the screen's direct child, because z orders a node among its siblings:
        // lowering the picture alone would leave it above whatever its branch stands above.
        Node* top = picture;
        while (top->parent() && top->parent() != &screen) top = top->parent();
        if (top->parent() == &screen) {
            // Starting from -1, the new z is -2 or less, and below every other child: with
            // children at -3, 0 and 5 it is -4.
            int lowest = -1;
            for (const auto& child : screen.children()) lowest = std::min(lowest, child->z());
            saved.lowered = top;
            saved.z = top->z();
            const auto& siblings = screen.children();
            const auto self = std::ranges::find(siblings, top, &std::unique_ptr<Node>::get);
            // Stops at the first sibling with another z, which relies on the children being kept
            // in order of z. They are gathered before `set_z`, which may reorder the list being
            // walked.
            for (auto sibling = self + 1; sibling != siblings.end() && (*sibling)->z() == saved.z; ++sibling) {
                saved.after.push_back(sibling->get());
            }
            top->set_z(lowest - 1);
        }
    }

    const Look now = Look::of(*picture);
    // With nothing changed there is nothing to put back or to report. The lowering is asked for
    // separately because a `Look` does not hold z.
    if (now == saved.look && !saved.lowered) return;
    saved_ = std::make_unique<Saved>(saved);
    const Vec2 moved = now.position - saved.look.position;
    applied(fmt::format(
        "{} step {}: the {} of `hint {}`{}", spec_->screen, spec_->step, sort_of(picture), target_->original,
        moved.x != 0 || moved.y != 0 ? fmt::format(", moved ({:.0f}, {:.0f}) in its parent's space", moved.x, moved.y)
                                     : ""));
}

}  // namespace harness
