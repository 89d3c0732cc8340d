// The daycare's magnified paw. Each of its three nails is first cut, then filed smooth.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Nail_Popup : public Sprite {
public:
    // The clippings fall through `screen`, which must also be the popup's parent. All rectangles are in its space.
    explicit Nail_Popup(Node& screen);

    // Cuts every long nail that the jaws meet. False if there is none.
    bool Cut(const Rect& jaws);
    bool All_Cut() const;
    // The middle of the first nail still to cut. There must be one.
    Vec2 Long_Nail() const;
    // One stroke on the first rough nail that the tip meets. False if there is none.
    bool File(const Rect& tip);
    // Three long nails again, for the other paw.
    void Reset();

private:
    struct Nail {
        Sprite* uncut = nullptr;
        Sprite* rough = nullptr;  // fades into `smooth` as it is filed
        Sprite* smooth = nullptr;
        Sprite* clipping = nullptr;
        Vec2 clipping_home;
    };

    // As large as the picture is unscaled, which makes a nail easy to hit.
    Rect Zone(const Sprite& stage) const { return Rect::around(stage.position_in(*parent()), stage.size); }

    std::array<Nail, 3> nails;
};

}  // namespace game
