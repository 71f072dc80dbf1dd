#pragma once
// A scanner configuration folder of the test process's own, naming only SANE's `test` backend,
// so that no test ever reaches a real scanner of the machine. The folder is made and
// SANE_CONFIG_DIR set when TestSane() is first called, which each test program that scans does
// during static initialisation, before any test starts a scanner session. Tests rewrite the
// backend's options with Configure() before the session they mean it for; a rewrite ends the
// program's session, so that the next scanner command starts one that reads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "platform/scanner/program_session.h"

namespace testsupport {

class SaneTestConfig {
public:
    SaneTestConfig()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sane-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder_ = pattern;
        // sane_exit unloads the backend, and the leak checker cannot then tell whose memory
        // the backend left behind; kept loaded, its leaks carry its name for the suppressions.
        dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
        // Without a trailing colon the folder replaces the system's configuration folders.
        setenv("SANE_CONFIG_DIR", folder_.c_str(), 1);
        Configure({});
    }
    ~SaneTestConfig()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SaneTestConfig(const SaneTestConfig&) = delete;
    SaneTestConfig& operator=(const SaneTestConfig&) = delete;

    // Writes the test backend's configuration: two devices scanning the grid (10 mm squares) of
    // a 20 x 20 mm bed at 254 dots per inch, that is 200 x 200 pixels, then `lines`, which
    // override what they name.
    void Configure(const std::vector<std::string>& lines) const
    {
        scanner::endProgramSession();
        std::ofstream(folder_ / "dll.conf") << "test\n";
        std::ofstream out(folder_ / "test.conf");
        for (const char* line :
             {"number_of_devices 2", "mode Color", "depth 8", "hand-scanner false", "three-pass false",
              "three-pass-order RGB", "resolution_min 1.0", "resolution_max 1200.0", "resolution_quant 1.0",
              "resolution 254.0", "test-picture \"Grid\"", "invert-endianess false", "read-limit false",
              "read-limit-size 1", "read-delay false", "read-delay-duration 1000", "read-status-code \"Default\"",
              "fuzzy-parameters false", "ppl-loss 0", "non-blocking false", "select-fd false",
              "enable-test-options false", "geometry_min 0.0", "geometry_max 20.0", "geometry_quant 1.0",
              "tl_x 0.0", "tl_y 0.0", "br_x 20.0", "br_y 15.0"})
            out << line << '\n';
        for (const std::string& line : lines)
            out << line << '\n';
    }

    // SANE's `pnm` backend in place of the test backend: it scans a picture file and answers
    // its reads with a chosen status when told to.
    void UsePnmBackend() const
    {
        scanner::endProgramSession();
        std::ofstream(folder_ / "dll.conf") << "pnm\n";
    }

    // No backend at all, so no scanner is found (the test backend itself cannot be configured
    // with no devices: it crashes listing them). Configure() brings it back.
    void RemoveScanners() const
    {
        scanner::endProgramSession();
        std::ofstream(folder_ / "dll.conf") << "";
    }

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

inline SaneTestConfig& TestSane()
{
    static SaneTestConfig config;
    return config;
}

} // namespace testsupport
