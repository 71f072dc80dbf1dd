#pragma once
// A queue of a test's own beside the shared test queue, with the same printer description (its
// PPD) or one the test gives (see PpdWithA4ImageableArea, WritePaperPpd), and no device behind
// it. It accepts jobs but is stopped, so it keeps every job it is given: they are seen in
// `lpstat -o <queue>` and nowhere else, however many other tests print at the same time. The
// queue and its jobs are removed with the object.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/printer/print_fixture.h"

namespace printtest {

inline QString QueuePpd()
{
    return QStringLiteral("/etc/cups/ppd/%1.ppd").arg(QueueName());
}

// The test queue's printer description with the printable area of its A4 paper (its default) set
// to `area`, "left bottom right top" in points, written into `folder`; empty when there is no test
// queue or its description has no such line.
inline QString PpdWithA4ImageableArea(const QTemporaryDir& folder, const QString& area)
{
    QFile in(QueuePpd());
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(in.readAll());
    static const QRegularExpression line(QStringLiteral("^\\*ImageableArea A4/A4: \"[^\"]*\"$"),
                                         QRegularExpression::MultilineOption);
    if (!text.contains(line))
        return {};
    text.replace(line, QStringLiteral("*ImageableArea A4/A4: \"%1\"").arg(area));
    const QString path = folder.filePath(QStringLiteral("a4.ppd"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toLatin1()) != text.size())
        return {};
    return path;
}

// Printable areas for the A4 paper of such a description, "left bottom right top" in points: none,
// an inverted one, and one with margins; each with the name of a queue for it.
struct A4ImageableArea {
    const char* queue;
    const char* area;
    bool printable;
};
inline constexpr A4ImageableArea kA4ImageableAreas[] = {
    {"MurvelloLeer", "0 0 0 0", false},
    {"MurvelloVerkehrt", "500 800 100 100", false},
    {"MurvelloRand", "20 30 575 812", true},
};

class TemporaryQueue {
public:
    // An empty `ppd` takes the test queue's own description.
    explicit TemporaryQueue(const QString& base, QString ppd = QString())
        : name_(QStringLiteral("%1-%2").arg(base).arg(QCoreApplication::applicationPid()))
    {
        if (ppd.isEmpty())
            ppd = QueuePpd();
        if (!QFileInfo::exists(ppd))
            return;
        RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                                            QStringLiteral("file:/dev/null"), QStringLiteral("-P"), ppd},
                &made_);
        if (made_)
            RunTool(QStringLiteral("cupsdisable"), {name_}, &made_);
    }
    ~TemporaryQueue()
    {
        if (made_)
            RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_});
    }
    TemporaryQueue(const TemporaryQueue&) = delete;
    TemporaryQueue& operator=(const TemporaryQueue&) = delete;

    // False when the print system refused the queue (not root, no test queue to copy, no A4
    // printable area in its description to replace).
    bool made() const { return made_; }
    QString name() const { return name_; }

    // The jobs the queue holds, one `lpstat -o` line each.
    QStringList jobs() const
    {
        return RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), name_}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The files the print system keeps of the jobs the queue holds, as they were handed to it
    // (each line of `lpstat -o` begins "<queue>-<job number>").
    QStringList spooledFiles() const
    {
        QStringList files;
        for (const QString& job : jobs()) {
            const QString id = job.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1);
            files << QStringLiteral("/var/spool/cups/d%1-001").arg(id.toInt(), 5, 10, QLatin1Char('0'));
        }
        return files;
    }

private:
    QString name_;
    bool made_ = false;
};

} // namespace printtest
