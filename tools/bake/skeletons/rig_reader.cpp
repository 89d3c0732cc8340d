/*
 * Carries out a skeleton's lines one by one on a rig that grows as it goes. A line may yield
 * several statements, and the first word picks what each does; a longer one without a known
 * command is a timeline of the latest animation. Names are looked up among what has been read so
 * far, so bones come before their children and slots, and both before the timelines that use them.
 * The current sheet and page carry over from line to line, also into included files and back out.
 */
#include "bake/skeletons/rig_reader.h"

#include "bake/skeletons/statement.h"

namespace bake {
namespace {

// Counts nesting, not the total: a file may include any number of others in turn.
constexpr int Deepest_Include = 16;

void expect(bool well_formed, std::string_view form) {
    if (!well_formed) fail("expected \"{}\"", form);
}

// The reference points into the list, and adding to that list may make it invalid.
template <typename Parts>
auto& named(Parts& parts, const std::string& name, std::string_view what) {
    auto* const part = find_named(parts, name);
    if (part == nullptr) fail("unknown {} \"{}\"", what, name);
    return *part;
}

// Names are unique within one list only, so a slot may be called the same as a bone.
template <typename Part>
void add(std::vector<Part>& parts, Part part, std::string_view what) {
    if (find_named(parts, part.name) != nullptr) fail("there already is a {} \"{}\"", what, part.name);
    parts.push_back(std::move(part));
}

// Also removes the word, so that later counts and loops see only what is left. `words` must not be
// empty.
bool take_last(Words& words, std::string_view word) {
    if (words.back() != word) return false;
    words.pop_back();
    return true;
}

// Keeps a reference to the art and a pointer to one of its sheets, so the art must outlive the
// reader. After finish() the rig has been moved out, and the reader is of no more use.
class RigReader {
public:
    RigReader(const Art& art, const std::string& name) : art_(art), rig_{name} {}

    void read(std::span<const Line> lines, const Values& values) {
        for (const Line& line : lines) {
            at(line.place, [&] {
                for (Statement& each : parse_statements(line.text, art_.variants(), values)) obey(each, line.place);
            });
        }
    }

    Rig finish() { return std::move(rig_); }

private:
    void obey(Statement& statement, const Place& place) {
        const Words& words = statement.words;
        const std::string& command = words[0];
        if (command == "bone") {
            read_bone(words);
        } else if (command == "slot") {
            read_slot(statement, place);
        } else if (command == "animation") {
            read_animation(words);
        } else if (words.size() > 2) {
            // The commands below take one word each, so a longer line is a timeline. This lets a
            // bone called "page" be animated too.
            read_timeline(statement.words);
        } else if (command == "shown") {
            // Each drawing is expanded with this value as its slot is read, so a later change
            // would miss the earlier ones.
            if (!rig_.slots.empty()) fail("shown must come before the slots");
            rig_.shown = positive_number(words[1]);
        } else if (command == "page") {
            page_ = words[1];
        } else if (command == "sheet") {
            // Paths start from the folder of the file that holds the line, which in an included
            // file may be another one.
            sheet_ = &art_.sheet(fs::path(place.file).parent_path() / words[1]);
        } else if (command == "include") {
            if (++includes_ > Deepest_Include) fail("a file includes itself");
            // The included lines see the values of this statement, so each variant of the line
            // reads the file with its own.
            read(read_lines((fs::path(place.file).parent_path() / words[1]).lexically_normal()), statement.values);
            --includes_;
        } else {
            fail("cannot understand \"{}\"", join(words));
        }
    }

    void read_bone(const Words& words) {
        expect(words.size() == 5, "bone NAME PARENT X Y");
        // The parent must exist already. That keeps parents ahead of children in the rig, as
        // posing needs; the first bone can hang on the "root" that each rig starts with.
        add(rig_.bones, {words[1], named(rig_.bones, words[2], "bone").name, number(words[3]), number(words[4])},
            "bone");
    }

