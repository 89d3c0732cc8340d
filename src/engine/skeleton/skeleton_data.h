// What a skeleton's two files say, shared by all its instances. docs/assets.md describes the formats.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Atlas {
    struct Region {
        std::size_t page = 0;
        Rect uv;
    };

    std::vector<std::string> pages;
    std::map<std::string, Region> regions;
};

struct SkeletonData {
    static constexpr int None = -1;

    struct Bone {
        std::string name;
        int parent = None;  // always earlier in the list
        Vec2 position;
    };
    struct Attachment {
        std::string name;
        Atlas::Region region;
        Rect area;  // in its bone
    };
    struct Slot {
        std::string name;
        int bone = 0;
        float alpha = 1;
        int shows = None;
        std::vector<Attachment> attachments;
    };
    struct Timeline {
        enum class Kind { Rotate, Move, Scale, Show };
        struct Key {
            float time = 0;
            Vec2 value;
            int attachment = None;
        };

        Kind kind = Kind::Rotate;
        int target = 0;  // a slot for Show, otherwise a bone
        bool linear = false;
        std::vector<Key> keys;  // at least one, in order of time
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    std::string path;
    std::vector<std::string> pages;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::vector<Animation> animations;
};

// The place of the item with that name, or None.
template <class Item>
int index_named(const std::vector<Item>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return SkeletonData::None;
}

// Both throw if the text is malformed. `folder` is the atlas's own, where its pages lie.
Atlas parse_atlas(const std::string& text, const std::string& folder);
SkeletonData parse_skeleton(const std::string& text, const Atlas& atlas, const std::string& path);

}  // namespace engine
