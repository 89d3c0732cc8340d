/*
 * Feeds touches and keys to the input and checks who hears them, in what order, and what is
 * dropped. Listeners made by listen() write to `said` and buttons count `clicks`, so each test
 * compares a short log. touch() and tap() run a frame after each event, whereas input().touch()
 * only hands one in, which lets several meet in the same frame.
 */
#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

class Touches : public EngineTest {
protected:
    // Logs "v" for a touch that begins, its whole x for a move and "^" for an end. The lambdas
    // capture by value because `name` may be a temporary that is gone when they run.
    Listener& listen(int z, const std::string& name) {
        Listener& listener = root->add<Node>({.z = z}).listener();
        listener.began = [=, this](const Touch&) { return said += name + "v ", true; };
        listener.moved = [=, this](const Touch& t) { said += name + std::to_string(int(t.location.x)) + ' '; };
        listener.ended = [=, this](const Touch&) { said += name + "^ "; };
        return listener;
    }

    Button& add_button(Node& parent, Vec2 at) {
        return parent.add<Button>({.at = at}, "wide.png", [this](Button&) { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Touches, ListenersHearFromFrontToBackUntilOneSwallows) {
    listen(-1, "x");
    listen(2, "a");
    listen(1, "b").swallows = true;
    tap({});
    EXPECT_EQ(said, "av bv a^ b^ ");
}

TEST_F(Touches, EachFingerMovesOnceAFrameAndAllAtOnceListenersGetThemTogether) {
    listen(0, "a");
    root->listener().touches_moved = [this](auto touches) { said += std::to_string(touches.size()); };
    touch(Phase::Began, {}, 0);
    touch(Phase::Began, {}, 1);
    input().touch(Phase::Moved, 0, {1, 0});
    input().touch(Phase::Moved, 1, {2, 0});
    // Finger 0 has now moved to 1 and then 3 within one frame: only the 3 is heard, after finger
    // 1's 2. The root then gets both touches in one call, hence the last "2".
    touch(Phase::Moved, {3, 0}, 0);
    EXPECT_EQ(said, "av av a2 a3 2");
}

TEST_F(Touches, AFingerLiftedWhileInputIsOffOrCancelledIsForgotten) {
    add_button(*root, {100, 100});
    listen(1, "a");
    touch(Phase::Began, {100, 100});
    input().set_enabled(false);
    touch(Phase::Ended, {100, 100});
    touch(Phase::Began, {100, 100});
    input().set_enabled(true);
    // Finger 0 was lifted and put down again unheard, so its move and end belong to no touch and
    // must reach neither the listener nor the button.
    touch(Phase::Moved, {100, 100});
    touch(Phase::Ended, {100, 100});
    touch(Phase::Began, {100, 100}, 1);
    touch(Phase::Cancelled, {100, 100}, 1);
    EXPECT_EQ(said, "av av ");
    EXPECT_EQ(clicks, 0);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, NothingFromBeforeOrDuringAPauseIsDeliveredAfterIt) {
    add_button(*root, {100, 100});
    root->listener().key_released = [this](int) { said += "key"; };
    input().touch(Phase::Began, 7, {100, 1036});  // its end never comes
    director().set_paused(true);
    post([] { input().release_key(BackKey); });
    director().set_paused(false);
    frames(1);

    // This is finger 0. It clicks only if the button is not still held by finger 7.
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(said, "");
}

TEST_F(Touches, AButtonActsOnAReleaseInsideAndOnlyWhileItCanBeReached) {
    listen(-1, "under");
    auto& menu = root->add<Menu>();
    add_button(menu, {100, 100});
    touch(Phase::Began, {100, 100});
    touch(Phase::Ended, {300, 100});
    // The button took the touch from the listener beneath, although the release outside it did not
    // count as a click.
    EXPECT_EQ(said, "");

    menu.enabled = false;
    tap({100, 100});
    // Enabled again first, so that the next tap tests visibility alone.
    menu.enabled = true;
    menu.visible = false;
    tap({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(said, "underv under^ underv under^ ");
}

TEST_F(Touches, AListenerMayBeRemovedInTheMiddleOfATouch) {
    Button& button = add_button(*root, {100, 100});
    touch(Phase::Began, {100, 100});
    // Finger 0 is still down, so its move and end arrive when the button that took the touch has
    // gone.
    button.remove_from_parent();
    touch(Phase::Moved, {101, 100});
    touch(Phase::Ended, {100, 100});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, AScrollViewClipsCancelsItsButtonsGlidesAndBouncesBack) {
    auto& view = root->add<ScrollView>({.at = {0, 200}}, ScrollView::Options{.view = {200, 300}});
    view.set_content_size({50, 1000});
    // The content is widened to the view's 200. It starts with its top showing, at y = 300 - 1000
    // = -700, which puts the buttons at 200 - 700 + 800 = 300 and, below the view's edge at 200,
    // at 100.
    EXPECT_EQ(view.content().size, Size(200, 1000));
    add_button(view.content(), {100, 800});
    add_button(view.content(), {100, 600});
    tap({100, 100});  // the second button is there, but clipped
    EXPECT_EQ(clicks, 0);
    tap({100, 300});
    EXPECT_EQ(clicks, 1);

    touch(Phase::Began, {100, 300});
    for (int y = 320; y <= 400; y += 20) touch(Phase::Moved, {100, y});
    touch(Phase::Ended, {100, 400});
    EXPECT_EQ(clicks, 1);
    frames(120);
    // The drag accounts for 100 of this; the rest must come from gliding on after the release.
    EXPECT_GT(view.content().position.y, -700 + 150);

    view.scroll_to_bottom(0.5);
    frames(30);
    touch(Phase::Began, {100, 250});
    touch(Phase::Moved, {100, 450});
    // Dragged past the bottom, which is at 0, the content follows the finger and returns only
    // after the release.
    EXPECT_GT(view.content().position.y, 0);
    touch(Phase::Ended, {100, 450});
    frames(120);
    EXPECT_EQ(view.content().position.y, 0);
}

}  // namespace
}  // namespace engine
