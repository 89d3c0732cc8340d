// A picture of which only a share shows.
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

enum class FillFrom { Left, Right, Bottom, Top };

class ProgressBar : public Sprite {
public:
    explicit ProgressBar(const std::string& path, FillFrom side = FillFrom::Left) : Sprite(path), side_(side) {}

    float percent() const { return percent_; }
    // Clamped to 0..100.
    void set_percent(double percent);

protected:
    void draw(DrawList& list, const Transform& world, std::uint8_t alpha) override;

private:
    FillFrom side_;
    float percent_ = 0;
};

}  // namespace engine
