// The installation run against `cp -a` on the same files, side by side in CPU time: one file of
// 1 GiB, and 1000 files of 1 MiB (ten lists of 100 entries, the list's limit). Each round runs
// the installer into a fresh target and `cp -a` into another, each after a sync so that
// neither pays for the other's writing back; the best of six rounds counts, as other work on
// the machine only ever adds time. Our time is this process's CPU time, cp's is its
// user and system time as a child. The data lives in a temporary folder under /tmp and is
// removed at the end. The run's view hands every block to the status window's own handling of
// pending messages, with the event loop it needs.
#include "installer/install_log.h"
#include "installer/install_run.h"
#include "installer/install_view.h"
#include "installer/windows/pending_messages.h"
#include "platform/progman/dde_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "anchor_tool.h"

namespace {

constexpr qint64 kMiB = 1 << 20;

struct EventLoopView : quillset::InstallView {
    void showFileName(const QString&) override {}
    void setFileProgress(int percent) override { benchmark::DoNotOptimize(percent); }
    void setTotalProgress(int percent) override { benchmark::DoNotOptimize(percent); }
    void handlePendingMessages() override
    {
        if (quillset::pendingMessagesDue())
            quillset::handlePendingMessages();
    }
    void reportCopyFailure(const QString&, const quillset::CopyFailure&) override { std::abort(); }
    void reportTargetFolderFailure(const QString&, int) override { std::abort(); }
    // No menu service answers a benchmark.
    void reportGroupFailure(const QString&) override {}
    void reportItemFailure(const QString&) override {}
};

void WriteFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray block(kMiB, '\0');
    for (qint64 i = 0; i < block.size(); ++i)
        block[i] = char(i * 2654435761u >> 24);
    for (qint64 done = 0; done < size; done += block.size())
        file.write(block.constData(), std::min<qint64>(block.size(), size - done));
}

// The distribution: "gross.bin" of 1 GiB, and 1000 files of 1 MiB in ten folders of 100.
class Data {
public:
    Data() : root_(QDir::tempPath() + "/bench-install-XXXXXX")
    {
        QDir dist(Dist());
        dist.mkpath(".");
        WriteFile(Dist() + "/gross.bin", 1024 * kMiB);
        for (int folder = 0; folder < 10; ++folder) {
            dist.mkpath(QString("klein%1").arg(folder));
            for (int i = 0; i < 100; ++i)
                WriteFile(Dist() + QString("/klein%1/f%2.dat").arg(folder).arg(i), kMiB);
        }
    }
    QString Dist() const { return root_.filePath("dist"); }
    QString Target() const { return root_.filePath("ziel"); }
    QString AnchorTarget() const { return root_.filePath("ziel-cp"); }

private:
    QTemporaryDir root_;
};

Data* data = nullptr;

quillset::InstallLogState List(const QStringList& names)
{
    quillset::InstallLogState log;
    log.GroupName = "Bench";
    log.EntryCount = std::int32_t(names.size());
    for (int i = 0; i < names.size(); ++i)
        log.Entries[std::size_t(i)] = {names[i], quillset::kNoItemTitle};
    return log;
}

std::vector<quillset::InstallLogState> Lists(bool large)
{
    std::vector<quillset::InstallLogState> lists;
    if (large) {
        lists.push_back(List({"gross.bin"}));
        return lists;
    }
    for (int folder = 0; folder < 10; ++folder) {
        QStringList names;
        for (int i = 0; i < 100; ++i)
            names << QString("klein%1/f%2.dat").arg(folder).arg(i);
        lists.push_back(List(names));
    }
    return lists;
}

// An empty target; the installer creates no subfolders, so those of the small files are made.
void PrepareTarget(const QString& target, bool withSubfolders)
{
    QDir(target).removeRecursively();
    QDir dir(target);
    dir.mkpath(".");
    for (int folder = 0; withSubfolders && folder < 10; ++folder)
        dir.mkpath(QString("klein%1").arg(folder));
    ::sync();
}

// cp -a of the distribution's files into the target; its CPU time as a child.
double CpA(bool large, const QString& target)
{
    std::vector<std::string> command{"/usr/bin/cp", "-a"};
    if (large)
        command.push_back(QFile::encodeName(data->Dist() + "/gross.bin").toStdString());
    for (int folder = 0; !large && folder < 10; ++folder)
        command.push_back(QFile::encodeName(data->Dist() + QString("/klein%1").arg(folder)).toStdString());
    command.push_back(QFile::encodeName(target + "/").toStdString());
    const double seconds = anchor::childCpuSeconds(command);
    if (seconds < 0)
        std::abort();
    return seconds;
}

struct Comparison {
    const char* what;
    double ours = 1e9;   // best CPU seconds
    double anchor = 1e9; // best CPU seconds of cp -a
};
Comparison comparisons[2] = {{"1000 x 1 MiB"}, {"one 1 GiB file"}};

// Argument 1: one file of 1 GiB; 0: 1000 files of 1 MiB. The iteration time is our CPU time.
void BM_InstallAgainstCpA(benchmark::State& state)
{
    const bool large = state.range(0) == 1;
    const auto lists = Lists(large);
    EventLoopView view;
    progman::DdeClientConv conversation("NoMenuInBenchmarks", QString());
    Comparison& comparison = comparisons[large ? 1 : 0];
    bool anchorFirst = false;
    for (auto _ : state) {
        // Which of the two goes first alternates, so that neither always finds the other's traces.
        double ours = 0;
        double cpA = 0;
        const auto runOurs = [&] {
            PrepareTarget(data->Target(), !large);
            const double start = anchor::processCpuSeconds();
            for (const auto& list : lists)
                quillset::runInstallation(data->Dist(), data->Target(), list, view, conversation);
            ours = anchor::processCpuSeconds() - start;
        };
        const auto runAnchor = [&] {
            PrepareTarget(data->AnchorTarget(), false);
            cpA = CpA(large, data->AnchorTarget());
        };
        if (anchorFirst)
            runAnchor();
        runOurs();
        if (!anchorFirst)
            runAnchor();
        anchorFirst = !anchorFirst;

        state.SetIterationTime(ours);
        comparison.ours = std::min(comparison.ours, ours);
        comparison.anchor = std::min(comparison.anchor, cpA);
    }
    state.counters["cp_a_cpu_ms"] = comparison.anchor * 1e3;
    state.counters["ratio"] = comparison.ours / comparison.anchor;
    state.SetBytesProcessed(state.iterations() * (large ? 1024 : 1000) * kMiB);
}

BENCHMARK(BM_InstallAgainstCpA)->Arg(1)->Arg(0)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

QByteArray HugePageMode()
{
    QFile file("/sys/kernel/mm/transparent_hugepage/enabled");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data files;
    data = &files;
    benchmark::RunSpecifiedBenchmarks();
    std::printf("CPU time, best of each, transparent huge pages %s (the same for both):\n", HugePageMode().constData());
    for (const Comparison& c : comparisons) {
        if (c.ours < 1e9)
            std::printf("installer, %-15s ours %.2f s, cp -a %.2f s, ratio %.2f\n", c.what, c.ours, c.anchor,
                        c.ours / c.anchor);
    }
    benchmark::Shutdown();
    data = nullptr;
    return 0;
}
