// Several programs writing the one settings store at once: each write reads the whole store,
// changes it and replaces it, so a write that did not wait for another could put back a store
// read before that one and lose what it wrote.
#include <QDir>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/files/file_descriptor.h"
#include "platform/registry/registry.h"
#include "store_fixture.h"

namespace {

QString writerKey(int writer)
{
    return QStringLiteral("Software\\Schreiber%1").arg(writer);
}

QString valueName(int write)
{
    return QStringLiteral("Wert%1").arg(write);
}

} // namespace

TEST_F(RegistryStore, ProgramsWritingTheirOwnKeysAtOnceLoseNoneOfEachOthersValues)
{
    constexpr int kWriters = 3;
    constexpr int kWrites = 100;
    // Every write adds a value of its own, so that a value lost by another's write stays lost.
    // The writers count their refused writes where this process sees them.
    void* shared = ::mmap(nullptr, sizeof(int) * kWriters, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    int* refused = static_cast<int*>(shared);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // All begin together, when the pipe closes.
            ::close(start[1]);
            char go;
            while (::read(start[0], &go, 1) < 0) {
            }
            for (int n = 0; n < kWrites; ++n)
                if (!registry::WriteKey(writerKey(w), {{valueName(n), QString::number(n)}}))
                    ++refused[w];
            ::_exit(0);
        }
        writers.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    for (int w = 0; w < kWriters; ++w) {
        const registry::Values values = registry::ReadKey(writerKey(w));
        int kept = 0;
        for (int n = 0; n < kWrites; ++n)
            kept += dataOf(values, valueName(n)) == QString::number(n);
        EXPECT_EQ(kept, kWrites - refused[w]) << "writer " << w << " had " << refused[w] << " writes refused";
        EXPECT_LT(refused[w], kWrites) << "writer " << w << " wrote nothing at all";
    }
    ::munmap(shared, sizeof(int) * kWriters);
}

TEST_F(RegistryStore, AWriteWhileAnotherHoldsTheLockIsRefusedAndLeavesTheStoreAsItWas)
{
    ASSERT_TRUE(registry::WriteKey(kKey, {{"ShowCmd", "1"}}));
    const QByteArray before = readFile(registry::StoreFile());
    // Another program's lock: an open file of its own, which this process's write does not share.
    files::FileDescriptor other(::open(QFile::encodeName(registry::StoreFile() + ".lock").constData(),
                                       O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(other.valid());
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(registry::WriteKey(kKey, {{"ShowCmd", "3"}}).status, registry::WriteStatus::Busy);
    EXPECT_EQ(readFile(registry::StoreFile()), before);
    EXPECT_EQ(folderEntries(registry::StoreFile()), (QStringList{"registry.ini", "registry.ini.lock"}));

    ASSERT_TRUE(other.close());
    EXPECT_TRUE(registry::WriteKey(kKey, {{"ShowCmd", "3"}})) << "a lock let go lets the next write through";
    EXPECT_EQ(dataOf(registry::ReadKey(kKey), "ShowCmd"), "3");
}
