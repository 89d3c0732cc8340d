/*
 * Bakes a short rig text with one sheet into a skeleton, an atlas and its page pictures, then
 * checks names, positions and packing. Rigs give places in the sheet's coordinates, absolute and
 * with y down, while the skeleton holds them relative to a bone and with y up, which is where most
 * expected numbers come from. One test goes on to pose the baked skeleton with Puppet, to see that
 * the packed pieces land where they were drawn.
 */
#include <nlohmann/json.hpp>

#include "bake/previews/puppet.h"
#include "bake/support/text.h"
#include "bake_fixture.h"

namespace bake {
namespace {

using nlohmann::json;

class Skeletons : public BakeFixture {
protected:
    Skeletons() {
        // An empty group for the case of a blank piece, and a box whose size and colour have
        // defaults, so that a slot can change them using "with". By default the box covers x from
        // 100 to 140 and y from -300 to -280.
        write_sheet("a/cat.svg", R"(<g id="nothing"/>
            <rect id="box" data-with="tint=#f00 w=40 h=20" x="100" y="-300" width="{w}" height="{h}" fill="{tint}"
                  class="bare"/>)");
    }

    // The lines start on line 4.
    void write_rig(const std::string& lines) const {
        // These three lines come before whatever a test adds. The body bone stands at (100, -200)
        // in the sheet.
        write("a/cat.rig", "skeleton Deep/Cat\nsheet cat.svg\nbone body root 100 -200\n" + lines);
    }

    std::vector<std::string> pages() const {
        // Keeps the atlas's page lines, which give width, height and file, and drops its other
        // lines.
        std::vector<std::string> found = split(text("Deep/Cat.atlas"), '\n');
        std::erase_if(found, [](const std::string& line) { return !line.starts_with("page"); });
        return found;
    }
};

TEST_F(Skeletons, AreWrittenWithYUpAndRelativeToTheirBones) {
    // The slot's name is quoted because of its space. The dash makes it show nothing at first, and
    // hidden gives it alpha 0.
    write("a/hats.rig", "slot \"Hat {n}\" head - on=#box each n=1..1 hidden");
    write_rig(R"(bone head body 110 -280
        slot Eyes head {e}=#box each e=open | e=shut   # one slot
        include hats.rig
        animation Nod 2
          head rotate 0:0 1:3 linear
          body move 1:2,-8
          Eyes show 0:shut 1.5:-
        animation Idle = Nod)");
    bake();
    const json skeleton = json::parse(text("Deep/Cat.json"));
    // 110 - 100 is 10 to the right of the body; -280 is 80 above -200, which is +80 once y points
    // up.
    EXPECT_EQ(skeleton["bones"][2], R"({"name": "head", "parent": "body", "x": 10, "y": 80})"_json);
    EXPECT_EQ(skeleton["slots"][0]["shows"], "open");
    EXPECT_EQ(skeleton["slots"][0]["attachments"].size(), 2);
    // The box's centre is (120, -290), so 10 right of and 10 above the head at (110, -280). Its 40
    // by 20 become 42 by 22 with a pixel of border on each side.
    EXPECT_EQ(skeleton["slots"][1], R"({"name": "Hat 1", "bone": "head", "alpha": 0, "shows": null, "attachments":
        [{"name": "on", "region": "Hat 1/on", "x": 10, "y": 10, "width": 42, "height": 22}]})"_json);
    // Idle is a full copy of Nod under its own name. The move's -8 turns into 8, and a dash among
    // the show keys becomes null.
    EXPECT_EQ(skeleton["animations"][1], R"({"name": "Idle", "duration": 2, "timelines": [
        {"bone": "head", "kind": "rotate", "linear": true, "keys": [[0, 0], [1, 3]]},
        {"bone": "body", "kind": "move", "keys": [[1, 2, 8]]},
        {"slot": "Eyes", "kind": "show", "keys": [[0, "shut"], [1.5, null]]}]})"_json);
    // Open, shut and the hat are the same picture, so a single 42 by 22 piece is packed; 2 more
    // pixels on each side make the page 46 by 26.
    EXPECT_THAT(pages(), testing::ElementsAre("page 46 26 Cat_body.png")) << "equal pieces are stored once";
}

