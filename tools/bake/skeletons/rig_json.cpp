/*
 * Turns a rig's absolute positions into offsets and writes them as JSON, with bones, slots and
 * animations in the rig's order. It asks `area_of` once for each attachment, so a caller can
 * render or collect the pieces during the same walk. The ordered JSON type keeps the fields as
 * they are written here.
 */
#include "bake/skeletons/rig_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Adding 0 turns -0 into 0.
double rounded(double value) {
    // Keeps three decimals. Without the sum, -0.0004 would be written as -0.0.
    return std::round(value * 1000) / 1000 + 0.0;
}

Json name_or_null(const std::optional<std::string>& name) {
    return name ? Json(*name) : Json();
}

Json bone_json(const Rig& rig, const Bone& bone) {
    const Bone* const parent = find_named(rig.bones, bone.parent);
    // The root's parent has an empty name, which finds no bone. Its position is left out, and the
    // puppet takes a missing one as 0.
    if (parent == nullptr) return {{"name", bone.name}};
    return {{"name", bone.name},
            {"parent", bone.parent},
            {"x", rounded(bone.x - parent->x)},
            {"y", rounded(parent->y - bone.y)}};
}

Json slot_json(const Rig& rig, const Slot& slot, const AreaOf& area_of) {
    // The rig must hold the slot's bone, as nothing is checked here; the reader has refused
    // unknown ones.
    const Bone& bone = *find_named(rig.bones, slot.bone);
    Json attachments = Json::array();
    for (const Attachment& attachment : slot.attachments) {
        const Area area = area_of(slot, attachment);
        attachments.push_back({{"name", attachment.name},
                               {"region", slot.region(attachment)},
                               {"x", rounded(area.left + area.width / 2 - bone.x)},
                               {"y", rounded(bone.y - area.top - area.height / 2)},
                               {"width", rounded(area.width)},
                               {"height", rounded(area.height)}});
    }
    return {{"name", slot.name},
            {"bone", slot.bone},
            {"alpha", slot.hidden ? 0 : 1},
            {"shows", name_or_null(slot.shows)},
            {"attachments", attachments}};
}

Json key_json(const std::string& kind, const Key& key) {
    const auto [first, second] = key.amounts;
    if (kind == "show") return {key.time, name_or_null(key.attachment)};
    // One amount is enough for a turn, and its sign stays as it is in the rig.
    if (kind == "rotate") return {key.time, first};
    // Only a move points along y, so only a move is flipped: 10 down becomes -10. A scale has no
    // direction.
    return {key.time, first, kind == "move" ? rounded(-second) : second};
}

Json animation_json(const Animation& animation) {
    Json timelines = Json::array();
    for (const auto& [target, kind, linear, keys] : animation.timelines) {
        Json timeline = {{kind == "show" ? "slot" : "bone", target}, {"kind", kind}};
        if (linear) timeline["linear"] = true;
        // The first key turns the missing field into an array, so a timeline needs at least one
        // key to have the field at all.
        for (const Key& key : keys) timeline["keys"].push_back(key_json(kind, key));
        timelines.push_back(std::move(timeline));
    }
    return {{"name", animation.name}, {"duration", animation.duration}, {"timelines", timelines}};
}

}  // namespace

std::string rig_json(const Rig& rig, const AreaOf& area_of) {
    Json json = {{"bones", Json::array()}, {"slots", Json::array()}, {"animations", Json::array()}};
    for (const Bone& bone : rig.bones) json["bones"].push_back(bone_json(rig, bone));
    for (const Slot& slot : rig.slots) json["slots"].push_back(slot_json(rig, slot, area_of));
    for (const Animation& animation : rig.animations) json["animations"].push_back(animation_json(animation));
    return json.dump() + '\n';
}

}  // namespace bake
