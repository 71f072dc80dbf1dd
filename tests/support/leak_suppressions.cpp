// The leak checker's suppressions for every test program, taken from tests/lsan.supp by the
// checker's own hook, so that they hold however the program is started (CTest, by hand, a
// debugger). Plain C reads, since the checker may ask before the C++ runtime is set up.
#include <cstdio>

extern "C" const char* __lsan_default_suppressions()
{
    static char text[8192];
    if (text[0] == '\0') {
        if (std::FILE* file = std::fopen(MV_SOURCE_DIR "/tests/lsan.supp", "r")) {
            const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
            text[length] = '\0';
            std::fclose(file);
        }
    }
    return text;
}
