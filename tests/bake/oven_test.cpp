/*
 * Bakes a small art folder again and again, with one thing changed in between, and reads from the
 * report what was baked anew, taken from the cache or removed. The tests share three assets from
 * two folders, and a bake's result depends on the ones before it, so the steps inside a test
 * cannot be reordered. The last test covers output paths and folder names that must be refused.
 */
#include "bake_fixture.h"

namespace bake {
namespace {

class Oven : public BakeFixture {
protected:
    Oven() {
        // This sheet makes no file of its own. It is there to be used by dot.png from another
        // sheet, so a change here must reach that asset.
        write_sheet("a/shapes.svg", "<circle id='dot' r='5' fill='red'/>");
        write_sheet("a/sheet.svg", symbol("dot.png", "<use href='shapes.svg#dot'/>") + symbol("ring.png"));
        write_sheet("b/sheet.svg", symbol("other.png"));
    }

    static std::string symbol(const std::string& file, const std::string& content = "<circle r='4'/>") {
        return fmt::format("<symbol data-file='{}' width='9' height='9'>{}</symbol>\n", file, content);
    }
};

TEST_F(Oven, RedoesOnlyWhatChanged) {
    EXPECT_EQ(bake().baked, 3);
    write_sheet("a/shapes.svg", "<!-- a remark --> <circle id='dot' r='5' fill='red'/>");
    // The file's bytes differ but the shape does not, so a remark alone costs no baking.
    EXPECT_EQ(bake().baked, 0);
    write_sheet("a/shapes.svg", "<circle id='dot' r='5' fill='blue'/>");
    // Just dot.png uses the circle; ring.png, though in the same folder, is left alone.
    EXPECT_EQ(bake().baked, 1);
    fs::remove(order.assets / "ring.png");
    write_file(order.assets / "other.png", "damaged");
    // One asset is gone and the other no longer holds what was baked, so the files themselves are
    // checked as well as their sources.
    EXPECT_EQ(bake().baked, 2);
    // The record kept beside the asset folder is now unreadable. That is no mistake: all three
    // assets are baked again.
    write_file(root / "assets.stamps", "{\"damaged");
    EXPECT_EQ(bake().baked, 3);
}

TEST_F(Oven, OnlyAWholeSoundBakeRemovesFilesAndOnlyItsOwn) {
    bake();
    write_file(order.assets / "foreign.png", "");
    write("b/sheet.svg", "<svg");
    EXPECT_EQ(run(order).mistakes.size(), 1);
    // With the bake limited to folder a, neither the broken sheet nor the nonsense in b is
    // reported, and other.png stays although nothing in this bake makes it.
    order.folders = {"a"};
    write("b/variants.txt", "nonsense");
    EXPECT_EQ(bake().assets.size(), 2) << "another folder's mistakes do not matter";
    EXPECT_TRUE(exists("other.png"));

    order.folders = {};
    fs::remove_all(order.art / "b");
    // Now the bake covers all folders and has no mistakes, so other.png, whose source is gone, is
    // removed. The foreign file was not made by a bake and stays.
    EXPECT_EQ(bake().removed, 1);
    EXPECT_FALSE(exists("other.png"));
    EXPECT_TRUE(exists("foreign.png"));
}

TEST_F(Oven, AnotherAssetFolderIsFilledFromTheCacheUnlessItIsDamaged) {
    order.cache = root / "cache";
    bake();
    const std::string baked = text("dot.png");
    order.assets = root / "second";
    EXPECT_EQ(bake().from_cache, 3);
    EXPECT_EQ(text("dot.png"), baked);

    // Cuts one cached file down to 20 bytes. The third folder must then bake that one asset
    // instead of copying the stump.
    fs::resize_file(entries(entries(order.cache)[0])[0], 20);
    order.assets = root / "third";
    EXPECT_EQ(bake().baked, 1);
}

TEST_F(Oven, RefusesAFileThatIsTakenOrLiesOutside) {
    // "./ring.png" and "ring.png" are two spellings of one file, so comparing the names as written
    // would miss the clash.
    write_sheet("b/sheet.svg", symbol("./ring.png"));
    expect_mistake("b/sheet.svg:2: ring.png is also made by " + (order.art / "a/sheet.svg:3").string());
    // One path climbs out, since x/.. cancels itself and the next .. leaves the asset folder; the
    // other is absolute. Both lead to out.png in the scratch folder, which must not appear.
    for (const std::string& file : {std::string("x/../../out.png"), (root / "out.png").string()}) {
        write_sheet("b/sheet.svg", symbol(file));
        expect_mistake("is not a file inside the asset folder");
        EXPECT_FALSE(fs::exists(root / "out.png"));
    }
    order.folders = {"c"};
    expect_mistake("there is no folder \"c\"");
}

}  // namespace
}  // namespace bake
