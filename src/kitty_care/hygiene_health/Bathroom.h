// What the bath and the drying after it share: the tools on the bottom panel, and the way one is offered, put back and
// finished.
#pragma once

#include <span>

#include "kitty_care/hygiene_health/Grooming.h"

namespace game {

class Bathroom : public Grooming {
protected:
    explicit Bathroom(const Setup& setup);

    Skeleton& Add_Kitty(const Props& props);
    static void Hide_Slot(Skeleton& kitty);
    static std::vector<Sprite*> Add_Drops(Node& parent, std::span<const Vec2> places);
    void Add_Bottom_Panel();
    // Below the screen, until it rises by 500.
    Sprite& Add_Thumb(const std::string& image, double x, double thumb_scale = Item_Scale);

    void Offer(Sprite& thumb);
    void Put_Back(Sprite& thumb);
    void Reset_Began() override;

    // The tool's job is done, though the child may still be holding it.
    void Finish_Tool(Sprite& thumb);
    void Throttled_Voice(int voices);
};

}  // namespace game
