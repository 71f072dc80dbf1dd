// The layers of the house, bottom first: run-time and files, gdi, the graphics library, image,
// the programs' own work (poster, retouch, the installer's core), widgets, windows, programs.
// Every library of src/CMakeLists.txt has its place, and every dependency it declares runs down;
// since a file may include only what its library reaches (include_layers_test.cpp), an include
// running up fails whether it is declared or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "layers/layer_order.h"

namespace {

namespace fs = std::filesystem;

// The stand-ins for the system's stores (registry, Program Manager) sit with the files: they
// need nothing else. The window messages use gdi's handle types; the scanner delivers its pictures
// through the graphics library. The installer's core is program work free of widgets, as poster
// and retouch are. Artwork is drawn with Qt's painting only, but serves the windows alone.
const std::vector<layers::Layer> kHouse = {
    {"run-time and files",
     {"mv_rtl", "mv_files", "mv_registry", "mv_progman"},
     {"Qt6::Core"},
     {{"mv_registry", "mv_files"}, {"mv_progman", "mv_rtl"}, {"mv_progman", "mv_files"}}},
    {"gdi", {"mv_gdi", "mv_messages"}, {"Qt6::Gui"}, {{"mv_messages", "mv_gdi"}}},
    {"graphics library",
     {"mv_zelbrix", "mv_scanner"},
     {"JPEG::JPEG", "GIF::GIF", "TIFF::TIFF", "PNG::PNG", "PkgConfig::SANE"},
     {{"mv_scanner", "mv_zelbrix"}}},
    {"image", {"mv_image"}},
    {"poster, retouch, installer core", {"mv_poster", "mv_retouch", "quillset_core"}},
    {"widgets",
     {"mv_artwork", "mv_vcl", "mv_printer", "mv_help"},
     {"Qt6::Widgets", "Qt6::PrintSupport"},
     {{"mv_help", "mv_vcl"}}},
    {"windows", {"murvel2_app", "quillset_windows"}},
    {"programs", {"murvel2", "Quillset"}},
};

layers::Libraries realTree()
{
    return layers::readLibraryFile(fs::path(MV_SOURCE_DIR) / "src" / "CMakeLists.txt");
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(LayerOrder, SourceTreeFollowsTheOrderOfTheLayers)
{
    const layers::Libraries libs = realTree();
    ASSERT_TRUE(libs.directDeps.count("mv_image"));
    EXPECT_EQ(joined(layers::orderViolations(libs, kHouse)), "");
}

// What would pull a higher layer into a lower one, added to the real tree one at a time.
TEST(LayerOrder, WrongWayDependencyOfTheSourceTreeIsReported)
{
    struct Case {
        const char* library;
        const char* dependency;
        const char* report;
    } cases[] = {
        {"mv_image", "mv_vcl", "mv_image (image) depends on mv_vcl (widgets), a higher layer"},
        {"mv_scanner", "Qt6::Widgets", "mv_scanner (graphics library) links Qt6::Widgets (widgets), a higher layer"},
        {"mv_zelbrix", "mv_image", "mv_zelbrix (graphics library) depends on mv_image (image), a higher layer"},
        {"mv_files", "Qt6::Gui", "mv_files (run-time and files) links Qt6::Gui (gdi), a higher layer"},
        {"mv_gdi", "mv_messages", "mv_gdi (gdi) depends on mv_messages of its own layer"},
        {"mv_poster", "mv_retouch",
         "mv_poster (poster, retouch, installer core) depends on mv_retouch of its own layer"},
        {"mv_vcl", "mv_help", "mv_vcl (widgets) depends on mv_help of its own layer"},
        {"quillset_core", "mv_vcl",
         "quillset_core (poster, retouch, installer core) depends on mv_vcl (widgets), a higher layer"},
    };
    for (const Case& c : cases) {
        layers::Libraries libs = realTree();
        ASSERT_TRUE(libs.directDeps.count(c.library)) << c.library;
        (libs.directDeps.count(c.dependency) ? libs.directDeps : libs.outsideDeps)[c.library].insert(c.dependency);
        EXPECT_EQ(layers::orderViolations(libs, kHouse), std::vector<std::string>{c.report});
    }
}

TEST(LayerOrder, DependencyAgainstTheOrderAndLibraryWithoutAPlaceAreReported)
{
    const std::string list = "mv_library(base  DIRS src/base DEPS Qt6::Core)\n"
                             "mv_library(tool  DIRS src/tool DEPS base)\n"
                             "mv_library(side  DIRS src/side DEPS base tool)\n"
                             "mv_library(low   DIRS src/low  DEPS base top)\n"
                             "mv_library(top   DIRS src/top  DEPS side Qt6::Widgets Qt6::Sql)\n"
                             "mv_library(stray DIRS src/stray DEPS base)\n";
    const std::vector<layers::Layer> order = {
        {"bottom", {"base"}, {"Qt6::Core"}},
        {"middle", {"tool", "side", "low"}, {}, {{"side", "tool"}}},
        {"top", {"top", "gone"}, {"Qt6::Widgets"}},
    };
    const layers::Libraries libs = layers::readLibraries(list);
    EXPECT_EQ(libs.outsideDeps.at("top"), (std::set<std::string>{"Qt6::Widgets", "Qt6::Sql"}));
    auto found = layers::orderViolations(libs, order);
    std::sort(found.begin(), found.end());
    const std::vector<std::string> expected = {
        "gone: placed in top but not built",
        "low (middle) depends on top (top), a higher layer",
        "stray: no layer places this library",
        "top links Qt6::Sql, which no layer places",
    };
    EXPECT_EQ(found, expected);

    // The pair a layer allows runs one way only.
    layers::Libraries reversed = libs;
    reversed.directDeps["tool"].insert("side");
    const auto more = layers::orderViolations(reversed, order);
    EXPECT_EQ(std::count(more.begin(), more.end(), "tool (middle) depends on side of its own layer"), 1);
}

} // namespace
