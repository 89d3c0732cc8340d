/*
 * Dresses the skeleton by slot alpha from the saved settings, and keeps it moving with a chain in
 * which each animation sets a timer, by its own length, for the next.
 */
#include "mother_baby/Dressed_Mother.h"

#include "engine/storage/settings.h"

namespace game {

Dressed_Mother::Dressed_Mother() : Skeleton("Mom_Dressup.json", "Mom_Dressup.atlas") {
    Enter_All_Slot_Maintain();
}

void Dressed_Mother::Enter_All_Slot_Maintain() {
    for (const Garment& garment : Garments) {
        const int saved = settings().number(garment.key);
        for (int item = 1; item <= Items_A_Garment; ++item) {
            // Writes all five slots, so a saved 3 shows item 3 and also clears whichever item was
            // shown before.
            set_slot_alpha(numbered(garment.slot, item), item == saved ? 1 : 0);
        }
    }
}

void Dressed_Mother::Random_Animation() {
    const int mood = random_int(1, 4);
    const double seconds = play(mood <= 2 ? "idle_normal" : "idle_happy");
    if (seconds == 0) return;  // a broken skeleton would draw, and laugh, every frame
    if (mood == 4 && random_int(1, 10) == 5) play_sound("Women_Happy_Sfx_2.mp3");
    after(seconds, &Dressed_Mother::Random_Animation);
}

void Dressed_Mother::Eat_Animation() {
    const double seconds = play("idle_eating");
    queue("idle_eating");
    after(2 * seconds, &Dressed_Mother::Random_Animation);
}

}  // namespace game
