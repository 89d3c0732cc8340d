// A skeleton as its .rig file describes it: at rest, in one coordinate system with y down.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/drawing.h"
#include "bake/support/mistake.h"

namespace bake {

struct Bone {
    std::string name;
    std::string parent;
    double x = 0;
    double y = 0;
};

struct Attachment {
    std::string name;
    std::string page;
    Drawing drawing;
    Place place;
};

struct Slot {
    std::string name;
    std::string bone;
    bool hidden = false;
    std::optional<std::string> shows{};
    std::vector<Attachment> attachments{};

    std::string region(const Attachment& attachment) const { return name + '/' + attachment.name; }
};

struct Key {
    double time = 0;
    std::array<double, 2> amounts{};
    std::optional<std::string> attachment{};
};

struct Timeline {
    std::string target;  // a slot for the kind "show", else a bone
    std::string kind;
    bool linear = false;
    std::vector<Key> keys{};
};

struct Animation {
    std::string name;
    double duration = 0;
    std::vector<Timeline> timelines{};
};

struct Rig {
    std::string name;  // its files' path, without an extension
    double shown = 0.6;
    std::vector<Bone> bones{{"root", ""}};
    std::vector<Slot> slots{};
    std::vector<Animation> animations{};
};

// The bone, slot, attachment or animation of that name, or null.
template <typename Parts>
auto* find_named(Parts& parts, std::string_view name) {
    const auto found = std::ranges::find_if(parts, [&](const auto& part) { return part.name == name; });
    return found == parts.end() ? nullptr : &*found;
}

}  // namespace bake
