// The rescue's props: the litter with its dustbin, and the plate on which the tools are handed in.
#pragma once

#include <vector>

#include "shell/Prelude.h"

namespace game {

class Rescue_Litter {
public:
    explicit Rescue_Litter(Node& owner);

    // The rubbish pulses from then on.
    void Bring_Dustbin() const;
    // Where the dustbin stands once it has come in, in the owner's space.
    Vec2 Dustbin_Place() const { return dustbin_place; }
    void Take_Dustbin_Away() const;
    const Sprite& Dustbin() const { return *dustbin; }

    // Of the items that still lie about: the first, and the first at a point. Either may be null.
    const Sprite* Next_Item() const;
    Sprite* Item_At(Vec2 point) const;
    // The item, which is hidden while it is carried, tumbles into the dustbin.
    void Bin(Sprite& item);

private:
    std::vector<Sprite*> items;
    Sprite* dustbin = nullptr;
    Vec2 dustbin_place;
    std::vector<Sprite*> binned;  // by item
};

// It waits beyond the right edge.
class Rescue_Side_Plate : public Sprite {
public:
    Rescue_Side_Plate();

    Sprite& Add_Thumb(const char* image, Vec2 at);
    // With that thumb and nothing else on it.
    void Enter(const Sprite& thumb, double wait);
    void Exit();

    bool Takes_Bug_From(const Rect& lens);
    bool Has_Both_Bugs() const { return bugs.back()->visible; }

private:
    std::vector<Sprite*> bugs;
};

}  // namespace game
