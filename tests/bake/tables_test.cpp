/*
 * Covers the text tables that make files without drawing: particles, which start from a preset and
 * change some values, and fonts, which are copied from where they are installed. Each test writes
 * a table into the art folder, bakes and reads the asset or the mistake.
 */
#include <pugixml.hpp>

#include "bake_fixture.h"

namespace bake {
namespace {

class Tables : public BakeFixture {
protected:
    Tables() {
        // The preset's texture has to be something that the bake makes, or it would be a mistake
        // itself, like gone.png below.
        write_sheet("common/dot.svg", "<symbol data-file='dot.png' width='9' height='9'><circle r='4'/></symbol>");
        write("common/presets.txt", "dots | texture=dot.png rate=5 life=2");
    }
};

TEST_F(Tables, AParticleFileIsItsPresetWithChanges) {
    write("a/particles.txt", "Deep/Soap 1.plist | dots | rate=20 colour=pink,#11223344 additive=true");
    bake();
    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(text("Deep/Soap 1.plist").c_str()));
    std::vector<std::string> entries;
    // In a plist's dict a key is followed by its value as the next sibling, not as a child, so the
    // two are paired here.
    for (const pugi::xml_node key : list.child("plist").child("dict").children("key")) {
        const pugi::xml_node value = key.next_sibling();
        entries.push_back(fmt::format("{} {} {}", key.child_value(), value.name(), value.child_value()));
    }
    // The preset's rate of 5 gives way to 20, and life stays. Pink is looked up in the palette,
    // while a colour in hex is kept. The entry for additive ends in a blank because the tag true
    // has no text.
    EXPECT_THAT(entries, testing::UnorderedElementsAre("texture string dot.png", "rate real 20", "life real 2",
                                                       "colour string #ffa3bf,#11223344", "additive true "));
}

TEST_F(Tables, AParticleMistakeIsReportedWithItsLineAndReason) {
    for (const auto& [line, mistake] : std::initializer_list<std::pair<const char*, const char*>>{
             {"a.plist | spots", "particles.txt:1: unknown preset \"spots\""},
             {"a.plist | dots | rat=3", "particles.txt:1: unknown particle key \"rat\""},
             {"a.plist | dots | rate=many", "particles.txt:1: \"many\" is not a number"},
             {"a.plist | dots | texture=gone.png", "particles.txt:1: nothing makes gone.png"},
         }) {
        // Overwrites the same table, so each bake sees one line and reports one mistake.
        write("a/particles.txt", line);
        expect_mistake(mistake);
    }
}

TEST_F(Tables, AFontIsCopiedAndAMissingOneReported) {
    const fs::path installed = root / "installed.otf";
    write_file(installed, "glyphs");
    write("common/fonts.txt", "Big Bold.ttf | " + installed.string());
    bake();
    EXPECT_EQ(text("Big Bold.ttf"), "glyphs");
    // The font has been copied before and its table is unchanged, yet the bake must notice that
    // the source is gone and not rest on the earlier copy.
    fs::remove(installed);
    expect_mistake("fonts.txt:1: cannot read " + installed.string());
}

}  // namespace
}  // namespace bake
