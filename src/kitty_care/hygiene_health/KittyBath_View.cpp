/*
 * Runs the bath from the dirty tub to the kitty's jump out of it, as a chain of steps.
 * Tool_Entry_Exit enters the next step and brings its tool or hint, Touch_Step starts what a touch
 * means in that step, and Touch_Moved places the held tool and the unseen probe whose box does the
 * rubbing. Brush, soap and sponge end through Job_Done, while the other steps schedule the next
 * one themselves. Two kitties are used, one in the tub and one standing, and the jumps swap them.
 */
#include "kitty_care/hygiene_health/KittyBath_View.h"

#include <algorithm>
#include <cmath>

#include "kitty_care/hygiene_health/KittyBath_View1.h"

namespace game {
namespace {

// The order matters: the soap hint looks for a dry spot from the front, and the rinse washes them
// off from the back. The count sets how much each spot adds to the bar.
constexpr std::array<Vec2, 60> Foam_Spots{{
    {194.56, 777.06}, {219.31, 786.45}, {215.04, 748.05}, {239.79, 767.68}, {253.44, 791.57}, {241.49, 806.93},
    {279.89, 808.64}, {303.79, 802.66}, {331.09, 790.72}, {354.99, 791.57}, {369.49, 801.81}, {395.95, 786.45},
    {403.63, 770.24}, {399.36, 746.34}, {392.53, 723.30}, {391.68, 690.88}, {370.35, 754.88}, {342.19, 764.26},
    {311.47, 766.82}, {285.01, 779.62}, {265.39, 750.61}, {236.37, 728.42}, {217.60, 714.77}, {213.33, 689.17},
    {229.55, 669.54}, {232.11, 641.38}, {262.83, 637.12}, {250.88, 659.30}, {290.13, 630.29}, {330.24, 626.02},
    {349.87, 637.97}, {367.79, 649.92}, {385.71, 670.40}, {315.73, 655.89}, {286.72, 659.30}, {301.23, 679.78},
    {298.67, 702.82}, {308.05, 725.86}, {334.51, 731.84}, {366.93, 721.60}, {248.32, 594.45}, {273.92, 591.04},
    {300.37, 591.89}, {326.83, 594.45}, {353.28, 593.60}, {375.47, 573.97}, {351.57, 568.00}, {319.15, 573.12},
    {277.33, 572.26}, {240.64, 570.56}, {214.19, 651.62}, {200.53, 695.14}, {211.63, 729.28}, {235.52, 752.32},
    {295.25, 755.73}, {369.49, 757.44}, {382.29, 705.38}, {357.55, 647.36}, {322.56, 567.14}, {361.81, 577.38},
}};

constexpr std::array<Vec2, 18> Tub_Kitty_Drops{{
    {250.03, 768.53},
    {280.75, 757.44},
    {320, 774.5},
    {363.52, 747.2},
    {380.59, 686.61},
    {296.11, 688.32},
    {297.81, 719.89},
    {219.31, 684.9},
    {356.69, 653.33},
    {273.92, 632.85},
    {240.64, 655.04},
    {254.29, 588.48},
    {292.69, 581.65},
    {346.45, 583.36},
    {231.25, 567.14},
    {270.51, 538.98},
    {342.19, 540.69},
    {304.64, 543.25},
}};

// Measured in the drop layer, which stands at (-10, -80), so the first drop appears at (252.83,
// 707.78) on the screen.
constexpr std::array<Vec2, 29> Standing_Kitty_Drops{{
    {262.83, 787.78}, {300.37, 809.97}, {339.63, 811.68}, {378.88, 790.72}, {317.44, 772.8},  {317.44, 722.45},
    {231.25, 706.24}, {220.16, 754.02}, {407.89, 704.53}, {409.6, 761.7},   {359.25, 665.28}, {308.05, 656.74},
    {269.65, 609.81}, {241.49, 573.12}, {365.23, 617.49}, {336.21, 582.5},  {309.76, 594.45}, {287.57, 545.81},
    {350.72, 539.84}, {399.36, 579.94}, {409.6, 537.28},  {312.32, 521.92}, {223.57, 519.36}, {275.63, 381.12},
    {354.99, 381.12}, {268.8, 340.16},  {294.4, 328.21},  {349.01, 320.53}, {368.64, 351.25},
}};

// In the order in which the pour shows them.
constexpr std::array<Vec2, 23> Bath_Bubbles{{
    {70.83, 555.2},   {114.35, 535.57}, {157.87, 521.06}, {189.44, 530.45}, {227.84, 527.89}, {261.97, 511.68},
    {297.81, 515.09}, {338.77, 516.8},  {378.03, 513.38}, {418.13, 518.5},  {451.41, 521.92}, {486.4, 536.42},
    {530.77, 544.96}, {562.35, 555.2},  {505.17, 568},    {462.51, 556.05}, {415.57, 550.08}, {367.79, 541.54},
    {305.49, 544.96}, {260.27, 544.96}, {209.92, 555.2},  {165.55, 556.9},  {128.85, 557.76},
}};

// In the order of the numbered dirt pictures. DirtClean_Action's share per stroke is reckoned for
// three patches, so a change here needs one there.
constexpr std::array<Vec2, 3> Tub_Dirts{{{312.32, 428.05}, {462.51, 597.86}, {78.51, 573.97}}};

// The place is within the popup's picture, not the screen, and the colour is for the burst when
// the germ is killed.
struct Germ {
    Vec2 at;
    Colour colour;
};
// An entry's index links three things: the germ in `germs`, its colour here, and its picture,
// whose number is the index plus one.
constexpr std::array<Germ, 6> Popup_Germs{{
    {{406.34, 307.29}, {234, 121, 152}},
    {{451.57, 377.26}, {159, 192, 49}},
    {{184.47, 314.97}, {216, 62, 15}},
    {{347.46, 428.46}, {16, 161, 224}},
    {{300.53, 355.08}, {254, 193, 43}},
    {{229.7, 416.52}, {251, 100, 238}},
}};

// Spans x 92.16 to 492.16 and y 534.72 to 614.72. The bottle is judged by its whole box on
// release, so touching the edge of this area is enough.
constexpr Rect Pour_Area{92.16, 534.72, 400, 80};
constexpr Rect Toy_Area{114.35, 523.3, 370, 100};
constexpr int Water_Line = 548;
constexpr int Toy_Count = 5;
constexpr double Toy_Scale = Item_Scale - 0.2;

constexpr int Soaped = 2;          // a foam spot's tag
// One below full opacity, so a bubble that is still rising does not carry the mark.
constexpr int Popped = 254;        // a rising bubble's opacity
constexpr Vec2 Soap_Reach{0, 40};  // from the finger to where the soap works
enum Shower_Tag { Running = 1, Off_Again = 2 };

// How a tool is held: its grip, and where the tool stands from the finger.
struct Hold {
    Grip grip;
    Vec2 reach;
};
constexpr Hold Brush_Hold{{.anchor = {0.3, 0}}, {}};
constexpr Hold Bottle_Hold{{.anchor = {0.5, 0.5}}, {}};
constexpr Hold Soap_Hold{{.scale = 1}, {0, 30}};
constexpr Hold Sponge_Hold{{}, {}};
constexpr Hold Toy_Hold{{.scale = Toy_Scale}, {0, 20}};

// The soap's ghost ends on her face. Its picture, 102 high, hangs from its reach above the finger, so its centre stands
// so far above where the soap works.
constexpr Vec2 Soap_Face{299.52, 742.93};
// Comes to (0, 30) + (0, 51) - (0, 40) = (0, 41): the ghost's centre stands 41 above the middle of
// the place where the soap works.
constexpr Vec2 Soap_Over_Work = Soap_Hold.reach + Vec2{0, 51} - Soap_Reach;

void Squeak_Tap() {
    play_kitty_sound("KBV_Shower_Tap_SFX.mp3");
}

}  // namespace

// ---- Building the scene ----

KittyBath_View::KittyBath_View()
    : Bathroom({.direction = Left_Row, .first_step = Opening, .screen_name = "KittyBath_View"}) {
    add_sprite(kitty_asset("KBV_Carpet.png"), {.at = {320, 328}});
    // Nodes of equal z are drawn in the order they are added, so these calls also stack the
    // picture: the tub's back, the water's back, the kitty, the water's front, the foam, and then
    // the tub's front over them.
    Build_Tub();
    Build_Foam_And_Toys();
    Build_Taps_And_Tub_Front();
    Build_Standing_Kitty();
    Build_Tools();
    Create_Germs_Popup();

    // Comes a little before the entrance, so that the sounds are asked for before the steps begin
    // to play them.
    after(0.4, &KittyBath_View::Preload_Mp3);
    after(0.5, &KittyBath_View::Enter_Effect);
}

void KittyBath_View::Build_Tub() {
    // Shared by both halves of the water, so they stay matched. Open_Tub_Tap raises them by 65
    // from this height and brings them to nearly full scale.
    const Props low_water{.at = {325.12, 461}, .scale = Item_Scale - 0.3};
    add_sprite(kitty_asset("KBV_BathTub_Back.png"), {.at = {320, 606.4}, .scale = Item_Scale});
    water_back = &add_sprite(kitty_asset("KBV_BathTub_Water_Back.png"), low_water);
    suds_back =
        &water_back->add_sprite(kitty_asset("KBV_Tub_Bubbles_Back.png"), {.at = {450.87, 222.86}, .opacity = 0});

    tub_kitty = &Add_Kitty({.at = {302, 240.32}, .scale = 0.4, .opacity = 0});
    Hide_Slots(*tub_kitty, {"R_Leg_Nail_2", "L_Leg_Nail_2", "Legs", "Shadow", "Default_Dress_Bottom"});

    water_front = &add_sprite(kitty_asset("KBV_BathTub_Water_Front.png"), low_water);
    suds_front =
        &water_front->add_sprite(kitty_asset("KBV_Tub_Bubbles_Front.png"), {.at = {459.4, 163.13}, .opacity = 0});
    tap_particle = &add<Particles>({.at = {85.33, 669.05}}, kitty_asset("KBV_Bath_Tap_Particle.plist"));
    tap_water = &add_sprite(kitty_asset("KBV_Tap_Water_Frame_1.png"),
                            {.at = {129.71, 597.86}, .scale = Item_Scale, .visible = false});
}

void KittyBath_View::Build_Foam_And_Toys() {
    bath_drops = Add_Drops(*this, Tub_Kitty_Drops);
    // The drops drip unseen from the start of the scene. Sponge_Action reveals them by setting the
    // opacity, without having to start anything.
    for (Sprite* drop : bath_drops) drop->opacity = 0;

    const std::string foam_image = kitty_asset("KBV_Bath_foam.png");
    for (const Vec2 at : Foam_Spots) {
        const double turn = random_int(1, 360);
        // Each spot is a pair with the same index in both lists. The foam starts at scale 0, with
        // nothing for the soap to hit, so an unseen zone of fixed size beside it takes the test.
        // Code that adds or removes one must do the same to the other.
        foam.push_back(&add_sprite(foam_image, {.at = at, .scale = 0, .rotation = turn, .opacity = 0}));
        foam_zones.push_back(&add_sprite(foam_image, {.at = at, .scale = 0.6, .opacity = 0}));
    }
    for (int toy = 1; toy <= Toy_Count; ++toy) {
        toys.push_back(&add_sprite(kitty_asset("KRV_Toy%d_Use.png", toy), {.scale = Toy_Scale, .visible = false}));
    }
    for (const Vec2 at : Bath_Bubbles) {
        bath_bubbles.push_back(&add_sprite(kitty_asset("KBV_Bath_Bubble_Image.png"),
                                           {.at = at, .scale = random_real(0.6, 0.8), .visible = false}));
    }
}

void KittyBath_View::Build_Taps_And_Tub_Front() {
    shower_particle = &add<Particles>({.at = {386.8, 814.85}}, kitty_asset("KBV_Shower_Particle.plist"));
    shower_tap = &add_sprite(kitty_asset("KBV_Shower_Tap.png"),
                             {.at = {552.96, 750.88}, .scale = Item_Scale, .anchor = {0.8, 0.35}});
    // The anchor is the pivot: the tap turns about this point of its picture when rotate_by runs
    // on it.
    tub_tap =
        &add_sprite(kitty_asset("KBV_Tub_Tap.png"), {.at = {26, 652.48}, .scale = Item_Scale, .anchor = {0.4, 0.6}});
    // Touches are tested against this unseen sprite rather than the tap, so the area that answers
    // does not turn with the tap.
    tub_tap_zone = &add_sprite(kitty_asset("KBV_BathTub_Dummy.png"),
                               {.at = {61.44, 674.66}, .scale = Item_Scale, .visible = false});
    // Added before the tub's front, so that the bubbles rise from behind it.
    bubble_layer = &add<Layer>();

    tub_front = &add_sprite(kitty_asset("KBV_BathTub_Front.png"), {.at = {320, 606.4}, .scale = Item_Scale});
    tub_bubble_particle =
        &tub_front->add<Particles>({.at = {518.51, 344.94}, .z = -1}, kitty_asset("KBV_BathTub_Bubble_Particle.plist"));
    for (int n = 1; const Vec2 at : Tub_Dirts) {
        dirts.push_back(&add_sprite(kitty_asset("KBV_Tub_Dirt_%d.png", n++), {.at = at, .scale = Item_Scale}));
    }
}

void KittyBath_View::Build_Standing_Kitty() {
    standing_kitty = &Add_Kitty({.at = {302.93, 187.76}, .scale = 0.4, .opacity = 0, .visible = false});
    // One layer holds all the drops, so Jump_Out can show them and make them jump with a single
    // action.
    drop_layer = &add<Layer>({.at = {-10, -80}, .visible = false});
    for (Sprite* drop : Add_Drops(*drop_layer, Standing_Kitty_Drops)) drop->run(Dripping(Item_Scale, 25));
    star_burst =
        &add<Particles>({.at = {336.21, 193.38}, .z = 3}, kitty_asset("DV_Star_Particls.plist"), Positioning::Grouped);
}

void KittyBath_View::Build_Tools() {
    Add_Bottom_Panel();
    // The list holds the addresses of the members, so the loop can fill them. The thumbs stand at
    // x 91.31, 241.31, 391.31 and 541.31, with pictures numbered 1 to 4.
    for (int i = 0; auto** thumb : {&brush, &bottle, &soap, &sponge}) {
        *thumb = &Add_Thumb(kitty_asset("KBV_Tool_Thumb_%d.png", i + 1), 91.31 + 150 * i);
        ++i;
    }
    for (int i = 0; i < Toy_Count; ++i) {
        toy_thumbs.push_back(&Add_Thumb(kitty_asset("KRV_Toy%d_Thumb.png", i + 1), 80 + 120 * i, Item_Scale - 0.1));
    }
    // An unseen target on her head. It takes the tap that opens the germs' popup and gives the
    // hints their place.
    head_zone = &add_sprite(kitty_asset("BT_Level.png"), {.at = {299.52, 777.92}, .visible = false});

    Add_Tool_Parts(Item_Scale);
    // The held tool is scaled by Item_Scale and its children with it. This factor cancels that, so
    // the particles keep their own size.
    constexpr double Full_Size = 1 / Item_Scale;
    brush_particle = &held_tool->add<Particles>({.at = {98.63, 228.97}, .scale = Full_Size, .z = -1},
                                                kitty_asset("KBV_BRUSH_Particls.plist"));
    bottle_particle =
        &held_tool->add<Particles>({.at = {15.7, 334.46}, .scale = Full_Size, .rotation = 35},
                                   kitty_asset("KBV_Bath_Bubble_Bottle_Drop_Particle.plist"), Positioning::Grouped);
    soap_particle = &held_tool->add<Particles>({.at = {71.35, 51.2}, .z = -1}, kitty_asset("KBV_Soap_Particle.plist"));
    sponge_particle = &held_tool->add<Particles>({.at = {114.34, 102.39}, .scale = Full_Size},
                                                 kitty_asset("KBV_Sponge_Particle.plist"));
}

void KittyBath_View::Create_Germs_Popup() {
    // The picture starts at scale 0 and is grown by Open. The germs are its children, so they grow
    // and vanish with it.
    germ_popup = {&Add_Dimmer(*this), &add_sprite(kitty_asset("KBV_Germs_Popup_%d.png", Selected_Character),
                                                  {.at = Screen_Centre, .scale = 0})};
    for (int n = 1; const Germ& germ : Popup_Germs) {
        germs.push_back(&germ_popup.picture->add_sprite(kitty_asset("KBV_Germs_%d.png", n++), {.at = germ.at}));
    }

    // One round takes 1 + 0.5 + 0.5 + 2 = 4 seconds and ends at the scale and height where it
    // began, so it can repeat for ever.
    const Action somersault = sequence(together(jump_by(1, {}, 10), rotate_by(1, 360), jump_by(0.5, {}, 20)),
                                       scale_to(0.5, {1.1, 0.8}), scale_to(0.5, 1), delay(2));
    germs[0]->run(forever(somersault));
    germs[1]->run(forever(Sway(2, {30, 0}), delay(1)));
    germs[2]->run(forever(delay(0.5), somersault));
    // The drop of 45 with its quarter turn is undone by the jump back, so the germ does not drift
    // from round to round.
    germs[3]->run(forever(delay(2), back_out(together(rotate_by(0.5, -90), move_by(0.5, {0, -45}))), delay(1),
                          together(jump_by(0.5, {0, 45}, 50), rotate_by(0.5, 90))));
    germs[4]->run(forever(Sway(1, {0, -25})));
    germs[5]->run(forever(Sway(0.5, {0, -25})));
}

// The drying's sounds too: it has no preload of its own.
void KittyBath_View::Preload_Mp3() {
    Preload_Happy_Voices();
    Preload_Sounds({"KBV_Splash_SFX.mp3", "clean all the dirt.mp3", "jump_SFX.mp3", "Jump.mp3",
                    "kill all the germs.mp3", "KBV_Towel_Rub_SFX.mp3", "KBV_Dryer_SFX.mp3", "KBV_CleanBrush_SFX.mp3",
                    "KBV_Particle_SFX.mp3"});
    Preload_Sounds({"KBV_tap_water_SFX.mp3", "KBV_Shower_Tap_SFX.mp3", "KBV_Water_Bubble_SFX.mp3", "KV_Drop_SFX.mp3",
                    "KBV_Soap_Rubbing_SFX.mp3", "KBV_Geams_Kill.mp3", "KBV_Sponge_Rub_SFX.mp3", "KBV_Shower_SFX.mp3",
                    "Character_Sad_1_SFX.mp3", "Character_Sad_2_SFX.mp3", "KBV_Bubble_Splash_SFX.mp3"});
    Preload_Sounds("KBV_Toy_Particle_SFX_%d.mp3", Toy_Count);
    Preload_Sounds({"KBV_Bubble_Pop_SFX.mp3", "KBV_Char_Jump_SFX.mp3", "KBV_Char_Laugh_SFX.mp3"});
}

// ---- The step driver and the hints ----

void KittyBath_View::Enter_Effect() {
    for (int i = 0; auto* thumb : {brush, bottle, soap, sponge}) {
        thumb->run(delay(0.2 * i++), back_out(move_by(1, {0, 500})));
    }
    for (Sprite* drop : bath_drops) drop->run(Dripping(Item_Scale, 25));
    for (int n = 1; auto* bubble : bath_bubbles) {
        const int sinking = random_int(1, 3);
        const int rising = random_int(1, 3);
        // Each bubble sinks and rises by the same 10, with the two times drawn apart, so they bob
        // out of step but keep their height. They do so while still hidden.
        bubble->run(delay(0.1 * n++), forever(move_by(sinking, {0, -10}), move_by(rising, {0, 10})));
    }
    // The two moves cancel out, so the water sways without wandering off.
    for (Sprite* water : {water_back, water_front}) water->run(forever(move_by(1, {5, -5}), move_by(2, {-5, 5})));
    // The brush rises first and has arrived after one second, so it is at rest when it is offered
    // here.
    after(1.5, &KittyBath_View::Tool_Entry_Exit);
}

void KittyBath_View::Tool_Entry_Exit() {
    // A case that returns arranges its own hint or goes straight on, and one that breaks gets its
    // hint from the call below. Steps without a case need no preparation beyond that hint.
    switch (Next_Step()) {
        case Brush: play_kitty_sound("clean all the dirt.mp3"); return Offer(*brush);
        case Into_Tub: return Bring_Kitty();
        case Bubble_Bottle: return Offer(*bottle);
        case Bubbles_Rise:
            // Keeps making bubbles through the following steps until Head cancels it. Nothing is
            // asked of the child here, so the next step follows at once.
            every(1.5, &KittyBath_View::Bubble_Create);
            return after(0, &KittyBath_View::Tool_Entry_Exit);
        case Soap: return Offer(*soap);
        case Sponge:
            for (int n = 1; auto* spot : foam) {
                // The soap gave each spot a random size, so the pulse has to return to that spot's
                // own scale. It is read here, which means that the growth of 0.5 seconds must be
                // over by now.
                const Scale rest = spot->scale;
                spot->run(delay(0.1 * n++), forever(scale_to(1, {rest.x + 0.1, rest.y + 0.1}), scale_to(1, rest)));
            }
            return Offer(*sponge);
        case Toys: return Bring_Toys();
        case Head: cancel(&KittyBath_View::Bubble_Create); break;
        case Germs: play_kitty_sound("kill all the germs.mp3"); break;
        default: break;
    }
    after(0, &KittyBath_View::Tool_Indication);
}

void KittyBath_View::Tool_Indication() {
    const auto glide = [this](const Sprite& thumb, const Hold& hold, const std::string& image, Vec2 to) {
        // The one ghost serves every tool, so its grip and reach are set afresh before each glide.
        ghost->Carried(hold.grip, hold.reach);
        if (thumb.tag != Done) ghost->Glide(image, thumb.position, to, {.pause = 3});
    };
    ghost->Park();
    switch (step) {
        case Brush:
            // Aims at the first patch that is still dirty, and shows nothing once all are gone.
            if (const Sprite* dirt = First_Untouched(dirts)) {
                ghost->Carried(Brush_Hold.grip);
                ghost->Glide(kitty_asset("KBV_Use_Tool_1.png"), brush->position, dirt->position);
            }
            break;
        // The taps' middles, where a fingertip beside the pointer's still turns them.
        case Tub_Tap: return pointer->Point_At(tub_tap->position + Vec2{5, -10});
        case Into_Tub: return pointer->Point_At(standing_kitty->position + Vec2{50, 200});
        case Bubble_Bottle: return glide(*bottle, Bottle_Hold, kitty_asset("KBV_Use_Tool_2_1.png"), {321.71, 527.89});
        case Soap: return glide(*soap, Soap_Hold, kitty_asset("KBV_Use_Tool_3.png"), Soap_Ghost_End());
        case Sponge: return glide(*sponge, Sponge_Hold, kitty_asset("KBV_Use_Tool_4.png"), {299.52, 742.93});
        case Shower_On:
        case Shower_Off: return pointer->Point_At(shower_tap->position + Vec2{-10, -10});
        case Toys:
            ghost->scale = Toy_Scale;
            for (int toy = 1; toy <= Toy_Count; ++toy) {
                const Sprite& thumb = *toy_thumbs[toy - 1];
                // Only the first toy still on the panel is shown, since the return leaves the
                // loop.
                if (thumb.tag != Done)
                    return glide(thumb, Toy_Hold, kitty_asset("KRV_Toy%d_Use.png", toy), {305.49, 537.28});
            }
            break;
        case Head:
        case Out_Of_Tub: return pointer->Point_At(head_zone->position + Vec2{-10, -20});
        // A germ's position is within the popup's picture, so it has to be converted to the
        // scene's coordinates for the pointer.
        case Germs: return pointer->Point_At(germs[0]->position_in(*this) + Vec2{-10, -20});
        default: break;
    }
}

void KittyBath_View::Tap_Indication() {
    ghost->Park();
    Reset_Hints();
    if (const Sprite* dirt = First_Untouched(dirts); dirt && step == Brush) pointer->Point_At(dirt->position);
    if (step == Bubble_Bottle) pointer->Sway_From(tub_front->position + Vec2{-100, -150});
    if (step == Soap) Point_At_Dry_Fur();
    if (step == Sponge) pointer->Sway_From(tub_kitty->position + Vec2{-100, 280});
}

// Every spot needs its soap, so the hand sways about the place where the finger puts the soap on the next one still
// dry. It sways 150 to the right of where it starts.
void KittyBath_View::Point_At_Dry_Fur() {
    // For the first spot, at (194.56, 777.06), the hand starts at (119.56, 737.06) and sways to x
    // 269.56, so the spot lies midway and 40 above the fingertip.
    if (const Sprite* spot = Next_Dry_Spot()) pointer->Sway_From(spot->position - Soap_Reach - Vec2{75, 0});
}

const Sprite* KittyBath_View::Next_Dry_Spot() const {
    for (std::size_t i = 0; i < foam.size(); ++i) {
        // The foam's tag tells whether it is soaped, but its zone is returned, since the zone is
        // what the soap has to reach.
        if (foam[i]->tag != Soaped) return foam_zones[i];
    }
    return nullptr;
}

// On her face while a spot there is dry; after that, where the soap soaps the next dry one, about which the hand sways
// once the soap is taken.
Vec2 KittyBath_View::Soap_Ghost_End() const {
    // The box that the probe would have with the ghost ending on her face, centred on (299.52,
    // 701.93).
    const Rect on_face = Probe_Box_At(Soap_Face - Soap_Over_Work);
    for (std::size_t i = 0; i < foam.size(); ++i) {
        // Over that spot's middle, where a fingertip beside the ghost's end still soaps it.
        if (foam[i]->tag != Soaped && foam_zones[i]->box().meets(on_face))
            return foam_zones[i]->position + Soap_Over_Work;
    }
    const Sprite* spot = Next_Dry_Spot();
    // With every spot soaped there is no place left to show, so the ghost falls back to her face.
    return spot ? spot->position + Soap_Over_Work : Soap_Face;
}

// ---- Touches ----

void KittyBath_View::Touch_Began() {
    if (!Ready_For_Touch()) return;
    Touch_Step();
    // Runs whatever the step did with the touch, so a tap that picks a tool can pop a bubble as
    // well.
    Pop_Touched_Bubble();
}

void KittyBath_View::Touch_Step() {
    const auto pick = [this](Sprite* thumb, const char* image, const Grip& grip) {
        // Put_Back needs to know whose tool is in the hand, so this is set before the drag begins.
        picked = thumb;
        Click_Common_Action(*thumb, kitty_asset(image), grip);
    };
    if (Picked(*brush, Brush)) {
        Bring_Progress_In(*brush);
        pick(brush, "KBV_Use_Tool_1.png", Brush_Hold.grip);
    } else if (Playing(Tub_Tap) && Touched(*tub_tap_zone)) {
        Open_Tub_Tap();
    } else if (Picked(*standing_kitty, Into_Tub) && !standing_kitty->busy()) {
        Jump_Into_Tub();
    } else if (Picked(*bottle, Bubble_Bottle)) {
        // The bottle brings no progress panel: its work is one pour, judged on release.
        pick(bottle, "KBV_Use_Tool_2_1.png", Bottle_Hold.grip);
    } else if (Picked(*soap, Soap)) {
        Bring_Progress_In(*soap);
        pick(soap, "KBV_Use_Tool_3.png", Soap_Hold.grip);
    } else if (Picked(*sponge, Sponge)) {
        Bring_Progress_In(*sponge);
        tool_sound.Loop(kitty_asset("KBV_Sponge_Rub_SFX.mp3"));
        pick(sponge, "KBV_Use_Tool_4.png", Sponge_Hold.grip);
    } else if (Picked(*shower_tap, Shower_On)) {
        Turn_Shower_On();
    } else if (Playing(Shower_Off) && shower_tap->tag == Running && Touched(*shower_tap)) {
        Turn_Shower_Off();
    } else if (Playing(Toys)) {
        Pick_Touched_Toy();
    } else if (Playing(Head) && Touched(*head_zone)) {
        Open_Germs_Popup();
    } else if (Playing(Germs)) {
        Kill_Touched_Germ();
    } else if (Playing(Out_Of_Tub) && Touched(*tub_kitty)) {
        Jump_Out();
    }
}

void KittyBath_View::Touch_Moved() {
    if (!tool_held) return;
    const auto follow = [this](Vec2 tool_offset, Vec2 probe_offset) {
        // The tool is drawn where its grip looks right, and the probe goes to the part that works.
        // For the brush that is 20 to the right of the finger and 150 above it.
        held_tool->position = touch_point + tool_offset;
        probe->position = touch_point + probe_offset;
    };
    switch (step) {
        case Brush: follow({}, {20, 150}); return DirtClean_Action();
        case Soap: follow(Soap_Hold.reach, Soap_Reach); return Soap_Action();
        case Sponge: follow({}, {0, 40}); return Sponge_Action();
        // A toy does nothing until it is let go, so the probe is not moved.
        case Toys: held_tool->position = touch_point + Toy_Hold.reach; return;
        default: return follow({}, {0, 100});
    }
}

void KittyBath_View::Touch_Ended() {
    if (!tool_held) return;
    // A drop that succeeds returns here, so the tool is not put back at once. A toy stays in the
    // water, and the bottle goes home by itself after the pour.
    if (step == Toys && held_tool->box().meets(Toy_Area)) return Toys_Put_Action();
    if (step == Bubble_Bottle && held_tool->box().meets(Pour_Area)) return Soap_Bottle_Action();
    Tool_End();
    after(0.5, &KittyBath_View::Tool_Indication);
}

void KittyBath_View::Tool_End() {
    Put_Back(*picked);
}

bool KittyBath_View::Job_Done() const {
    // False in every other step, so Check_Tool_Done cannot move those on. The pour and the toys
    // schedule the next step themselves.
    return (step == Brush && progress->Full()) || (step == Soap && soaped_spots == foam.size()) ||
           (step == Sponge && progress->Percent() >= 100);
}

void KittyBath_View::Tool_Done_Particle() {
    Appriciation();
    done_particle->restart();
    play_kitty_sound("KBV_ToolDone_SFX.mp3");
    // The cheerful voice waits until the bottle's step, when the kitty is in the tub.
    if (step >= Bubble_Bottle) run(delay(1), [] { Happy_Voice(10); });
}

// ---- The tub is scrubbed and filled, and the kitty jumps in ----

void KittyBath_View::DirtClean_Action() {
    // Moves are ignored while the bar is still filling, so the work goes at the bar's pace and not
    // at the rate of touch events.
    if (progress->Filling()) return;
    if (Sprite* dirt = First_Untouched_Under(dirts, probe->box())) {
        brush_particle->restart_unless_active();
        Reset_Hints();
        tool_sound.Rub(*background, kitty_asset("KBV_CleanBrush_SFX.mp3"), 0.86);
        // 51 is three patches times 17 strokes, as 255 / 15 is 17. The number of patches, the wear
        // of 15 and this share have to change together.
        progress->Advance(100.0 / 51, 6, 0.1);
        if (Wear_Off(*dirt, 15)) {
            play_kitty_sound("KBV_Particle_SFX.mp3");
            Particle_Use(*this, kitty_asset("KBV_Complete_Shine_Particls.plist"), 0, dirt->position);
            // Moves the pointer on to the next patch while the brush is still in the hand.
            Tap_Indication();
        }
    }
    progress->Cheer_On();
    // This runs on every move, and the tag keeps a finished brush from being finished again before
    // the finger lifts.
    if (Job_Done() && brush->tag != Done) Finish_Tool(*brush);
}

void KittyBath_View::Open_Tub_Tap() {
    // Comes first, so that another touch on the tap does not start the filling again while the
    // water runs.
    Finish_Step();
    Vibrate(35);
    Reset_Hints();
    Squeak_Tap();
    tub_tap->run(rotate_by(0.3, -180));

    const auto turn_on = [this] {
        tap_particle->restart();
        tool_sound.Loop(kitty_asset("KBV_tap_water_SFX.mp3"));
    };
    const auto turn_off = [this] {
        tap_particle->stop();
        tub_tap->run(rotate_by(0.3, 180));
        Squeak_Tap();
        tool_sound.Stop();
        Tool_Done_Particle();
        after(0.8, &KittyBath_View::Tool_Entry_Exit);
    };
    const Action ripple = Frames(0.125, kitty_asset("KBV_Tap_Water_Frame_"), 1, 2);
    // The whole filling hangs on this one sequence: the tap closes when the ripples have ended,
    // and turn_off brings the reward and the next step.
    tap_water->run(delay(0.3), turn_on, show(), repeat(20, ripple), hide(), turn_off);
    for (Sprite* water : {water_back, water_front}) {
        // Between 1 and 3.5 seconds the water rises from about 461 to 526 and widens. The move is
        // relative, as the idle sway is.
        water->run(delay(1), together(scale_to(2.5, Item_Scale - 0.03), move_by(2.5, {0, 65})));
    }
}

void KittyBath_View::Bring_Kitty() {
    play_kitty_sound("Sparkle.mp3");
    star_burst->restart();
    standing_kitty->run(fade_in(0.5), show(), [] { Happy_Voice(10); });
    after(1, &KittyBath_View::Tool_Indication);
}

void KittyBath_View::Jump_Into_Tub() {
    Finish_Step();
    Reset_Hints();
    standing_kitty->play("Jump");
    play_kitty_sound("Jump.mp3");

    standing_kitty->run(jump_by(1, {}, 300), delay(0.1), kitty_sound("KBV_Splash_SFX.mp3"), [this] {
        Particle_Use(*this, kitty_asset("KBV_Water_Splash_Particle.plist"), 0, {314.88, 521.92});
    });
    // A second action beside the jump. At 0.8 seconds the standing kitty vanishes in mid-air just
    // as the one in the tub appears, and the rest of her jump only times the splash at 1.1
    // seconds.
    standing_kitty->run(delay(0.8), hide());
    tub_kitty->run(delay(0.8), fade_in(0), jump_by(0.8, {}, 30), [this] {
        Happy_Voice(15);
        // Her landing ends at 1.6 seconds, so the next step begins about 3.1 seconds after the
        // tap.
        after(1.5, &KittyBath_View::Tool_Entry_Exit);
    });
}

// ---- Bubbles ----

void KittyBath_View::Soap_Bottle_Action() {
    Finish_Step();
    // Ends the drag, so that further finger moves do not pull the bottle away from the pour.
    Reset_Began();
    Reset_Hints();
    // The last of the 23 bubbles shows after 4.6 seconds, about when the pour ends.
    for (int n = 1; auto* bubble : bath_bubbles) bubble->run(delay(0.2 * n++), show());
    suds_front->run(delay(1), fade_in(1), [this] { tub_bubble_particle->restart(); });
    suds_back->run(delay(1), fade_in(1));
    Pour();

    bottle->stop_actions();
    bottle->scale = Item_Scale;
    // The pour takes 0.1 + 0.2 + 0.13 + 4 + 0.13 + 0.1 = 4.66 seconds, and the bottle must not go
    // home before that. A longer pour needs these three waits moved too.
    after(5.8, &KittyBath_View::Tool_End);
    after(6.2, &KittyBath_View::Tool_Done_Particle);
    after(6.8, &KittyBath_View::Tool_Entry_Exit);
}

void KittyBath_View::Pour() {
    const auto uncork = [this] {
        bottle_particle->restart();
        held_tool->set_image(kitty_asset("KBV_Use_Tool_2_2.png"));
        tool_sound.Loop(kitty_asset("KV_Drop_SFX.mp3"));
    };
    const auto cork = [this] {
        tool_sound.Stop();
        bottle_particle->stop();
        held_tool->set_image(kitty_asset("KBV_Use_Tool_2_1.png"));
        tub_kitty->play_then_loop("Happy", "Normal");
    };
    const auto along_to = [](double seconds, double x) { return move_to(seconds, {x, 590.69}); };
    // A round lasts two seconds and ends at x 219.31, where the bottle also starts, so two rounds
    // join without a leap.
    const Action round =
        sequence(along_to(0.5, 573.44), along_to(0.5, 393.39), along_to(0.5, 573.44), along_to(0.5, 219.31));
    held_tool->run(rotate_to(0.1, -35), along_to(0.2, 219.31), uncork, delay(0.13), repeat(2, round), delay(0.13), cork,
                   rotate_to(0.1, 0));
}

void KittyBath_View::Bubble_Create() {
    const double bubble_scale = random_real(0.5, 0.8);
    const Props props{.at = {random_real(150, 502), 535}, .scale = bubble_scale, .tag = ++bubbles_made};
    Sprite& bubble = bubble_layer->add_sprite(kitty_asset("KBV_Bubble_10.png"), props);
    // Climbs from 535 to 1535, and removes itself there if it has not been popped on the way.
    bubble.run(move_by(random_real(5, 10), {0, 1000}), remove_self());
}

void KittyBath_View::Pop_Touched_Bubble() {
    const auto& bubbles = bubble_layer->children();
    // Searched from the back, so that of overlapping bubbles the one added last is popped. A
    // popped one stays among the children, and its opacity keeps it from being found again.
    const auto newest = std::find_if(bubbles.rbegin(), bubbles.rend(),
                                     [this](const auto& each) { return each->opacity != Popped && Touched(*each); });
    if (newest == bubbles.rend()) return;
    Node& bubble = **newest;
    Vibrate(35);
    // Also drops the pending remove_self, which is why the bubble has to be hidden and marked
    // here.
    bubble.stop_actions();
    bubble.opacity = Popped;
    bubble.visible = false;
    play_kitty_sound("KBV_Bubble_Pop_SFX.mp3");
    Particle_Use(*this, kitty_asset("KBV_Bubble_Blast_Particle.plist"), 0, touch_point);
}

// ---- Soap, sponge and shower ----

void KittyBath_View::Soap_Action() {
    if (progress->Filling()) return;
    for (std::size_t i = 0; i < foam.size(); ++i) {
        if (foam[i]->tag == Soaped || !foam_zones[i]->meets(*probe)) continue;
        Reset_Hints();
        foam[i]->run(together(scale_to(0.5, random_real(0.4, 0.8)), fade_in(0.5)));
        // Tagged at once and not when it has grown, so the next move does not soap and count the
        // same spot again.
        foam[i]->tag = Soaped;
        ++soaped_spots;
        soap_particle->restart_unless_active();
        // Each of the 60 spots adds 100 / 60, about 1.67 percent. The loop breaks after one spot,
        // so the bar gets one share at a time.
        progress->Advance(100.0 / Foam_Spots.size(), 5, 0.1);
        tool_sound.Rub(*background, kitty_asset("KBV_Water_Bubble_SFX.mp3"), 3.92);
        break;
    }
    if (soaped_spots == foam.size() / 2) progress->Cheer_On();
    // Judged by the count of spots and not by the bar, so rounding in the shares cannot hold the
    // step up.
    if (Job_Done() && soap->tag != Done) {
        Finish_Tool(*soap);
        tub_kitty->play_then_loop("Happy", "Normal");
    }
}

void KittyBath_View::Sponge_Action() {
    if (progress->Filling()) return;
    // Read once before the loop, so several spots under the sponge add only one 0.5 between them.
    // Filling the bar takes about 200 moves that meet foam.
    const float before = progress->Percent();
    for (Sprite* spot : foam) {
        if (!spot->meets(*probe)) continue;
        Reset_Hints();
        sponge_particle->restart_unless_active();
        const Vec2 to_sponge = held_tool->position - spot->position;
        // Turns the foam to follow the sponge: with the sponge straight to the right the angle is
        // 0 and the rotation 50, and straight above it is 90 and the rotation -40.
        spot->rotation = 50 - std::atan2(to_sponge.y, to_sponge.x) / RadiansPerDegree;
        Throttled_Voice(15);
        // At 100 the foam still turns under the sponge, but the bar is left alone.
        if (before == 100) continue;
        progress->bar.set_percent(before + 0.5);  // once a move, however many spots it meets
        progress->Nudge_Star(0.13F);
    }
    progress->Cheer_On();
    if (Job_Done() && sponge->tag != Done) {
        Finish_Tool(*sponge);
        for (Sprite* drop : bath_drops) drop->opacity = 255;
        tub_kitty->play_then_loop("Happy", "Normal");
    }
}

void KittyBath_View::Turn_Shower_On() {
    Reset_Hints();
    Vibrate(35);
    Squeak_Tap();
    shower_tap->tag = Running;
    shower_tap->run(rotate_by(0.3, 180), [this] { Rinse(); });
    // The turn takes 0.3 seconds and the rinse 6 more, so the foam has gone before the step moves
    // on and the tap can be turned off.
    after(7.81, &KittyBath_View::Tool_Entry_Exit);
}

void KittyBath_View::Rinse() {
    tool_sound.Loop(kitty_asset("KBV_Shower_SFX.mp3"));
    tub_kitty->loop("Showering");
    Throttled_Voice(10);
    shower_particle->restart();
    // Counts from the last spot to the first. The delays run from 0.05 to 3 seconds, and each spot
    // then slides for 2 and fades for 1.
    for (std::size_t n = 1; n <= foam.size(); ++n) {
        const Action slide_off = together(rotate_by(2, 360), move_by(2, {0, -200}));
        foam[foam.size() - n]->run(delay(0.05 * static_cast<double>(n)), slide_off, fade_out(1));
    }
}

void KittyBath_View::Turn_Shower_Off() {
    tool_sound.Stop();
    Reset_Hints();
    Vibrate(35);
    Squeak_Tap();
    // Touch_Step asks for Running, so this new tag keeps a second tap from turning the shower off
    // twice.
    shower_tap->tag = Off_Again;
    tub_kitty->play_then_loop("Happy", "Normal");
    shower_tap->run(rotate_by(0.3, -180), [this] {
        shower_particle->stop();
        after(0.5, &KittyBath_View::Tool_Done_Particle);
        // Just after the reward, which looks at the current step and so has to run before the step
        // changes.
        after(0.51, &KittyBath_View::Tool_Entry_Exit);
    });
}

// ---- Toys ----

void KittyBath_View::Bring_Toys() {
    for (Sprite* thumb : {brush, bottle, soap, sponge}) thumb->run(back_in(move_by(1, {0, -500})));
    // The toys start once the tools have left. The fifth starts at 1.5 seconds and lands at 2.5,
    // when the hint comes.
    for (int i = 0; auto* thumb : toy_thumbs) thumb->run(delay(1.1 + 0.1 * i++), back_out(move_by(1, {0, 500})));
    after(2.5, &KittyBath_View::Tool_Indication);
}

void KittyBath_View::Pick_Touched_Toy() {
    for (int toy = 1; toy <= Toy_Count; ++toy) {
        Sprite& thumb = *toy_thumbs[toy - 1];
        // A thumb that is still moving is passed over, so a toy cannot be picked before it has
        // settled.
        if (thumb.busy() || !Picked(thumb, Toys)) continue;
        // Counts from 1, like the pictures and the sounds, so lookups in `toys` subtract one.
        current_toy = toy;
        picked = &thumb;
        return Click_Common_Action(thumb, kitty_asset("KRV_Toy%d_Use.png", toy), Toy_Hold.grip);
    }
}

void KittyBath_View::Toys_Put_Action() {
    Reset_Began();
    Vibrate(35);
    Reset_Hints();
    // The thumb was hidden at the pick and is not put back. This mark takes it out of the hints
    // and out of the test for the last toy.
    picked->tag = Done;
    Play_Random_Animation();
    play_kitty_sound("KBV_Toy_Particle_SFX_%d.mp3", current_toy);

    Sprite& toy = *toys[current_toy - 1];
    toy.position = {held_tool->position.x, Water_Line};
    // The held picture hops onto the water and hides after 0.3 seconds. The floating toy waits as
    // long and then shows at the same place, so the two look like one.
    held_tool->run(jump_to(0.3, toy.position, 20), hide());
    const auto splash = [this, &toy] {
        Particle_Use(*this, kitty_asset("KBV_Water_Splash_Particle.plist"), 0, toy.position);
    };
    toy.run(delay(0.3), splash, show(), forever(Rock(2, -10)));

    // While a toy is left, the step stays the same and only the hint comes again.
    if (First_Untouched(toy_thumbs)) return after(0.5, &KittyBath_View::Tool_Indication);
    after(0.5, &KittyBath_View::Tool_Done_Particle);
    after(1, &KittyBath_View::Tool_Entry_Exit);
}

void KittyBath_View::Play_Random_Animation() {
    constexpr std::array Reactions{"Eyes_Moving", "One_Eyeblink", "Yawning", "Happy"};
    Throttled_Voice(15);
    // The reaction's length, as play returns it, is the wait before she goes back to her resting
    // loop. The bounds 0 and 3 fit the four names above.
    after(tub_kitty->play(Reactions[random_int(0, 3)]), &KittyBath_View::Play_Happy_Animation);
}

void KittyBath_View::Play_Happy_Animation() {
    tub_kitty->loop("Normal");
}

// ---- Germs, and the way out ----

void KittyBath_View::Open_Germs_Popup() {
    Finish_Step();
    Reset_Hints();
    germ_popup.Open(1, sequence(Dim(), [this] { after(0.2, &KittyBath_View::Tool_Entry_Exit); }));
}

void KittyBath_View::Kill_Touched_Germ() {
    Sprite* germ = First_Picked(germs, Germs);
    if (!germ) return;
    // The same index picks the killed picture and the colour of the burst.
    const int kind = Index_Of(germs, germ);
    Reset_Hints();
    Vibrate(35);
    play_kitty_sound("KBV_Geams_Kill.mp3");
    germ->tag = Done;
    // The germ's idle moves repeat for ever, so they are stopped before the fade starts.
    germ->stop_actions();
    germ->set_image(kitty_asset("KBV_Kill_Germs_%d.png", kind + 1));
    germ->run(delay(0.5), fade_out(0.5));
    Germs_Particle_Create(*germ, Popup_Germs[kind].colour);
    // Finish_Step is reached only with the last germ, so the popup closes once.
    if (First_Untouched(germs) || !Finish_Step()) return;
    Appriciation();
    after(2.1, &KittyBath_View::Close_Germs_Popup);
}

void KittyBath_View::Close_Germs_Popup() {
    play_kitty_sound("PanelOut.mp3");
    germ_popup.Close(sequence(Brighten(), [this] {
        // The insect leaves her ear when the popup has closed, so she is seen without it from then
        // on.
        tub_kitty->hide_slot("R_Ear_cockroach");
        after(Interstitial_Or(0.5), &KittyBath_View::Tool_Entry_Exit);
    }));
}

void KittyBath_View::Jump_Out() {
    Finish_Step();
    Reset_Hints();
    play_kitty_sound("jump_SFX.mp3");
    // The swap of the other jump, the other way round: at 0.3 seconds the kitty in the tub hides
    // and the standing one shows, and the drops follow at 0.5.
    tub_kitty->run(together(jump_by(0.5, {}, 50), sequence(delay(0.3), hide())));
    drop_layer->run(delay(0.5), show(), jump_by(0.5, {}, 200));
    standing_kitty->queue("Normal", Play::Loop);
    // The next scene replaces this one 0.3 + 0.5 + 2 = 2.8 seconds after the tap, when her leap
    // and laugh have had their time.
    standing_kitty->run(delay(0.3), show(), jump_by(0.5, {}, 200), kitty_sound("KBV_Char_Laugh_SFX.mp3"), delay(2),
                        [] { director().replace(KittyBath_View1::createScene, fade(1)); });
}

}  // namespace game
