/*
 * Bakes single pictures and checks their pixels, file formats and mistakes. Most tests go through
 * draw, which wraps a piece of SVG in a 100 by 100 symbol, bakes it and loads the result, so
 * coordinates in the SVG are pixels unless an attribute rescales them. Shapes meant for exact
 * comparison carry the class bare and a flat colour, which leaves them without outline and
 * shading.
 */
#include <png.h>

#include "bake_fixture.h"

namespace bake {
namespace {

class Pictures : public BakeFixture {
protected:
    // The shapes go after the symbol in the same sheet, where content can refer to them without
    // their being drawn by themselves. The attributes land on the symbol's own tag. Because bake()
    // is used, a mistake in the SVG fails the test.
    Image draw(const std::string& content, const std::string& shapes = "", const std::string& attributes = "") {
        write_sheet("a/sheet.svg", fmt::format("<symbol data-file='p.png' width='100' height='100' {}>{}</symbol>{}",
                                               attributes, content, shapes));
        bake();
        return picture("p.png");
    }

    // Of a line that crosses the middle column, in pixels.
    static double thickness(const Image& image) {
        // Adds up coverage, so a pixel that is half opaque counts as 0.5: three full rows and one
        // at 0.4 make 3.4.
        double sum = 0;
        for (int y = 0; y < image.height(); ++y) sum += (pixel(image, 50, y) >> 24) / 255.0;
        return sum;
    }
};

TEST_F(Pictures, TheOutlineHasOneWeightHoweverAShapeIsScaled) {
    // The path is a bare line, so its fill has no area and what shows is the outline. It runs from
    // -900 to 900 so that it still crosses column 50 under each transform below.
    const std::string shapes = R"(<path id="rule" d="M-900 10H900" fill="red"/>
        <symbol id="small" width="25" height="25"><use href="#rule"/></symbol>)";
    struct Case {
        const char* content;
        const char* attributes;
        double pixels;
    };
    for (const auto& [content, attributes, pixels] : {
             // The usual outline is 3.4 pixels under any scaling. A data-shown of 0.5 doubles it
             // to 6.8, since 6.8 * 0.5 is 3.4 again at the size shown. The class fine halves it;
             // soft leaves a fifth, though this sum cannot tell a thinner line from a paler one. A
             // stroke-width that is written out does scale: 4 * 2 = 8.
             Case{"<use href='#rule'/>", "", 3.4},
             Case{"<use href='#rule'/>", "data-shown='0.5'", 6.8},
             Case{"<use href='#rule'/>", "viewBox='0 0 20 20'", 3.4},
             Case{"<g transform='scale(-4 4)'><use href='#rule' transform='matrix(.5 0 0 .5 0 0)'/></g>", "", 3.4},
             Case{"<use href='#small' width='100' height='100'/>", "", 3.4},
             Case{"<use href='#rule' class='fine' transform='scale(3)'/>", "", 1.7},
             Case{"<use href='#rule' class='soft'/>", "", 0.68},
             Case{"<use href='#rule' stroke='pink' stroke-width='4' transform='scale(2)'/>", "", 8},
         }) {
        EXPECT_NEAR(thickness(draw(content, shapes, attributes)), pixels, 0.1) << content << attributes;
    }
}

TEST_F(Pictures, ValuesReachThroughSheetsAndTheNearestWins) {
    // Each variant is a bundle: setting cat=1 also sets fur, which the patch reads although it
    // never mentions cat.
    write("b/variants.txt", "cat=1: fur=red-flat\ncat=2: fur=blue-flat  # a comment\n");
    // The group's data-with serves as a default, for uses that set no cat themselves. The value
    // then passes through a second use to reach {fur}.
    write_sheet("b/cat.svg", R"(<rect id="patch" width="10" height="10" fill="{fur}" class="bare"/>
        <g id="cat" data-with="cat=1"><use href="#patch"/></g>)");
    // The first cat keeps the default and is red. The second element is repeated for n = 1 and 2,
    // at x = 10 and 20, and cat=2 makes both blue. The last sets fur directly, which beats the fur
    // that cat=2 would bring, so it is red.
    const Image image = draw(R"(<use href="../b/cat.svg#cat"/>
        <use href="../b/cat.svg#cat" x="{n}0" data-each="n=1..2" data-with="cat=2"/>
        <use href="../b/cat.svg#cat" x="30" data-with="fur=red-flat cat=2"/>)");
    EXPECT_THAT((std::array{pixel(image, 5, 5), pixel(image, 15, 5), pixel(image, 25, 5), pixel(image, 35, 5)}),
                testing::ElementsAre(Red, Blue, Blue, Red));
}

TEST_F(Pictures, DefinitionsOfTheSameIdInTwoSheetsStayApart) {
    // This clip covers x from 60 to 80 and y from 0 to 20: the 10 by 10 dot is doubled first and
    // then moved by 60. The other sheet's clip, under the same id, is the square from 0 to 20.
    write_sheet("b/other.svg", R"svg(<clipPath id="clip"><use href="#dot" x="60"/></clipPath>
        <g id="dot" transform="scale(2)"><rect width="10" height="10"/></g>
        <rect id="wash" width="100" height="100" fill="#00f" class="bare" clip-path="url(#clip)"/>)svg");
    const Image image = draw(R"svg(<rect width="100" height="100" fill="#f00" class="bare" clip-path="url(#clip)"/>
                                   <use href="../b/other.svg#wash"/>)svg",
                             "<rect id='clip' width='20' height='20'/>");
    // Each sheet must have used its own clip: red in the first square, blue in the second, nothing
    // between or below. The point at x = 75 also needs the dot's scale, without which the clip
    // would end at 70.
    EXPECT_THAT((std::array{pixel(image, 15, 15), pixel(image, 40, 15), pixel(image, 75, 15), pixel(image, 75, 25)}),
                testing::ElementsAre(Red, Clear, Blue, Clear));
}

