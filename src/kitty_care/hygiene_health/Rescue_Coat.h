// What ails the stray's coat, and what is put on it: six patches of dirt, three cuts with their cream, and four
// pimples with their band-aids.
#pragma once

#include <optional>
#include <vector>

#include "shell/Prelude.h"

namespace game {

class Rescue_Coat {
public:
    Rescue_Coat(Node& owner, Skeleton& stray);

    // Each treats the first spot under the tool that still needs it, and gives that spot, or null. A patch of dirt
    // takes 19 strokes and a blob of cream 17; with the last, it is Done.
    const Sprite* Brush(const Node& tool);
    const Sprite* Wipe(const Node& tool);
    const Sprite* Stick_BandAid(const Node& tool);
    const Sprite* Pull_BandAid(Vec2 finger);

    // The tube is to go from `from` to `to`, while the blob grows.
    struct Squeeze {
        Sprite* blob;
        Vec2 from, to;
    };
    std::optional<Squeeze> Cream(const Node& tool);

    void Heal_Cuts() const;
    void Heal_Pimples() const;

    // What each step has still to do first, or null.
    const Sprite* Next_Dirt() const;
    const Sprite* Next_Cut() const;
    const Sprite* Next_Blob() const;
    const Sprite* Next_Pimple() const;
    const Sprite* Next_BandAid() const;

private:
    Skeleton& kitty;
    std::vector<Sprite*> dirt_markers, wound_markers;  // never seen: the dirt and the cuts are slots of the kitty
    std::vector<Sprite*> cream_blobs, band_aids;
};

}  // namespace game
