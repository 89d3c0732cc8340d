// The kitty's skeleton holds every costume and ailment as a slot, all showing at first. A screen hides the sets that
// it does not want. Its voice is here too.
#pragma once

#include <vector>

#include "shell/Prelude.h"

namespace game {

using Slots = std::vector<std::string>;

Slots operator+(Slots first, const Slots& second);
Slots operator-(Slots all, const Slots& except);
// From 1 to `count`.
Slots Numbered_Slots(std::initializer_list<const char*> patterns, int count);

// The pieces of dress-up outfit 1 to 10.
Slots Cloth_Slots(int outfit);

Slots Wardrobe_Slots();  // all that the dress-up offers: outfits, hats, goggles, neck belts and shoes
Slots Costume_Slots();   // all fancy dresses and their caps
Slots Night_Dress_Slots();
Slots Default_Top_Slots();  // the everyday dress without its bottom
Slots Neglect_Slots();      // dirt, cuts, pimples, long nails, a runny nose, and what sits in the ears
Slots Symptom_Slots();      // what the doctor treats
Slots Extra_Slots();        // the wardrobe, the fancy dresses, the neglect and the symptoms: hidden on most screens

void Hide_Slots(Skeleton& kitty, const Slots& slots);
void Show_Slots(Skeleton& kitty, const Slots& slots);

// Files of kitty mode: a list, or a pattern's from 1 to `count`.
void Preload_Sounds(std::initializer_list<const char*> files);
void Preload_Sounds(const char* pattern, int count);

// One of the first `voices` happy mews, of 15.
void Happy_Voice(int voices);
void Preload_Happy_Voices();
// One of three chimes.
void Tool_Done_Sound();

// Drips without end from where the drop is, at a pace of its own.
Action Dripping(double drop_scale, double fall);

// A tinted burst on a germ that has been tapped, upright however the germ is turned.
void Germs_Particle_Create(Node& germ, Colour tint);

}  // namespace game
