#pragma once
// Which library each folder of src/ belongs to, read from src/CMakeLists.txt, and the #include
// lines of those folders that reach a library the includer does not depend on.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Libraries {
    std::map<std::string, std::string> folderLibrary;         // "platform/gdi" -> "mv_gdi"
    std::map<std::string, std::set<std::string>> directDeps; // our own libraries only
    std::map<std::string, std::set<std::string>> outsideDeps; // Qt, the codecs, SANE
};

// The mv_library(NAME DIRS ... DEPS ...) calls and the programs' add_executable and
// target_link_libraries calls of a CMake list. Folders are relative to src/.
Libraries readLibraries(const std::string& cmakeList);
// The same, read from the file.
Libraries readLibraryFile(const std::filesystem::path& cmakeList);

// Every library `library` reaches through its dependencies, itself included.
std::set<std::string> reachable(const Libraries& libs, const std::string& library);

// "file: line" of every include in the folders under `srcRoot` that names a header of a library
// that the including file's library does not reach, and of every folder holding code that no
// library claims.
std::vector<std::string> layerViolations(const std::filesystem::path& srcRoot, const Libraries& libs);

} // namespace layers
