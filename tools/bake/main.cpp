// The bake's command line.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/bake.h"
#include "bake/pictures/encode.h"
#include "bake/previews/contact.h"
#include "bake/previews/poses.h"
#include "bake/support/files.h"
#include "bake/support/mistake.h"

namespace {

using NameAndFile = std::pair<std::string, std::string>;

// Where the parser puts its results. An empty first half of `contact` or `poses` means that the
// option was not given.
struct Arguments {
    bake::Order order;
    NameAndFile contact;
    std::string only;
    NameAndFile poses;
    bake::PoseChoice pose_choice;
};

// The options hold references to the fields of `arguments`, which must therefore outlive the
// parsing.
void describe(CLI::App& app, Arguments& arguments) {
    bake::Order& order = arguments.order;
    order.threads = std::thread::hardware_concurrency();
    app.add_option("art", order.art, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", order.assets, "The folder to fill")->required();
    app.add_option("folders", order.folders, "Bake only these folders of the art");
    // The variable counts only when the option is not on the command line. The range applies to a
    // given value, not to the default set above.
    app.add_option("-j,--jobs", order.threads, "Threads to use")->envname("BAKE_JOBS")->check(CLI::Range(1, 1024));
    app.add_option("--cache", order.cache, "A folder in which bakes share their results")->envname("BAKE_CACHE");

    CLI::Option* const contact = app.add_option("--contact", arguments.contact, "Draw a folder's pictures side by side")
                                     ->type_name("FOLDER OUT.png");
    app.add_option("--only", arguments.only, "Only pictures with this in their name")->needs(contact);

    // --contact narrows the bake to a folder and --poses to a skeleton. Together they would plan
    // no pictures, so there would be nothing to lay side by side.
    CLI::Option* const poses = app.add_option("--poses", arguments.poses, "Draw frames of a skeleton side by side")
                                   ->type_name("NAME OUT.png")
                                   ->excludes(contact);
    bake::PoseChoice& choice = arguments.pose_choice;
    app.add_option("--animation", choice.animation, "Only this animation, or \"rest\"")->needs(poses);
    // The delimiter makes one argument into several values: A,B,Hat_* gives three.
    app.add_option("--hide", choice.hide, "Slots to hide: A,B,Hat_*")->delimiter(',')->needs(poses);
    app.add_option("--show", choice.show, "Slots to show: A,B,Eyes=shut")->delimiter(',')->needs(poses);
}

// Bakes first and draws a sheet afterwards from the finished assets. A single mistake ends the run
// with status 1 before any sheet is drawn.
int run(Arguments& arguments) {
    const auto& [contact_folder, contact_file] = arguments.contact;
    // Replaces any folders named on the command line, so that the report lists this folder's
    // assets alone.
    if (!contact_folder.empty()) arguments.order.folders = {contact_folder};
    const auto& [skeleton, poses_file] = arguments.poses;
    // Stays empty without --poses, which means no limit.
    arguments.order.skeleton = skeleton;

    const bake::Report report = bake::run(arguments.order);
    // The mistakes are a set, so they come out sorted and without repeats.
    for (const std::string& mistake : report.mistakes) fmt::print(stderr, "{}\n", mistake);
    if (!report.mistakes.empty()) return 1;
    fmt::print("{} assets: {} baked, {} from the cache, {} removed\n", report.assets.size(), report.baked,
               report.from_cache, report.removed);

    if (!contact_folder.empty()) {
        const bake::Image sheet = bake::contact_sheet(arguments.order.assets, report.assets, arguments.only);
        bake::write_file(contact_file, bake::encode_png(sheet));
    }
    if (!skeleton.empty()) {
        // A name that matches no rig is no mistake to the bake; it shows only as an empty list.
        // The failure ends in the handler of main.
        if (report.assets.empty()) bake::fail("there is no skeleton \"{}\"", skeleton);
        const bake::Image sheet = bake::pose_sheet(arguments.order.assets / report.assets[0], arguments.pose_choice);
        bake::write_file(poses_file, bake::encode_png(sheet));
    }
    return 0;
}

}  // namespace

// Fontconfig never frees its settings, which would fail a sanitized bake of any picture with text.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT
    // LeakSanitizer calls this by its name and ignores leaks with that library in their stack. In
    // a build without the sanitizer nothing calls it.
    return "leak:libfontconfig";
}

// The handler belongs to the whole function, so it also covers setting up the options and writing
// the sheets.
int main(int argc, char** argv) try {
    CLI::App app("Bakes the game's assets from their text sources. See docs/assets.md.");
    Arguments arguments;
    describe(app, arguments);
    // The macro returns from main by itself, with the parser's own status, after a wrong argument
    // or a request for help.
    CLI11_PARSE(app, argc, argv);
    return run(arguments);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "bake: %s\n", failure.what());
    return 1;
}
