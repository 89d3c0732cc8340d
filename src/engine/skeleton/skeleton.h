// An animated character: one instance of skeleton data, with a pose and slot colours of its own. An unknown slot or
// animation is noted as missing and does nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/image.h"
#include "engine/scene/node.h"

namespace engine {

struct SkeletonData;

enum class Play { Once, Loop };

class Skeleton : public Node {
public:
    // Null data gives an empty skeleton.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const std::string& json_path, const std::string& atlas_path);
    ~Skeleton() override;

    // In place of all that plays or waits. Returns its length in seconds. Played once, it holds its last pose.
    double play(std::string_view animation, Play mode = Play::Once);
    void loop(std::string_view animation) { play(animation, Play::Loop); }
    // After what plays now (a loop finishes its round), or at once if nothing does.
    void queue(std::string_view animation, Play mode = Play::Once);
    void play_then_loop(std::string_view first, std::string_view then);
    void clear_animations();
    // Empty if nothing plays.
    std::string_view animation() const;

    // A slot's alpha (0 to 1) survives every animation.
    void set_slot_alpha(std::string_view slot, float alpha);
    float slot_alpha(std::string_view slot) const;
    void show_slot(std::string_view slot) { set_slot_alpha(slot, 1); }
    void hide_slot(std::string_view slot) { set_slot_alpha(slot, 0); }
    // An empty name clears it.
    void set_attachment(std::string_view slot, std::string_view attachment);
    // Of what its slots show where no animation says otherwise: it changes with what is put on or taken off.
    std::size_t dress() const;

    // A hidden slot's pages are loaded when it is first shown. This decodes them ahead, and keeps them until the next
    // purge, or for as long as what it returns is held.
    std::vector<std::shared_ptr<Image>> preload_slot(std::string_view slot) const;

    // What shows in the current pose.
    Rect extent() const override;

protected:
    void advance(float seconds) override;
    void draw(DrawList& list, const Transform& world, std::uint8_t alpha) override;

private:
    struct Track {
        int animation;
        Play mode;
    };
    struct BonePose {
        Vec2 offset;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct SlotState {
        float alpha;
        int attachment;  // unless an animation says otherwise
    };

    int find(int index, std::string_view what, std::string_view wanted) const;
    int find_slot(std::string_view slot) const;
    Image* page(std::size_t index);
    void begin(Track track, float time);
    void pose() const;
    void apply_timelines() const;
    template <class Visitor>
    void each_shown_piece(const Visitor& visit) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<Image>> pages_;
    bool preloaded_ = false;
    std::vector<SlotState> slots_;
    std::optional<Track> playing_;
    std::vector<Track> waiting_;
    float time_ = 0;
    // The pose that the last animation left, which melts into the new one.
    std::vector<BonePose> old_pose_;
    float old_weight_ = 0;

    // Worked out only when it is looked at.
    mutable bool posed_ = false;
    mutable std::vector<BonePose> pose_;
    mutable std::vector<Transform> bones_;
    mutable std::vector<int> shown_;
};

}  // namespace engine
