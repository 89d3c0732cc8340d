/*
 * Checks nodes on their own and as drawn: their geometry, order, opacity, progress and hold on
 * pictures. Geometry is asked of the nodes directly, while drawing is read from the vertices of
 * engine.build_frame(), four to a sprite, so no renderer is needed. The pictures are the fixture's
 * "wide.png", 100 x 50, and "dot.png", 10 x 10.
 */
#include "engine/assets/assets.h"
#include "engine/engine_fixture.h"
#include "engine/scene/progress_bar.h"

namespace engine {
namespace {

using Nodes = EngineTest;
using testing::ElementsAre;

TEST_F(Nodes, TheBoxFollowsAnchorScaleRotationAndTilt) {
    struct Case {
        Props props;
        float tilt;
        Rect box;
    };
    const Vec2 at{200, 300};
    // In turn: being unseen does not change the box; a scale of -2 reaches left from 200 to 0, yet
    // the width stays positive; 90 degrees turn clockwise, so the 100 of width hang down from 300
    // to 200; a tilt of 60 halves the height, as cos 60 = 0.5.
    for (const Case& each : {Case{{.at = at, .opacity = 0, .visible = false}, 0, {150, 275, 100, 50}},
                             Case{{.at = at, .scale = {-2, 1}, .anchor = {0, 0}}, 0, {0, 300, 200, 50}},
                             Case{{.at = at, .anchor = {0, 0}, .rotation = 90}, 0, {200, 200, 50, 100}},
                             Case{{.at = at, .anchor = {0, 0}}, 60, {200, 300, 100, 25}}}) {
        Sprite& sprite = root->add_sprite("wide.png", each.props);
        sprite.tilt = each.tilt;
        const Rect box = sprite.box();
        EXPECT_THAT(box, IsAt(each.box.x, each.box.y));
        EXPECT_THAT(Vec2(box.right(), box.top()), IsAt(each.box.right(), each.box.top()));
    }
}

TEST_F(Nodes, EdgesHitButNothingWithoutAreaDoes) {
    const Touch origin{0, {0, 0}};
    // Centred on (50, 25), the picture has its bottom left corner exactly at the origin.
    EXPECT_TRUE(root->add_sprite("wide.png", {.at = {50, 25}}).under(origin));
    EXPECT_FALSE(root->add_sprite("").under(origin));
    Sprite& shrunk = root->add_sprite("wide.png", {.scale = 0});
    EXPECT_FALSE(shrunk.under(origin));
    // The child has a size of its own, but its parent's scale of 0 leaves it no area.
    EXPECT_FALSE(shrunk.add_sprite("wide.png").under(origin));
    EXPECT_FALSE(shrunk.meets(*root->children().front()));
}

TEST_F(Nodes, ALayerScalesAboutItsCentreAndPointsConvertBetweenNodes) {
    auto& layer = root->add<Layer>({.scale = 0.5});
    Sprite& plate = layer.add_sprite("wide.png", {.at = {420, 568}, .rotation = 90});
    const Sprite& thumb = plate.add_sprite("dot.png", {.at = {100, 25}});
    // The thumb lies 50 right of the plate's centre, which the turn makes 50 below: (420, 518).
    // Halved about the layer's centre, (320, 568), that becomes 320 + 100 / 2 = 370 and 568 - 50 /
    // 2 = 543.
    EXPECT_THAT(thumb.position_in(layer), IsAt(420, 518));
    EXPECT_THAT(thumb.position_in(*root), IsAt(370, 543));
}

// A node made once another has gone often takes its address, but never its serial.
TEST_F(Nodes, AreEachKnownByASerialThatNoLaterNodeTakesOver) {
    auto gone = std::make_unique<Sprite>("dot.png");
    const std::uint64_t serial = gone->serial();
    gone.reset();
    const auto made = std::make_unique<Sprite>("dot.png");
    EXPECT_GT(made->serial(), serial);
    // Nodes made by a parent draw on the same rising count as those made alone.
    EXPECT_GT(root->add_sprite("dot.png").serial(), made->serial());
}

TEST_F(Nodes, ChildrenDrawByZThenInOrderAndTheUnseenAreSkipped) {
    const auto add = [](Node& parent, std::uint8_t mark, const Props& props) -> Sprite& {
        Sprite& sprite = parent.add_sprite("dot.png", props);
        sprite.colour.r = mark;
        return sprite;
    };
    Sprite& parent = add(*root, 2, {.at = {100, 100}});
    Sprite& raised = add(parent, 5, {});
    add(parent, 4, {.z = 1});
    add(parent, 3, {});
    add(parent, 1, {.z = -1});
    add(parent, 9, {.opacity = 0});
    add(parent, 9, {.at = {1e8, 1e8}});
    add(add(parent, 9, {.visible = false}), 9, {});
    // Though added first, it now comes last among the children at z = 1, after mark 4. The child
    // at z = -1 is drawn before the parent itself.
    raised.set_z(1);

    const DrawList& list = engine.build_frame();
    std::vector<int> order;
    // The red channel carries the mark, and one vertex in four is enough to identify a sprite.
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) order.push_back(list.vertices()[i].rgba[0]);
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list.batches().size(), 1);
}

TEST_F(Nodes, OpacityReachesChildrenOnlyWhereItCascades) {
    auto& parent = root->add<Layer>({.opacity = 51});
    parent.add_sprite("dot.png", {.at = {50, 50}});
    EXPECT_EQ(engine.build_frame().vertices().at(0).rgba[3], 255);
    parent.cascades_opacity = true;
    EXPECT_EQ(engine.build_frame().vertices().at(0).rgba[3], 51);
}

TEST_F(Nodes, ABarFillsFromItsSideIsClampedAndCanBeReadInMidFill) {
    auto& bar = root->add<ProgressBar>({.anchor = {0, 0}}, "wide.png", FillFrom::Right);
    bar.run(progress_to(1, 150));
    frames(10);
    // Ten frames are a sixth of the second, and 150 / 6 = 25: the pace is set by 150, and only the
    // result is held to 100. Filled from the right, the bar then covers x from 75 to 100.
    EXPECT_FLOAT_EQ(bar.percent(), 25);
    const DrawList::Vertex top_left = engine.build_frame().vertices().at(0);
    EXPECT_THAT(top_left.position, IsAt(75, 1136 - 50));
    EXPECT_THAT(top_left.uv, IsAt(0.75, 0));
    frames(50);
    EXPECT_EQ(bar.percent(), 100);
}

TEST_F(Nodes, PurgingFreesOnlyThePicturesThatNothingShows) {
    root->add_sprite("dot.png");
    // Weak, so that the test itself does not keep either picture alive.
    const std::weak_ptr<Image> shown = assets().image("dot.png");
    const std::weak_ptr<Image> unused = assets().image("wide.png");
    assets().purge_images();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(assets().image("dot.png"), shown.lock());
}

}  // namespace
}  // namespace engine
