#pragma once
// Running another program's take on an operation beside ours, for a ratio of CPU times: the
// picture goes to a file the tool reads, the tool runs as a child process, and its CPU time
// (user and system, of the child and its threads) is what getrusage reports for children.
// Tools that are not installed are skipped; nothing here ever fails a build or a run.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/zelbrix/zelbrix.h"

extern char** environ;

namespace anchor {

// Whether the tool at this path is installed and can be run.
inline bool installed(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

// A fresh directory for the tool's files, removed with its files at the end.
class ScratchDir {
public:
    bool ok() const { return dir_.isValid(); }
    // A file in the directory.
    std::string file(const std::string& name) const
    {
        return QFile::encodeName(dir_.filePath(QString::fromStdString(name))).toStdString();
    }

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/murvel-anchor-XXXXXX")};
};

// A 24-bit picture as a binary PPM file, top row first.
inline bool writePpm(const TDib& dib, const std::string& path)
{
    const int W = dib.BitmapInfo->bmiHeader.biWidth;
    const int H = dib.BitmapInfo->bmiHeader.biHeight;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "P6\n%d %d\n255\n", W, H);
    std::vector<unsigned char> row(std::size_t(W) * 3);
    bool ok = true;
    for (int y = 0; y < H && ok; ++y) {
        const std::uint8_t* from = dib.Bits + std::int64_t(H - 1 - y) * dib.BytesPerLine;
        for (int x = 0; x < W; ++x) {
            row[std::size_t(3 * x)] = from[3 * x + 2];
            row[std::size_t(3 * x + 1)] = from[3 * x + 1];
            row[std::size_t(3 * x + 2)] = from[3 * x];
        }
        ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
    }
    return std::fclose(f) == 0 && ok;
}

inline double seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the command with the environment's variables and `extraEnvironment` ("NAME=value")
// added, output discarded; its CPU time in seconds, or a negative number when it could not be
// run or failed.
inline double childCpuSeconds(const std::vector<std::string>& command,
                              const std::vector<std::string>& extraEnvironment = {})
{
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnvironment);
    std::vector<char*> env;
    for (std::string& e : envStrings)
        env.push_back(e.data());
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    return seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
}

// Our own CPU time so far, all threads.
inline double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The environment that gives the tool's large allocations transparent huge pages, as ours have.
inline const std::vector<std::string>& hugePages()
{
    static const std::vector<std::string> env = {"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"};
    return env;
}

inline const std::string kVips = "/usr/bin/vips";
inline const std::string kConvert = "/usr/bin/convert";

// The picture as a file for the tool: a PPM, which vips first turns into its own format. Empty,
// the benchmark skipped, when the tool is not installed or the file cannot be made.
inline std::string pictureFor(benchmark::State& state, const std::string& tool, const TDib& picture, ScratchDir& dir)
{
    if (!installed(tool) || !dir.ok()) {
        state.SkipWithError((tool + " is not installed").c_str());
        return {};
    }
    const std::string ppm = dir.file("picture.ppm");
    const std::string own = dir.file("picture.v");
    if (!writePpm(picture, ppm) || (tool == kVips && childCpuSeconds({tool, "copy", ppm, own}) < 0)) {
        state.SkipWithError(("no picture for " + tool).c_str());
        return {};
    }
    return tool == kVips ? own : ppm;
}

// A vips command on one thread.
inline std::vector<std::string> vipsOneThread(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"/usr/bin/env", "VIPS_CONCURRENCY=1", kVips});
    return arguments;
}

// Each iteration runs `ours` and then the tool; the iteration's time is our CPU time, and the
// counters give the tool's CPU time and ours divided by it (below 1: we are faster). When a
// `floor` command is given (the tool only reading and writing the same files), its time is
// reported too, and the ratio to the tool's time less it. `environment` is added to the tool's.
template <typename Ours>
void compare(benchmark::State& state, Ours&& ours, const std::vector<std::string>& tool,
             const std::vector<std::string>& floor = {}, std::vector<std::string> environment = {})
{
    environment.insert(environment.end(), hugePages().begin(), hugePages().end());
    double ourSeconds = 0, toolSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        ours();
        const double mine = processCpuSeconds() - start;
        state.SetIterationTime(mine);
        const double theirs = childCpuSeconds(tool, environment);
        const double bare = floor.empty() ? 0 : childCpuSeconds(floor, environment);
        if (theirs < 0 || bare < 0) {
            state.SkipWithError((tool[0] + " failed").c_str());
            return;
        }
        ourSeconds += mine;
        toolSeconds += theirs;
        floorSeconds += bare;
    }
    const double n = double(state.iterations());
    state.counters["anchor_ms"] = toolSeconds * 1000 / n;
    state.counters["ratio"] = ourSeconds / toolSeconds;
    if (!floor.empty() && toolSeconds > floorSeconds) {
        state.counters["anchor_io_ms"] = floorSeconds * 1000 / n;
        state.counters["ratio_net"] = ourSeconds / (toolSeconds - floorSeconds);
    }
}

} // namespace anchor
