// The installation run against `cp -a` on the same files: one file of 1 GiB, and 1000 files of
// 1 MiB (ten lists of 100 entries, the list's limit). The data lives in a temporary folder under
// /tmp and is removed at the end. The run's view lets the event loop handle its pending events
// after each block, as the status window does.
#include "installer/install_log.h"
#include "installer/install_run.h"
#include "installer/install_view.h"
#include "platform/progman/dde_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr qint64 kMiB = 1 << 20;

struct EventLoopView : quillset::InstallView {
    void ShowFileName(const QString&) override {}
    void SetFileProgress(int percent) override { benchmark::DoNotOptimize(percent); }
    void SetTotalProgress(int percent) override { benchmark::DoNotOptimize(percent); }
    void HandlePendingMessages() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    void ReportCopyFailure() override { std::abort(); }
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
    void ClearTarget() const { QDir(Target()).removeRecursively(); }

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

void PrepareTarget(bool large)
{
    data->ClearTarget();
    QDir target(data->Target());
    target.mkpath(".");
    if (!large) {
        for (int folder = 0; folder < 10; ++folder)
            target.mkpath(QString("klein%1").arg(folder));
    }
}

void BM_Quillset(benchmark::State& state)
{
    const bool large = state.range(0) == 1;
    const auto lists = Lists(large);
    EventLoopView view;
    progman::DdeClientConv conversation("NoMenuInBenchmarks", QString());
    for (auto _ : state) {
        state.PauseTiming();
        PrepareTarget(large);
        state.ResumeTiming();
        for (const auto& list : lists)
            quillset::RunInstallation(data->Dist(), data->Target(), list, view, conversation);
    }
    state.SetBytesProcessed(state.iterations() * (large ? 1024 : 1000) * kMiB);
}

void BM_CpA(benchmark::State& state)
{
    const bool large = state.range(0) == 1;
    const QByteArray what = large ? QByteArray("gross.bin") : QByteArray("klein*");
    const QByteArray command = "cd '" + QFile::encodeName(data->Dist()) + "' && cp -a " + what + " '"
                               + QFile::encodeName(data->Target()) + "/'";
    for (auto _ : state) {
        state.PauseTiming();
        data->ClearTarget();
        QDir().mkpath(data->Target());
        state.ResumeTiming();
        if (std::system(command.constData()) != 0)
            std::abort();
    }
    state.SetBytesProcessed(state.iterations() * (large ? 1024 : 1000) * kMiB);
}

// Argument 1: one file of 1 GiB; 0: 1000 files of 1 MiB.
BENCHMARK(BM_Quillset)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CpA)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data files;
    data = &files;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    data = nullptr;
    return 0;
}
