// Kitty level 3, the bath: the tub is scrubbed and filled, the kitty is soaped, showered, given toys and rid of germs,
// and jumps out to be dried.
#pragma once

#include "kitty_care/hygiene_health/Bathroom.h"
#include "shell/activity/Close_Up.h"

namespace game {

// Plays the bath as one scene built on Bathroom, with the stages named in Step. Touches and tool
// events arrive through the overridden virtual methods, while the private action methods hold the
// work of single stages. They all share the sprite pointers, lists and counters below, so a
// pointer has to be filled by the build methods before an action uses it.
class KittyBath_View : public Bathroom {
public:
    enum Step {
        // Sits below zero so that the first real step, Brush, is 0; counting on from there, Soap
        // is 5 and Out_Of_Tub is 12. Inserting a step shifts the value of those after it.
        Opening = -1,
        Brush,
        Tub_Tap,
        Into_Tub,
        Bubble_Bottle,
        Bubbles_Rise,
        Soap,
        Sponge,
        Shower_On,
        Shower_Off,
        Toys,
        Head,
        Germs,
        Out_Of_Tub
    };

    static ScenePtr createScene() { return scene_of<KittyBath_View>(); }
    KittyBath_View();

private:
    void Build_Tub();
    void Build_Foam_And_Toys();
    void Build_Taps_And_Tub_Front();
    void Build_Standing_Kitty();
    void Build_Tools();
    void Create_Germs_Popup();
    void Preload_Mp3();

    void Enter_Effect();
    void Tool_Entry_Exit() override;
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Point_At_Dry_Fur();
    // The place on the kitty for the soap's next spot, or null once all are soaped.
    const Sprite* Next_Dry_Spot() const;
    Vec2 Soap_Ghost_End() const;

    void Touch_Began() override;
    // Not an override, unlike its neighbours, and private, so it runs only when this class calls
    // it.
    void Touch_Step();
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Tool_End();
    // Const, so asking whether the job is done cannot advance the counters below.
    bool Job_Done() const override;
    void Tool_Done_Particle() override;

    void DirtClean_Action();
    void Open_Tub_Tap();
    void Bring_Kitty();
    void Jump_Into_Tub();
    void Soap_Bottle_Action();
    void Pour();
    void Bubble_Create();
    void Pop_Touched_Bubble();
    void Soap_Action();
    void Sponge_Action();
    void Turn_Shower_On();
    void Rinse();
    void Turn_Shower_Off();
    void Bring_Toys();
    void Pick_Touched_Toy();
    void Toys_Put_Action();
    void Play_Random_Animation();
    void Play_Happy_Animation();
    void Open_Germs_Popup();
    void Kill_Touched_Germ();
    void Close_Germs_Popup();
    void Jump_Out();

    // Null until assigned, and plain pointers: destroying the view does not delete the nodes
    // through them.
    Sprite *water_back = nullptr, *water_front = nullptr, *suds_back = nullptr, *suds_front = nullptr;
    Sprite *tub_front = nullptr, *tub_tap = nullptr, *tub_tap_zone = nullptr, *tap_water = nullptr;
    Sprite *shower_tap = nullptr, *head_zone = nullptr;
    Skeleton *tub_kitty = nullptr, *standing_kitty = nullptr;
    Layer *bubble_layer = nullptr, *drop_layer = nullptr;
    // Clearing one of these lists drops the pointers but leaves the sprites themselves alive.
    std::vector<Sprite*> dirts, bath_drops, foam, foam_zones, bath_bubbles, toys, toy_thumbs, germs;
    Sprite *brush = nullptr, *bottle = nullptr, *soap = nullptr, *sponge = nullptr;
    Close_Up germ_popup;

    Particles *tap_particle = nullptr, *shower_particle = nullptr, *tub_bubble_particle = nullptr;
    Particles *brush_particle = nullptr, *bottle_particle = nullptr, *soap_particle = nullptr;
    Particles *sponge_particle = nullptr, *star_burst = nullptr;

    Sprite* picked = nullptr;  // what the held tool stands for
    // The initial 0 lies outside the numbering, so it cannot be confused with the first toy.
    int current_toy = 0;       // from 1
    int bubbles_made = 0;
    // Unsigned like a vector's size, so subtracting from 0 would wrap to a huge number.
    std::size_t soaped_spots = 0;
};

}  // namespace game
