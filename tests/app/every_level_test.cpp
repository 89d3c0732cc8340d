/*
 * Plays from each entry of first_screens() with a run of fixed seeds, where an empty string from
 * the harness means success.
 */
#include <gtest/gtest.h>

#include "support/ordeal.h"

namespace harness {
namespace {

class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsFinishedByTouchesWithEachKittyOnEachScreenShape) {
    // EXPECT does not stop the loop, so one run reports each seed that fails.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) EXPECT_EQ(play_through(GetParam(), seed), "") << "seed " << seed;
}

TEST_P(EveryLevel, HasNoDeadEndForAToddler) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        EXPECT_EQ(play_through_mashing(GetParam(), seed), "") << "seed " << seed;
    }
}

// The parameter becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(first_screens()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace harness
