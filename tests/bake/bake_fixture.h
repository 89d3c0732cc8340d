// A scratch art folder that a test fills, bakes and then looks into.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/bake.h"
#include "bake/pictures/image.h"
#include "bake/support/files.h"
#include "bake/support/mistake.h"

namespace bake {

// Each test has its own temporary folder with art and asset folders inside and a palette already
// written. The destructor deletes it whole, so no test sees what another has baked.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() { write("palette.txt", "ink #000000\nwhite #ffffff\nred #ff0000\nblue #0000ff\npink #ffa3bf\n"); }
    ~BakeFixture() override { fs::remove_all(root); }

    void write(const std::string& source, const std::string& text) const { write_file(order.art / source, text); }

    // The content starts on line 2.
    void write_sheet(const std::string& source, const std::string& content) const {
        write(source, "<svg data-shown='1'>\n" + content + "</svg>");
    }

    Report bake() const {
        Report report = run(order);
        // Stray mistakes fail the test here, so a test that expects some calls run(order) itself
        // or expect_mistake.
        EXPECT_THAT(report.mistakes, testing::IsEmpty());
        return report;
    }

    void expect_mistake(const std::string& ending) const {
        // Exactly one mistake must be reported. Comparing just the ending lets a test leave out
        // the path in front.
        EXPECT_THAT(run(order).mistakes, testing::ElementsAre(testing::EndsWith(ending)));
    }

    bool exists(const std::string& asset) const { return fs::exists(order.assets / asset); }
    std::string text(const std::string& asset) const { return read_file(order.assets / asset); }
    Image picture(const std::string& asset) const { return Image::load(order.assets / asset); }

    static uint32_t pixel(const Image& image, int x, int y) {
        // Pixels lie row by row: in a picture 100 wide, (5, 2) is index 205. Nothing checks the
        // range, so x and y must lie inside the picture.
        return image.pixels()[static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)];
    }

    // Alpha is in the top byte, then red, green and blue.
    static constexpr uint32_t Red = 0xffff0000;
    static constexpr uint32_t Blue = 0xff0000ff;
    static constexpr uint32_t Clear = 0;

    // Must stay above order, whose folders are built from it: members are initialised in the order
    // of their declaration.
    fs::path root = make_root();
    Order order{.art = root / "art", .assets = root / "assets", .threads = 2};

private:
    static fs::path make_root() {
        std::string name = fs::temp_directory_path() / "bake_test_XXXXXX";
        // mkdtemp writes the name it has chosen over the six X's, so it needs the string's own
        // writable buffer.
        if (mkdtemp(name.data()) == nullptr) fail("cannot make {}", name);
        return name;
    }
};

}  // namespace bake
