/*
 * Builds lists of slot names from numbered patterns, joins and subtracts them, and shows or hides
 * them on a skeleton. The large sets are sums of the small ones, so a name added to a small set
 * reaches the sets built on it. The rest plays and preloads sounds and makes two small effects, a
 * falling drop and a burst.
 */
#include "kitty_care/Kitty.h"

#include <algorithm>

namespace game {
namespace {

Slots With_Number(std::initializer_list<const char*> patterns, int number) {
    Slots slots;
    for (const char* pattern : patterns) slots.push_back(numbered(pattern, number));
    return slots;
}

// Without its cap.
Slots Fancy_Dress_Slots(int dress) {
    Slots slots = With_Number(
        {"Fancy_Dress_%d_Bottom", "Fancy_Dress_%d_Top", "Fancy_Dress_%d_L_Sleeve", "Fancy_Dress_%d_R_Sleeve"}, dress);
    // Only the first dress has a back piece.
    if (dress == 1) slots.emplace_back("Fancy_Dress_1_Back");
    return slots;
}

}  // namespace

// `first` is taken by value, so a loop that gathers slots can move its list in and out without
// copying the names gathered so far.
Slots operator+(Slots first, const Slots& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Removes every occurrence of a name. A name that is not in the list is passed over.
Slots operator-(Slots all, const Slots& except) {
    for (const std::string& slot : except) std::erase(all, slot);
    return all;
}

Slots Numbered_Slots(std::initializer_list<const char*> patterns, int count) {
    Slots slots;
    // The names are grouped by number: Hat_1, Goggles_1 and so on come before Hat_2. A count of 0
    // gives an empty list.
    for (int i = 1; i <= count; ++i) slots = std::move(slots) + With_Number(patterns, i);
    return slots;
}

// Outfits 2 and 5 are a single piece, and outfit 4 is one piece with two sleeves. Any other number
// gets four pieces, without a check that such an outfit exists.
Slots Cloth_Slots(int outfit) {
    if (outfit == 2 || outfit == 5) return With_Number({"Cloth_%d"}, outfit);
    if (outfit == 4) return With_Number({"Cloth_%d", "Cloth_%d_L_Sleeve", "Cloth_%d_R_Sleeve"}, outfit);
    return With_Number({"Cloth_%d_Bottom", "Cloth_%d_Top", "Cloth_%d_L_Sleeve", "Cloth_%d_R_Sleeve"}, outfit);
}

Slots Wardrobe_Slots() {
    Slots slots = Numbered_Slots({"Hat_%d", "Goggles_%d", "Neckbelt_%d", "L_Shoes_%d", "R_Shoes_%d"}, 10);
    for (int outfit = 1; outfit <= 10; ++outfit) slots = std::move(slots) + Cloth_Slots(outfit);
    return slots;
}

Slots Costume_Slots() {
    Slots slots{"Magician_Cap", "Police_Cap", "Fire_Cap"};
    for (int dress = 1; dress <= 4; ++dress) slots = std::move(slots) + Fancy_Dress_Slots(dress);
    return slots;
}

Slots Night_Dress_Slots() {
    return {"Night_Dress_Cap", "Night_Dress_Bottom", "Night_Dress_Top", "Night_Dress_L_Sleeve", "Night_Dress_R_Sleeve"};
}

Slots Default_Top_Slots() {
    return {"Default_Dress_Top", "Default_Dress_L_Sleeve", "Default_Dress_R_Sleeve"};
}

Slots Neglect_Slots() {
    return Numbered_Slots({"Dirt_%d"}, 6) + Numbered_Slots({"Cut_%d"}, 3) + Numbered_Slots({"Pimple_%d"}, 4) +
           Numbered_Slots({"L_Ear_Cotton_%d", "R_Ear_Cotton_%d"}, 5) +
           Slots{"Nose_Dirt", "R_Ear_cockroach", "L_Leg_Nail_1", "R_Leg_Nail_1", "L_Hand_Nail_1", "R_Hand_Nail_1"};
}

Slots Symptom_Slots() {
    return {"Mouth_Germs", "L_Ear_Germs", "R_Ear_Germs", "Red_Head", "L_Red_Eye", "R_Red_Eye"};
}

Slots Extra_Slots() {
    return Wardrobe_Slots() + Costume_Slots() + Neglect_Slots() + Symptom_Slots();
}

void Hide_Slots(Skeleton& kitty, const Slots& slots) {
    for (const std::string& slot : slots) kitty.hide_slot(slot);
}

void Show_Slots(Skeleton& kitty, const Slots& slots) {
    for (const std::string& slot : slots) kitty.show_slot(slot);
}

void Preload_Sounds(std::initializer_list<const char*> files) {
    for (const char* file : files) audio().preload(kitty_asset(file));
}

void Preload_Sounds(const char* pattern, int count) {
    for (int n = 1; n <= count; ++n) audio().preload(kitty_asset(pattern, n));
}

void Happy_Voice(int voices) {
    play_kitty_sound("Character_Happy_%d_SFX.mp3", random_int(1, voices));
}

void Preload_Happy_Voices() {
    Preload_Sounds("Character_Happy_%d_SFX.mp3", 15);
}

void Tool_Done_Sound() {
    play_kitty_sound("ToolDone_SFX_%d.mp3", random_int(1, 3));
}

// The two durations are drawn once, when the action is built, so a drop keeps its own pace on each
// round while another drop differs. The last move takes back the fall while the drop is hidden:
// with a fall of 100 it goes down 100 and up 100, and so does not drift.
Action Dripping(double drop_scale, double fall) {
    const double falling = random_real(1, 1.5);
    const double shrinking = random_real(1, 1.5);
    return forever(show(), scale_to(0, drop_scale), together(move_by(falling, {0, -fall}), scale_to(shrinking, 0.15)),
                   hide(), move_by(0, {0, fall}));
}

void Germs_Particle_Create(Node& germ, Colour tint) {
    // The burst is a child of the germ and turns with it, so it is turned back by the same angle:
    // a germ at 30 gets a burst at -30.
    auto& burst = germ.add<Particles>({.at = germ.size.centre(), .scale = 1.15, .rotation = -germ.rotation, .z = 1},
                                      kitty_asset("DV_Germs_Particle.plist"), Positioning::Grouped);
    burst.start_colour = tint;
    burst.restart();
    burst.run(delay(3), remove_self());
}

}  // namespace game
