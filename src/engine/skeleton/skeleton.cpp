/*
 * Plays the bone and slot animations of shared data on one instance and draws what its slots show.
 * Advancing moves only the clock, the fading weight of the old pose and the queue. The pose itself
 * is worked out by pose() when a draw, an extent or a change of animation needs it, and posed_
 * tells whether it still holds. Whatever alters the time, the track or a slot's attachment must
 * therefore clear posed_. Slots and bones are indexed as in the data, which stays the same for the
 * instance's life.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/journal.h"
#include "engine/scene/draw_list.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

using Timeline = SkeletonData::Timeline;
constexpr int None = SkeletonData::None;
constexpr float MeltSeconds = 0.12F;

Vec2 mix(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

// Finds the first key strictly later than the time, so a key exactly at the time counts as reached
// and is the one before the result.
auto key_after(const Timeline& timeline, float time) {
    return std::ranges::upper_bound(timeline.keys, time, {}, &Timeline::Key::time);
}

// Holds the first value before the first key and the last one after the last, so the keys must not
// be empty. Between keys at 1 s and 3 s, 1.5 s gives a share of 0.25, which the smooth curve turns
// into 0.156. The divisor cannot be 0, since the next key is later than the time and the last one
// is not.
Vec2 value_at(const Timeline& timeline, float time) {
    const auto next = key_after(timeline, time);
    if (next == timeline.keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == timeline.keys.end()) return last->value;
    const float share = (time - last->time) / (next->time - last->time);
    return mix(last->value, next->value, timeline.linear ? share : share * share * (3 - 2 * share));
}

}  // namespace

Skeleton::Skeleton(const std::string& json_path, const std::string& atlas_path)
    : Skeleton(assets().skeleton(json_path, atlas_path)) {}

// data_ is declared first and so is set first; the other members take their sizes from it, not
// from the moved parameter.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()),
      pages_(data_->pages.size()),
      old_pose_(data_->bones.size()),
      pose_(data_->bones.size()),
      bones_(data_->bones.size()),
      shown_(data_->slots.size()) {
    // Copied, so that changing a slot here leaves other instances of the same data alone.
    for (const auto& slot : data_->slots) slots_.push_back({slot.alpha, slot.shows});
}

Skeleton::~Skeleton() = default;

// Hands the index back unchanged, so that a lookup can be wrapped in it and still be tested for
// None.
int Skeleton::find(int index, std::string_view what, std::string_view wanted) const {
    // A skeleton that failed to load has been noted already.
    if (index == None && !data_->path.empty()) {
        note_missing(fmt::format("{} {} {}", data_->path, what, wanted), "unknown");
    }
    return index;
}

int Skeleton::find_slot(std::string_view slot) const {
    return find(index_named(data_->slots, slot), "slot", slot);
}

// The old pose has to be taken before the track and time change, because pose() reads both. If a
// melt is still under way, the pose taken already includes it, so the new melt starts from what
// was on view. With nothing playing there is no melt.
void Skeleton::begin(Track track, float time) {
    if (playing_) {
        pose();
        old_pose_ = pose_;
        old_weight_ = 1;
    }
    playing_ = track;
    time_ = time;
    posed_ = false;
}

double Skeleton::play(std::string_view animation, Play mode) {
    const int index = find(index_named(data_->animations, animation), "animation", animation);
    // An unknown name returns before the queue is cleared, so what plays or waits carries on.
    if (index == None) return 0;
    waiting_.clear();
    begin({index, mode}, 0);
    return data_->animations[index].duration;
}

// An animation that was played once and has ended still counts as playing, so one queued behind it
// begins at the next advance().
void Skeleton::queue(std::string_view animation, Play mode) {
    const int index = find(index_named(data_->animations, animation), "animation", animation);
    if (index == None) return;
    if (playing_) {
        waiting_.push_back({index, mode});
    } else {
        begin({index, mode}, 0);
    }
}

// If the first name is unknown, the second is queued behind whatever plays already, or begins at
// once.
void Skeleton::play_then_loop(std::string_view first, std::string_view then) {
    play(first);
    queue(then, Play::Loop);
}

// With the old weight at 0 the bones return to their rest pose at once, without melting.
void Skeleton::clear_animations() {
    playing_.reset();
    waiting_.clear();
    old_weight_ = 0;
    posed_ = false;
}

std::string_view Skeleton::animation() const {
    return playing_ ? data_->animations[playing_->animation].name : std::string_view{};
}

// The pose stays valid, since alpha is read straight from the slot when pieces are visited. A
// value of 1.5 is kept as 1.
void Skeleton::set_slot_alpha(std::string_view slot, float alpha) {
    const int index = find_slot(slot);
    if (index == None) return;
    slots_[index].alpha = std::clamp(alpha, 0.0F, 1.0F);
    // Held from now on, since whatever held them for the screen may let them go before the slot is drawn.
    if (alpha > 0) {
        for (const auto& piece : data_->slots[index].attachments) page(piece.region.page);
    }
}

float Skeleton::slot_alpha(std::string_view slot) const {
    const int index = find_slot(slot);
    return index == None ? 0 : slots_[index].alpha;
}

void Skeleton::set_attachment(std::string_view slot, std::string_view attachment) {
    const int index = find_slot(slot);
    if (index == None) return;
    const int wanted = index_named(data_->slots[index].attachments, attachment);
    if (!attachment.empty() && find(wanted, "attachment", attachment) == None) return;
    // None when the name is empty. The pose must be redone, as it copies this into shown_.
    slots_[index].attachment = wanted;
    posed_ = false;
}

// Alpha counts in steps of 1/255, so smaller changes may go unseen, and adding 1 turns None into
// 0. A slot with alpha 1 and attachment 0 contributes 255 * 65599 + 1. Multiplying before each
// slot makes their order matter.
std::size_t Skeleton::dress() const {
    std::size_t digest = slots_.size();
    for (const SlotState& slot : slots_) {
        const auto shown = static_cast<std::size_t>(std::lround(slot.alpha * 255)) * 65599 +
                           static_cast<std::size_t>(slot.attachment + 1);
        digest = digest * 1000003 ^ shown;
    }
    return digest;
}

// Asks for a page once and then holds it as long as the skeleton lives. A null result is not
// remembered, so the next call asks again.
Image* Skeleton::page(std::size_t index) {
    if (!pages_[index]) pages_[index] = assets().image(data_->pages[index]);
    return pages_[index].get();
}

// Leaves pages_ untouched. There is one entry for each attachment, so a page may occur more than
// once.
std::vector<std::shared_ptr<Image>> Skeleton::preload_slot(std::string_view slot) const {
    std::vector<std::shared_ptr<Image>> pictures;
    const int index = find_slot(slot);
    if (index == None) return pictures;
    for (const auto& piece : data_->slots[index].attachments) {
        pictures.push_back(assets().image(data_->pages[piece.region.page]));
    }
    return pictures;
}

void Skeleton::advance(float seconds) {
    // By its first frame the screen has hidden the slots that it does not want.
    if (!std::exchange(preloaded_, true)) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].alpha == 0) continue;
            for (const auto& piece : data_->slots[i].attachments) page(piece.region.page);
        }
    }
    if (!playing_) return;
    posed_ = false;
    // Falls from 1 to 0 in MeltSeconds: after 0.03 s it is 0.75.
    old_weight_ = std::max(old_weight_ - seconds / MeltSeconds, 0.0F);
    time_ += seconds;

    const float duration = data_->animations[playing_->animation].duration;
    if (time_ < duration) return;
    if (!waiting_.empty()) {
        // The time left over goes to the next animation: 1.05 s into one of 1 s, it starts at 0.05
        // s. At most one is taken from the queue in a call.
        begin(waiting_.front(), time_ - duration);
        waiting_.erase(waiting_.begin());
    } else {
        // A loop wraps, 2.5 s in a round of 1 s becoming 0.5 s. One of zero length is held
        // instead, since fmod by 0 gives no number.
        time_ = playing_->mode == Play::Loop && duration > 0 ? std::fmod(time_, duration) : duration;
    }
}

// Writes over the values that pose() has just reset, so of two timelines with the same kind and
// target the later one wins.
void Skeleton::apply_timelines() const {
    if (!playing_) return;
    for (const Timeline& timeline : data_->animations[playing_->animation].timelines) {
        switch (timeline.kind) {
            case Timeline::Kind::Rotate: pose_[timeline.target].rotation = value_at(timeline, time_).x; break;
            case Timeline::Kind::Move: pose_[timeline.target].offset = value_at(timeline, time_); break;
            case Timeline::Kind::Scale: pose_[timeline.target].scale = value_at(timeline, time_); break;
            case Timeline::Kind::Show:
                // Before its first key, the slot keeps the attachment set on the instance.
                // Attachments switch at once and do not melt.
                if (const auto next = key_after(timeline, time_); next != timeline.keys.begin()) {
                    shown_[timeline.target] = (next - 1)->attachment;
                }
                break;
        }
    }
}

void Skeleton::pose() const {
    if (posed_) return;
    posed_ = true;
    // Without this reset, a bone that the current animation does not move would keep its value
    // from an earlier one.
    std::ranges::fill(pose_, BonePose{});
    std::ranges::transform(slots_, shown_.begin(), &SlotState::attachment);
    apply_timelines();

    // Parents come earlier in the list, so a parent's transform is ready when its child needs it.
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        BonePose& now = pose_[i];
        if (old_weight_ > 0) {
            const BonePose& old = old_pose_[i];
            // The remainder turns the short way round: from 350 to 10 degrees the difference is
            // -20, not 340, so half way through the angle is 0.
            now = {mix(now.offset, old.offset, old_weight_),
                   now.rotation + std::remainder(old.rotation - now.rotation, 360.0F) * old_weight_,
                   mix(now.scale, old.scale, old_weight_)};
        }
        const SkeletonData::Bone& bone = data_->bones[i];
        const Transform local = Transform::of(bone.position + now.offset, now.rotation, {now.scale.x, now.scale.y});
        bones_[i] = bone.parent == None ? local : bones_[bone.parent] * local;
    }
}

// Visits in slot order, which is back to front, and brings the pose up to date first. The
// transform passed is relative to the skeleton, not the world.
template <class Visitor>
void Skeleton::each_shown_piece(const Visitor& visit) const {
    pose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SkeletonData::Slot& slot = data_->slots[i];
        if (slots_[i].alpha > 0 && shown_[i] != None) {
            visit(slot.attachments[shown_[i]], bones_[slot.bone], slots_[i].alpha);
        }
    }
}

Rect Skeleton::extent() const {
    Rect all;
    each_shown_piece(
        [&](const auto& piece, const Transform& bone, float) { all = all.joined(bone.apply(piece.area)); });
    return all;
}

// The slot's alpha scales the node's: 0.5 of 200 gives 100. A piece whose page has no image is
// skipped.
void Skeleton::draw(DrawList& list, const Transform& world, std::uint8_t alpha) {
    each_shown_piece([&](const auto& piece, const Transform& bone, float share) {
        Image* image = page(piece.region.page);
        if (!image) return;
        list.add({image, piece.area, piece.region.uv, colour, to_byte(share * static_cast<float>(alpha))},
                 world * bone);
    });
}

}  // namespace engine
