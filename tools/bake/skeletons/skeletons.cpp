/*
 * Cuts a source file into blocks, each from one skeleton line to the next, and plans a job for
 * each skeleton that the line spells out. The rigs are read while planning, but their pieces are
 * rendered only when a job runs. Both stages walk the rig with the same JSON writer: once with
 * empty areas to describe the job, once with a callback that renders.
 */
#include "bake/skeletons/skeletons.h"

#include "bake/skeletons/atlas.h"
#include "bake/skeletons/piece.h"
#include "bake/skeletons/rig_json.h"
#include "bake/skeletons/rig_reader.h"
#include "bake/skeletons/statement.h"

namespace bake {
namespace {

// About what a phone's screen has to each design point.
constexpr double Pixels_Per_Point = 1.7;

Files make_skeleton(const Rig& rig) {
    Atlas atlas;
    // Must run before the atlas is asked for its files, because this callback is what fills it.
    const std::string json = rig_json(rig, [&](const Slot& slot, const Attachment& attachment) {
        // Never above one pixel per unit: a rig shown at 0.6 would get 1.02 and is held at 1,
        // while 0.5 gives 0.85.
        const double resolution = std::min(1.0, Pixels_Per_Point * rig.shown);
        Piece piece = at(attachment.place, [&] { return render_piece(attachment.drawing, resolution); });
        atlas.add(attachment.page, slot.region(attachment), std::move(piece.image));
        return piece.area;
    });
    Files files = atlas.files(rig.name);
    files[rig.name + ".json"] = json;
    return files;
}

// The pages and the drawings' content are added because the JSON holds neither.
std::string ingredients(const Rig& rig) {
    std::string pieces;
    const std::string json = rig_json(rig, [&](const Slot&, const Attachment& attachment) {
        pieces += attachment.page + attachment.drawing.content;
        return Area{};
    });
    return fmt::format("{} {} {}", rig.shown, json, pieces);
}

bool starts_skeleton(const Line& line) {
    return words(line.text).front() == "skeleton";
}

}  // namespace

Jobs plan_skeletons(const Art& art, const fs::path& source, const std::string& only, Mistakes& mistakes) {
    const std::vector<Line> lines = read_lines(source);
    auto head = std::ranges::find_if(lines, starts_skeleton);
    if (head != lines.end() && head != lines.begin())
        throw Mistake(lines[0].place, "the skeleton line must come first");

    Jobs jobs;
    while (head != lines.end()) {
        const auto end = std::find_if(head + 1, lines.end(), starts_skeleton);
        mistakes.attempt(head->place, [&] {
            for (const Statement& statement : parse_statements(head->text, art.variants(), {})) {
                const std::string name = asset_name(join(std::span(statement.words).subspan(1)));
                // "wolf" picks "beasts/wolf" as well as a plain "wolf". Skeletons that are passed
                // over are not even read.
                if (!only.empty() && only != name && only != fs::path(name).filename()) continue;
                const Rig rig = read_rig(art, name, {head + 1, end}, statement.values);
                // The job holds its own copy of the rig, since this one is gone after the loop's
                // turn.
                jobs.emplace_back(name + ".json", head->place, ingredients(rig), [rig] { return make_skeleton(rig); });
            }
        });
        head = end;
    }
    return jobs;
}

}  // namespace bake
