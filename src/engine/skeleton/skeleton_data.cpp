/*
 * Turns the text of an atlas and of a skeleton into tables in which names have become indexes. The
 * atlas comes first, because slots copy their regions from it. Inside the skeleton, bones are read
 * before slots and slots before animations, as each refers to what was read earlier. Anything that
 * does not fit throws, so a caller gets complete data or none, and the playing code can use the
 * indexes unchecked.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;

// Not the only exception to leave here: a missing key or a wrong type throws the JSON library's
// own, which is not a runtime_error.
[[noreturn]] void reject(const std::string& reason) {
    throw std::runtime_error(reason);
}

// Looks only among the items read so far, and the first of two equal names wins. The result is a
// valid index, never None.
template <class Item>
int reference(const std::vector<Item>& items, const Json& name, const std::string& what) {
    const int index = index_named(items, name.get<std::string>());
    if (index == Data::None) reject("no " + what + " " + name.dump());
    return index;
}

// Null is the way to say that nothing shows; a name that is not there is still an error.
int attachment_or_none(const Data::Slot& slot, const Json& name) {
    return name.is_null() ? Data::None : reference(slot.attachments, name, "attachment");
}

Vec2 position_of(const Json& item) {
    return {item.value("x", 0.0F), item.value("y", 0.0F)};
}

// A piece without a name takes the slot's, which suits a slot with a single attachment.
Data::Slot read_slot(const Json& item, const Data& data, const Atlas& atlas) {
    Data::Slot slot{
        item.at("name"), reference(data.bones, item.at("bone"), "bone"), item.value("alpha", 1.0F), Data::None, {}};
    for (const Json& piece : item.at("attachments")) {
        const auto region = atlas.regions.find(piece.at("region"));
        if (region == atlas.regions.end()) reject("no region " + piece.at("region").dump() + " in the atlas");
        const Size size{piece.at("width").get<float>(), piece.at("height").get<float>()};
        slot.attachments.push_back(
            {piece.value("name", slot.name), region->second, Rect::around(position_of(piece), size)});
    }
    // Has to follow the loop, since it looks the name up among the attachments just read. A
    // missing entry counts as null and gives None.
    slot.shows = attachment_or_none(slot, item.value("shows", Json{}));
    return slot;
}

Data::Timeline read_timeline(const Json& item, const Data& data) {
    using Kind = Data::Timeline::Kind;
    static const std::map<std::string, Kind> kinds{
        {"rotate", Kind::Rotate}, {"move", Kind::Move}, {"scale", Kind::Scale}, {"show", Kind::Show}};
    const auto found = kinds.find(item.at("kind"));
    if (found == kinds.end()) reject("no timeline kind " + item.at("kind").dump());

    const Kind kind = found->second;
    // Show timelines index the slots and the other kinds the bones, so the target means nothing
    // without its kind.
    const int target = kind == Kind::Show ? reference(data.slots, item.at("slot"), "slot")
                                          : reference(data.bones, item.at("bone"), "bone");
    Data::Timeline timeline{kind, target, item.value("linear", false), {}};
    // Each key is an array that starts with its time. A rotation such as [0.5, 90] becomes the
    // value {90, 0}, a move or scale needs two numbers after the time, and a show takes an
    // attachment's name or null.
    for (const Json& values : item.at("keys")) {
        Data::Timeline::Key& key = timeline.keys.emplace_back();
        key.time = values.at(0);
        if (kind == Kind::Show) {
            key.attachment = attachment_or_none(data.slots[target], values.at(1));
        } else {
            key.value = {values.at(1).get<float>(), kind == Kind::Rotate ? 0 : values.at(2).get<float>()};
        }
    }
    // Playback searches the keys by time and reads the first without checking, so it relies on
    // both conditions. Equal times are allowed and make a jump.
    if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &Data::Timeline::Key::time)) {
        reject("a timeline needs keys, in order of time");
    }
    return timeline;
}

}  // namespace

// Reads "page width height name" and "region x y width height name", one to a line. A region
// belongs to the last page above it, and a repeated region name replaces the earlier one.
Atlas parse_atlas(const std::string& text, const std::string& folder) {
    Atlas atlas;
    Size page;
    std::istringstream lines(text);
    // Skipping white space first also passes over blank lines.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        Rect area;
        words >> kind;
        if (kind == "region") words >> area.x >> area.y;
        // The name is the rest of the line, so it may contain spaces. A missing number or name
        // leaves the stream failed, which the next check catches.
        std::getline(words >> area.width >> area.height >> std::ws, name);
        if (!words || area.empty()) reject("cannot read the line \"" + line + '"');

        if (kind == "page") {
            page = {area.width, area.height};
            atlas.pages.push_back(folder + name);
        } else if (kind == "region" && area.x >= 0 && area.y >= 0 && area.right() <= page.width &&
                   area.top() <= page.height) {
            // Stored as shares of the page: x 64 and width 32 on a page 256 wide become 0.25 and
            // 0.125.
            atlas.regions[name] = {
                atlas.pages.size() - 1,
                {area.x / page.width, area.y / page.height, area.width / page.width, area.height / page.height}};
        } else {
            reject("\"" + line + "\" is neither a page nor a region on one");
        }
    }
    if (atlas.pages.empty()) reject("has no page");
    return atlas;
}

SkeletonData parse_skeleton(const std::string& text, const Atlas& atlas, const std::string& path) {
    const Json file = Json::parse(text);
    Data data;
    data.path = path;
    data.pages = atlas.pages;
    for (const Json& bone : file.at("bones")) {
        // Only earlier bones can be found, which rules out cycles and lets a pose be worked out in
        // one pass.
        const int parent = bone.contains("parent") ? reference(data.bones, bone["parent"], "earlier bone") : Data::None;
        data.bones.push_back({bone.at("name"), parent, position_of(bone)});
    }
    for (const Json& slot : file.at("slots")) data.slots.push_back(read_slot(slot, data, atlas));
    for (const Json& item : file.at("animations")) {
        Data::Animation animation{item.at("name"), item.at("duration"), {}};
        // Written as a negation so that NaN is turned away too. Zero is allowed.
        if (!(animation.duration >= 0)) reject(animation.name + " has a negative duration");
        for (const Json& timeline : item.at("timelines")) animation.timelines.push_back(read_timeline(timeline, data));
        data.animations.push_back(std::move(animation));
    }
    return data;
}

}  // namespace engine
