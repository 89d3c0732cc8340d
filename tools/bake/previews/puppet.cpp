/*
 * Loads a skeleton's JSON and the .atlas text beside it, then turns timelines and a time into
 * images with matrices. The constructor cuts each region out of its page once, and poses point at
 * those cuttings, so a Pose must not outlive its Puppet. Hiding and showing edit the loaded JSON
 * in place, and later poses see the change. Posing works out the bones first, then hangs
 * attachments on them in the order of the slots, which makes that the drawing order.
 */
#include "bake/previews/puppet.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bake/support/files.h"
#include "bake/support/text.h"

namespace bake {
namespace {

using nlohmann::json;
using Amounts = std::array<double, 2>;

const json* find_timeline(const json& timelines, const json& target, const char* kind) {
    for (const json& timeline : timelines) {
        if (timeline["kind"] == kind && timeline.value("bone", timeline.value("slot", "")) == target) return &timeline;
    }
    return nullptr;
}

// Keys at 0 s and 2 s with amounts 0 and 10 give, at 0.5 s, a share of 0.25, which easing turns
// into 0.15625 and so 1.5625. A linear timeline would give 2.5.
Amounts amounts_at(const json* timeline, double time, Amounts at_rest) {
    if (timeline == nullptr) return at_rest;
    const json& keys = (*timeline)["keys"];
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const json& key) { return key[0] > time; });
    // Before the first key and after the last, both ends are the same key, so the span is 0 and
    // that key's amounts hold.
    const json& from = next == keys.begin() ? *next : *(next - 1);
    const json& to = next == keys.end() ? from : *next;
    const double span = to[0].get<double>() - from[0].get<double>();
    double share = span > 0 ? (time - from[0].get<double>()) / span : 0;
    if (!timeline->value("linear", false)) share = share * share * (3 - 2 * share);
    const auto between = [&](size_t index) {
        return std::lerp(from[index].get<double>(), to[index].get<double>(), share);
    };
    // A key with a single amount gives it twice, since index 1 is then also the last.
    return {between(1), between(from.size() - 1)};
}

// Attachments switch and never blend: the last key at or before `time` wins, and until the first
// key the slot's own choice stays. Null means that nothing shows.
json attachment_at(const json& slot, const json& timelines, double time) {
    json shows = slot["shows"];
    if (const json* const timeline = find_timeline(timelines, slot["name"], "show")) {
        for (const json& key : (*timeline)["keys"]) {
            if (key[0] <= time) shows = key[1];
        }
    }
    return shows;
}

// Parents must come before their children in `bones`, because each matrix starts as a copy of its
// parent's. The entry with the empty name is the identity, for a bone without a parent.
std::map<std::string, cairo_matrix_t> pose_bones(const json& bones, const json& timelines, double time) {
    std::map<std::string, cairo_matrix_t> matrices{{"", {1, 0, 0, 1, 0, 0}}};
    for (const json& bone : bones) {
        const auto amounts = [&](const char* kind, double at_rest) {
            return amounts_at(find_timeline(timelines, bone["name"], kind), time, {at_rest, at_rest});
        };
        const Amounts move = amounts("move", 0);
        const Amounts scale = amounts("scale", 1);
        cairo_matrix_t matrix = matrices.at(bone.value("parent", ""));
        // Cairo applies the last step to a point first: scale, then turn, then move within the
        // parent. The signs of y flip because the JSON has y up and cairo y down.
        cairo_matrix_translate(&matrix, bone.value("x", 0.0) + move[0], -bone.value("y", 0.0) - move[1]);
        cairo_matrix_rotate(&matrix, amounts("rotate", 0)[0] * std::numbers::pi / 180);
        cairo_matrix_scale(&matrix, scale[0], scale[1]);
        matrices[bone["name"]] = matrix;
    }
    return matrices;
}

}  // namespace

Puppet::Puppet(const fs::path& json_file) : skeleton_(json::parse(read_file(json_file))) {
    Image page(1, 1);
    for (const Line& line : read_lines(fs::path(json_file).replace_extension(".atlas"))) {
        const Words parts = words(line.text);
        const auto whole = [&](size_t index) { return std::stoi(parts.at(index)); };
        if (parts[0] == "page") {
            // Region lines belong to the page line before them, so the order of the lines matters.
            page = Image::load(json_file.parent_path() / join(std::span(parts).subspan(3)));
        } else {
            regions_.emplace(join(std::span(parts).subspan(5)), page.cropped({whole(1), whole(2), whole(3), whole(4)}));
        }
    }
}

void Puppet::hide(const std::string& slots) {
    for (json* slot : slots_like(slots)) (*slot)["alpha"] = 0;
}

void Puppet::show(const std::string& slots) {
    const Words parts = split(slots, '=');
    for (json* found : slots_like(parts[0])) {
        json& slot = *found;
        slot["alpha"] = 1;
        // A slot that is empty at rest would stay invisible with its alpha alone, so it gets its
        // first attachment.
        if (slot["shows"].is_null() && !slot["attachments"].empty()) slot["shows"] = slot["attachments"][0]["name"];
        if (parts.size() > 1) slot["shows"] = parts[1];
    }
}

Pose Puppet::pose(const json& timelines, double time) const {
    const std::map<std::string, cairo_matrix_t> bones = pose_bones(skeleton_["bones"], timelines, time);
    Pose pose;
    for (const json& slot : skeleton_["slots"]) {
        const json shows = attachment_at(slot, timelines, time);
        for (const json& attachment : slot["attachments"]) {
            if (slot["alpha"] == 0 || attachment["name"] != shows) continue;
            const Image& image = regions_.at(attachment["region"]);
            const double width = attachment["width"];
            const double height = attachment["height"];
            cairo_matrix_t matrix = bones.at(slot["bone"]);
            // The JSON gives the attachment's centre, but an image is drawn from its top left
            // corner: x 10 and width 4 start at 8.
            cairo_matrix_translate(&matrix, attachment.value("x", 0.0) - width / 2,
                                   -attachment.value("y", 0.0) - height / 2);
            cairo_matrix_scale(&matrix, width / image.width(), height / image.height());
            // Cairo cannot draw through a matrix that squashes everything flat.
            if (matrix.xx * matrix.yy != matrix.xy * matrix.yx) pose.push_back({&image, matrix});
        }
    }
    return pose;
}

// The pointers lead into `skeleton_` and hold only while its list of slots keeps its size. A
// pattern that matches nothing fails, so a misspelt name does not pass unnoticed.
std::vector<json*> Puppet::slots_like(const std::string& pattern) {
    std::vector<json*> found;
    for (json& slot : skeleton_["slots"]) {
        if (fnmatch(pattern.c_str(), slot["name"].get<std::string>().c_str(), 0) == 0) found.push_back(&slot);
    }
    if (found.empty()) fail("there is no slot \"{}\"", pattern);
    return found;
}

}  // namespace bake
