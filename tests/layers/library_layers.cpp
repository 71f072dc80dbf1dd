/*
 * Reads library declarations from CMake list text and checks the includes of a source tree against
 * them. readLibraries drops comments, takes mv_library calls for names, folders and dependencies,
 * add_executable for each program's folder and target_link_libraries for its links, then moves
 * every dependency that is not a built target to outsideDeps. reachable gives a library's
 * dependencies through all levels, itself included, and layerViolations walks each folder holding
 * code, finds its library and reports quoted includes of headers whose folder belongs to a library
 * it cannot reach.
 */
#include "layers/library_layers.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The words of each call named `command`, from the opening bracket to the closing one.
std::vector<std::vector<std::string>> calls(const std::string& text, const std::string& command)
{
    std::vector<std::vector<std::string>> out;
    // The arguments run to the first closing bracket and the stream splits them at any white
    // space, so "mv_library(high DIRS src/high\n DEPS low)" gives high, DIRS, src/high, DEPS, low.
    const std::regex call(command + R"(\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::istringstream words((*it)[1].str());
        std::vector<std::string> args;
        for (std::string w; words >> w;)
            args.push_back(w);
        // Empty calls are dropped, so callers may read args[0].
        if (!args.empty())
            out.push_back(args);
    }
    return out;
}

std::string withoutComments(const std::string& text)
{
    return std::regex_replace(text, std::regex("#[^\n]*"), "");
}

std::string sourceFolder(const std::string& sourcePath)
{
    const std::string prefix = "${CMAKE_SOURCE_DIR}/src/";
    // "${CMAKE_SOURCE_DIR}/src/high/main/prog.cpp" becomes "high/main/prog.cpp" and then the
    // folder "high/main".
    std::string folder = sourcePath.rfind(prefix, 0) == 0 ? sourcePath.substr(prefix.size()) : sourcePath;
    return fs::path(folder).parent_path().string();
}

bool holdsCode(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        // Only files directly in the folder count, so a folder holding only subfolders is not
        // checked.
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            return true;
    }
    return false;
}

} // namespace

Libraries readLibraries(const std::string& cmakeList)
{
    const std::string text = withoutComments(cmakeList);
    Libraries libs;
    for (const auto& args : calls(text, "mv_library")) {
        const std::string& name = args[0];
        // operator[] makes an empty entry, so a library without DEPS still counts as built.
        libs.directDeps[name];
        std::string section;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "DIRS" || args[i] == "DEPS")
                section = args[i];
            else if (section == "DIRS")
                libs.folderLibrary[args[i].substr(args[i].rfind("src/", 0) == 0 ? 4 : 0)] = name;
            else if (section == "DEPS")
                libs.directDeps[name].insert(args[i]);
        }
    }
    for (const auto& args : calls(text, "add_executable"))
        if (args.size() > 1) {
            libs.folderLibrary[sourceFolder(args[1])] = args[0];
            libs.directDeps[args[0]];
        }
    for (const auto& args : calls(text, "target_link_libraries"))
        if (libs.directDeps.count(args[0]))
            for (std::size_t i = 1; i < args.size(); ++i)
                if (args[i] != "PRIVATE" && args[i] != "PUBLIC" && args[i] != "INTERFACE")
                    libs.directDeps[args[0]].insert(args[i]);
    // Outside libraries (Qt, the codecs) have no folders of ours; their place in the layers is
    // checked apart.
    for (auto& [name, deps] : libs.directDeps)
        std::erase_if(deps, [&](const std::string& d) {
            if (libs.directDeps.count(d))
                return false;
            libs.outsideDeps[name].insert(d);
            return true;
        });
    return libs;
}

Libraries readLibraryFile(const fs::path& cmakeList)
{
    std::ifstream in(cmakeList);
    std::stringstream text;
    text << in.rdbuf();
    return readLibraries(text.str());
}

std::set<std::string> reachable(const Libraries& libs, const std::string& library)
{
    std::set<std::string> seen;
    std::vector<std::string> todo{library};
    while (!todo.empty()) {
        const std::string lib = todo.back();
        todo.pop_back();
        // A name seen before is skipped, which ends the walk on cycles and on shared dependencies.
        if (!seen.insert(lib).second)
            continue;
        if (auto it = libs.directDeps.find(lib); it != libs.directDeps.end())
            todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
    return seen;
}

std::vector<std::string> layerViolations(const fs::path& srcRoot, const Libraries& libs)
{
    std::vector<std::string> out;
    // Only quoted includes count; headers in angle brackets and includes after // never match.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_directory() || !holdsCode(entry.path()))
            continue;
        const std::string folder = fs::relative(entry.path(), srcRoot).string();
        const auto own = libs.folderLibrary.find(folder);
        if (own == libs.folderLibrary.end()) {
            out.push_back(folder + ": no library holds this folder");
            continue;
        }
        const std::set<std::string> allowed = reachable(libs, own->second);
        for (const auto& file : fs::directory_iterator(entry.path())) {
            std::ifstream in(file.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                const fs::path header = m[1].str();
                const auto theirs = libs.folderLibrary.find(header.parent_path().string());
                // Headers not under the source root, such as generated.h in the include test, and
                // headers of unclaimed folders are skipped; such a folder is reported by its own
                // entry.
                if (!fs::exists(srcRoot / header) || theirs == libs.folderLibrary.end())
                    continue;
                if (!allowed.count(theirs->second))
                    out.push_back(folder + "/" + file.path().filename().string() + ":" + std::to_string(number)
                                  + ": " + own->second + " includes " + header.string() + " of "
                                  + theirs->second);
            }
        }
    }
    return out;
}

} // namespace layers
