// The libraries of src/ point one way: a file includes only headers of its own library and of
// the libraries it depends on, as src/CMakeLists.txt declares them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

#include "layers/library_layers.h"

namespace {

namespace fs = std::filesystem;

// Parent folders are made first, so nested files such as high/room/d.h can be written; the
// temporary stream is flushed and closed at the end of the statement.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(IncludeLayers, SourceTreeIncludesOnlyWhatItsLibraryDependsOn)
{
    // MV_SOURCE_DIR points at the source tree, so the test reads the real list and files.
    const fs::path src = fs::path(MV_SOURCE_DIR) / "src";
    const layers::Libraries libs = layers::readLibraryFile(src / "CMakeLists.txt");
    // Two sample facts show the real list was read at all before an empty report is trusted.
    ASSERT_EQ(libs.folderLibrary.at("platform/gdi"), "mv_gdi");
    ASSERT_TRUE(layers::reachable(libs, "murvel2").count("mv_gdi"));

    std::string report;
    // The violations are joined into one string, so a failure prints all of them at once.
    for (const std::string& v : layers::layerViolations(src, libs))
        report += v + "\n";
    EXPECT_EQ(report, "");
}

TEST(IncludeLayers, LowerLibraryIncludingHigherOneAndUnclaimedFolderAreReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path src = dir.path().toStdString();
    const std::string list = "# low first\n"
                             "mv_library(low  DIRS src/low DEPS Qt6::Core)\n"
                             "mv_library(high DIRS src/high src/high/room\n"
                             "                DEPS low)\n"
                             "add_executable(prog ${CMAKE_SOURCE_DIR}/src/high/main/prog.cpp)\n"
                             "target_link_libraries(prog PRIVATE high)\n";
    writeText(src / "low/a.h", "#include \"low/b.h\"\n");
    writeText(src / "low/b.h", "\n");
    writeText(src / "low/c.cpp", "#include <vector>\n\n#include \"high/room/d.h\"\n");
    writeText(src / "high/room/d.h", "#include \"low/a.h\"\n");
    // generated.h is not under src and is skipped; high/main is claimed through add_executable,
    // while stray holds a header but no library.
    writeText(src / "high/main/prog.cpp", "#include \"high/room/d.h\"\n#include \"generated.h\"\n");
    writeText(src / "stray/e.h", "\n");

    const layers::Libraries libs = layers::readLibraries(list);
    EXPECT_EQ(layers::reachable(libs, "prog"), (std::set<std::string>{"prog", "high", "low"}));
    auto found = layers::layerViolations(src, libs);
    // Directory order is unspecified, hence the sort.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"low/c.cpp:3: low includes high/room/d.h of high",
                                               "stray: no library holds this folder"}));
}

} // namespace