    // A slot's line may be repeated, to give it more attachments.
    void read_slot(Statement& statement, const Place& place) {
        Words& words = statement.words;
        // Taken off first, or it would be read as a piece. It counts only on the line that creates
        // the slot.
        const bool hidden = take_last(words, "hidden");
        expect(words.size() >= 3, "slot NAME BONE PIECE...");
        const std::string& bone = named(rig_.bones, words[2], "bone").name;
        // Only the latest slot can be continued, and only with the same bone. Otherwise the name
        // counts as new, and a used one is refused as a duplicate.
        const bool is_new = rig_.slots.empty() || rig_.slots.back().name != words[1] || rig_.slots.back().bone != bone;
        if (is_new) add(rig_.slots, {words[1], bone, hidden}, "slot");

        Slot& slot = rig_.slots.back();
        for (const std::string& word : std::span(words).subspan(3)) {
            if (word == "-") continue;
            if (sheet_ == nullptr) fail("a sheet must be named before its pieces");
            // In slot "hand", the word "open=palm" makes an attachment "open" from the piece
            // "palm", while "palm" alone makes one called "hand". A second bare piece would thus
            // clash with the first.
            const auto [name, piece] =
                word.find('=') == std::string::npos ? std::pair(slot.name, word) : cut(word, '=');
            Drawing drawing = expand(art_, art_.find(*sheet_, piece), statement.values, rig_.shown);
            add(slot.attachments, {name, page_, std::move(drawing), place}, "piece");
        }
        // A "-" in first place leaves the slot empty at rest, though it can have attachments for a
        // timeline to show.
        if (is_new && words.size() > 3 && words[3] != "-") slot.shows = slot.attachments.front().name;
    }

    void read_animation(const Words& words) {
        const bool is_alias = words.size() == 4 && words[2] == "=";
        expect(is_alias || words.size() == 3, "animation NAME SECONDS");
        // "animation run = walk" copies the length and all timelines of "walk"; the lines below
        // then change only the copy.
        Animation animation =
            is_alias ? named(rig_.animations, words[3], "animation") : Animation{"", number(words[2])};
        if (animation.duration < 0) fail("an animation cannot last {} s", animation.duration);
        animation.name = words[1];
        add(rig_.animations, std::move(animation), "animation");
    }

    void read_timeline(Words& words) {
        if (rig_.animations.empty()) fail("cannot understand \"{}\"", join(words));
        Animation& animation = rig_.animations.back();
        // Values in braces are evaluated from left to right, so the target and the kind are copied
        // before the last word is taken off.
        Timeline timeline{words[0], words[1], take_last(words, "linear")};
        expect(words.size() > 2, "TARGET KIND SECONDS:VALUE...");
        for (const std::string& word : std::span(words).subspan(2)) {
            const Key key = read_key(timeline, word);
            // Equal times are allowed and make a sudden jump. The first key is compared with 0,
            // which rules out negative times.
            if (key.time < (timeline.keys.empty() ? 0 : timeline.keys.back().time)) fail("{} is out of order", word);
            if (key.time > animation.duration) fail("{} is after the animation's end", word);
            timeline.keys.push_back(key);
        }
        // In a copy of another animation, a line replaces the one that it had.
        std::erase_if(animation.timelines, [&](const Timeline& earlier) {
            return earlier.target == timeline.target && earlier.kind == timeline.kind;
        });
        animation.timelines.push_back(std::move(timeline));
    }

    Key read_key(const Timeline& timeline, const std::string& word) const {
        const auto [time, value] = cut(word, ':');
        Key key{number(time)};
        if (timeline.kind == "show") {
            const Slot& slot = named(rig_.slots, timeline.target, "slot");
            // With "-" the attachment stays unset, which hides the slot from that time on.
            if (value != "-") key.attachment = named(slot.attachments, value, "attachment").name;
            return key;
        }
        // Called only for its check that the bone exists.
        named(rig_.bones, timeline.target, "bone");
        const Words amounts = split(value, ',');
        if (timeline.kind == "rotate") {
            expect(amounts.size() == 1, "SECONDS:DEGREES");
        } else if (timeline.kind == "move" || timeline.kind == "scale") {
            expect(amounts.size() == 2 || (amounts.size() == 1 && timeline.kind == "scale"), "SECONDS:X,Y");
        } else {
            fail("\"{}\" is none of rotate, move, scale and show", timeline.kind);
        }
        // A single number fills both places, so a scale of "2" means 2,2. A move must give both,
        // as one number would otherwise count for x and y.
        key.amounts = {number(amounts.front()), number(amounts.back())};
        return key;
    }

    const Art& art_;
    Rig rig_;
    const Sheet* sheet_ = nullptr;
    std::string page_ = "body";
    int includes_ = 0;
};

}  // namespace

Rig read_rig(const Art& art, const std::string& name, std::span<const Line> lines, const Values& values) {
    RigReader reader(art, name);
    reader.read(lines, values);
    return reader.finish();
}

}  // namespace bake
