#pragma once
// A queue of a test's own beside the shared test queue, with the same printer description (its
// PPD) or one the test gives, and no device behind it. It accepts jobs but is stopped, so it keeps every job it is
// given: they are seen in `lpstat -o <queue>` and nowhere else, however many other tests print at the same time. The
// queue and its jobs are removed with the object.
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "platform/printer/print_fixture.h"

namespace printtest {

class TemporaryQueue {
public:
    explicit TemporaryQueue(const QString& base, QString ppd = QString())
        : name_(QStringLiteral("%1-%2").arg(base).arg(QCoreApplication::applicationPid()))
    {
        if (ppd.isEmpty())
            ppd = QStringLiteral("/etc/cups/ppd/%1.ppd").arg(QueueName());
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

    // False when the print system refused the queue (not root, no test queue to copy).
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