TEST_F(Skeletons, EveryPieceSurvivesPackingAndPagesComeAndGo) {
    // Nine boxes of 110 by 115 up to 190 by 195, each in its own blue, so that a lost or cropped
    // one can be told from the rest. Slots after the "page" line go to a separate page: 1500 + 2 +
    // 4 gives its width of 1506.
    write_rig(
        "slot Box_{n} body #box with w=1{n}0 h=1{n}5 tint=#0000f{n} each n=1..9\n"
        "page wide\nslot Wide body #box with w=1500");
    bake();
    EXPECT_THAT(pages(), testing::ElementsAre(testing::EndsWith("Cat_body.png"), testing::EndsWith("Cat_body_2.png"),
                                              "page 1506 26 Cat_wide.png"));
    EXPECT_LE(std::max(picture("Deep/Cat_body.png").width(), picture("Deep/Cat_body.png").height()), 512);
    const Puppet puppet(order.assets / "Deep/Cat.json");
    // No timelines are passed, so this is the skeleton's resting pose, with the pieces in the
    // order of their slots.
    const Pose pose = puppet.pose(json::array(), 0);
    for (int n = 1; n <= 9; ++n) {
        const auto& [image, matrix] = pose.at(static_cast<size_t>(n - 1));
        // Counts the pixels of exactly this box's colour: 110 * 115 = 12650 for n = 1. One row cut
        // off or overlapped by a neighbour would change the number.
        EXPECT_EQ(std::ranges::count(image->pixels(), 0xff0000f0 + static_cast<uint32_t>(n)),
                  (100 + 10 * n) * (105 + 10 * n));
        // The box was drawn at (100, -300); its piece starts one pixel earlier because of the
        // border.
        EXPECT_EQ(std::pair(matrix.x0, matrix.y0), std::pair(99.0, -301.0));
    }

    // One slot is left, so the second body page and the wide page lose their purpose and are
    // removed. The remaining page is about 1600 * 0.25 * 1.7 = 680 wide, with some leeway for
    // borders.
    write_rig("shown 0.25\nslot Wide body #box with w=1600");
    EXPECT_EQ(bake().removed, 2);
    EXPECT_NEAR(picture("Deep/Cat_body.png").width(), 1600 * 0.25 * 1.7, 8);
}

TEST_F(Skeletons, AMistakeIsReportedWithItsLineAndReason) {
    for (const auto& [lines, mistake] : std::initializer_list<std::pair<const char*, const char*>>{
             {"bone head neck 0 0", "cat.rig:4: unknown bone \"neck\""},
             {"bone body root 0 0", "cat.rig:4: there already is a bone \"body\""},
             {"bone head body 0", "cat.rig:4: expected \"bone NAME PARENT X Y\""},
             {"slot A body #paw", "cat.rig:4: unknown id #paw in cat.svg"},
             {"\nslot A body #nothing", "cat.rig:5: the piece is blank"},
             {"slot A body #box with w=9000", "cat.rig:4: the piece reaches more than 3072 from the origin"},
             {"slot A body #box\nanimation B 1\nA show 0:shut", "cat.rig:6: unknown attachment \"shut\""},
             {"animation B 1\nbody rotate 1:0 0.5:0", "cat.rig:5: 0.5:0 is out of order"},
             {"animation B 1\nbody move 2:0,0", "cat.rig:5: 2:0,0 is after the animation's end"},
             {"include loop.rig", "loop.rig:1: a file includes itself"},
         }) {
        // Includes itself, for the last case; in the others nothing refers to it.
        write("a/loop.rig", "include loop.rig");
        write_rig(lines);
        expect_mistake(mistake);
    }
}

}  // namespace
}  // namespace bake
