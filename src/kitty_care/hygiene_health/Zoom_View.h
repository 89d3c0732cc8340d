// The doctor's close-up of the throat or an ear: it fills the screen, and germs are hunted in it.
#pragma once

#include <vector>

#include "shell/activity/Activity.h"

namespace game {

class Zoom_View : public Layer {
public:
    // Transparent and parked. What is added to it is drawn in that order.
    explicit Zoom_View(const std::string& backdrop_image);
    Sprite& Add_Germ(Vec2 at);
    // It hops about, hidden.
    void Add_Label(const std::string& text);

    // Being placed over the screen counts, however transparent it is.
    bool Shown() const { return position.x == 0; }

    static bool Alive(const Sprite& germ) { return germ.name != "KILL"; }
    void Kill(Sprite& germ);
    bool All_Killed() const { return killed == germs.size(); }
    double Percent_Killed() const { return 100.0 * static_cast<double>(killed) / static_cast<double>(germs.size()); }
    void Revive_Germs();

    Sprite& backdrop;
    std::vector<Sprite*> germs;  // a germ's tag is its kind, 1 to 6
    Label* label = nullptr;

private:
    std::size_t killed = 0;
};

}  // namespace game