TEST_F(Pictures, APaletteFillIsLitFromAboveButAMaskIsPlain) {
    // The mask is filled with a palette colour too. Were it shaded like the rectangle, its lower
    // right corner would be darker than white and let less than the full alpha of 255 through.
    const Image image = draw("<rect width='100' height='100' fill='pink' class='bare' mask='url(#all)'/>",
                             "<mask id='all'><rect width='100' height='100' fill='white'/></mask>");
    // Pink's green is 0xa3, with room to go both up and down, whereas its red is already at 255
    // and could not get lighter.
    const auto green = [&](int x, int y) { return pixel(image, x, y) >> 8 & 0xff; };
    EXPECT_GT(green(5, 5), 0xa3 + 10);
    EXPECT_LT(green(95, 95), 0xa3 - 10);
    EXPECT_EQ(pixel(image, 95, 95) >> 24, 255);
}

TEST_F(Pictures, EachVariantIsAFileOfItsOwnKind) {
    // Written without write_sheet because the svg tag needs its own data-folder. That folder is
    // put before each file name, unless a symbol names another: "./" takes Probe.png back to the
    // top. The values of data-each are separated by bars, so a name may contain a space.
    write("a/sheet.svg", R"(<svg data-folder="Deep/">
        <symbol data-file="{name}" data-each="name=Wall 1.png | name=Wall.jpg" width="30" height="20">
            <rect width="30" height="20" fill="#f00" class="bare"/></symbol>
        <symbol data-file="Probe.png" data-folder="./" width="8" height="8" data-hit-area="true"/></svg>)");
    EXPECT_THAT(bake().assets, testing::ElementsAre("Deep/Wall 1.png", "Deep/Wall.jpg", "Probe.png"));
    // In a PNG the signature takes 8 bytes, the first chunk's length and type 8, width and height
    // 8, and the bit depth 1, so the colour type is at 25. An opaque picture is stored without
    // alpha.
    constexpr size_t Colour_Type_Offset = 25;
    EXPECT_EQ(text("Deep/Wall 1.png")[Colour_Type_Offset], PNG_COLOR_TYPE_RGB);
    // A JPEG starts with these two bytes, so the name's ending has chosen the format and not just
    // the label.
    EXPECT_THAT(text("Deep/Wall.jpg"), testing::StartsWith("\xff\xd8"));
    EXPECT_EQ(picture("Deep/Wall.jpg").width(), 30);
}

TEST_F(Pictures, ColourRunsOnIntoTheTransparentPixelsBesideAnEdge) {
    // The square covers 10 to 19 both ways. When a picture is drawn scaled or between pixels,
    // filtering blends in the colour of transparent neighbours; if that were black, the edge would
    // get a dark rim.
    draw("<rect x='10' y='10' width='10' height='10' fill='#f00' class='bare'/>");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, (order.assets / "p.png").c_str()));
    // The file is read in the format it was stored in, so these cells of four bytes need it to be
    // 8-bit RGBA.
    std::array<std::array<std::array<uint8_t, 4>, 100>, 100> rows{};
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, rows.data(), 0, nullptr));
    // One pixel touches the square at its corner, the other lies right beside its last column.
    // Both are fully transparent and still red.
    EXPECT_THAT(rows[9][9], testing::ElementsAre(255, 0, 0, 0));
    EXPECT_THAT(rows[15][20], testing::ElementsAre(255, 0, 0, 0));
}

TEST_F(Pictures, AMistakeIsReportedWithItsLineAndReason) {
    for (const auto& [content, mistake] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\n<circle r='5' fill='puce'/>", "sheet.svg:3: unknown colour \"puce\""},
             {"\n\n<use href='#nobody'/>", "sheet.svg:4: unknown id #nobody in sheet.svg"},
             {"<circle r='{size}'/>", "sheet.svg:2: {size} is not set"},
             {"<circle r='5' class='bear'/>", "sheet.svg:2: unknown class \"bear\""},
             {"<circle r='5' transform='rotate(1 2)'/>", "sheet.svg:2: bad transform \"rotate(1 2)\""},
             {"<circle r='5' cx='900'/>", "sheet.svg:2: p.png is blank"},
             {"<g id='loop'><use href='#loop'/></g>", "sheet.svg:2: a shape uses itself"},
             {"<g id='a'/>\n<g id='a'/>", "sheet.svg:3: #a is also on line 2"},
             {"<image href='/etc/passwd'/>", "sheet.svg:2: <image> cannot be baked"},
             {"\n<g>", "sheet.svg:3: bad XML: Start-end tags mismatch"},
         }) {
        write_sheet("a/sheet.svg", fmt::format("<symbol data-file='p.png' width='9' height='9'>{}</symbol>", content));
        expect_mistake(mistake);
        // A picture with a mistake leaves no file behind, not even a partial one.
        EXPECT_FALSE(exists("p.png"));
    }
}

}  // namespace
}  // namespace bake
