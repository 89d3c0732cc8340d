// A scene of 500 animated nodes, updated and turned into a draw list. It should take less than 0.3 ms.
#include <benchmark/benchmark.h>

#include "support/game.h"

namespace harness {
namespace {

void five_hundred_animated_nodes(benchmark::State& state) {
    Game game;
    director().replace(scene_of<Layer>);
    for (int i = 0; i < 500; ++i) {
        Sprite& sprite = director().front()->add_sprite(i % 3 == 0 ? "BT_YES.png" : "BT_NO.png",
                                                        {.at = {random_real(0, 640), random_real(0, 1136)}});
        const double seconds = random_real(0.1, 1);
        sprite.run(forever(together(move_by(seconds, {20, 0}), rotate_by(seconds, 90), fade_to(seconds, 100)),
                           together(back_out(move_by(seconds, {-20, 0})), fade_in(seconds))));
        Scale_In_out(sprite, 0, Endless);
    }
    for ([[maybe_unused]] auto frame : state) {
        game.frame();
        benchmark::DoNotOptimize(&game.engine().build_frame());
    }
}
BENCHMARK(five_hundred_animated_nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace harness
