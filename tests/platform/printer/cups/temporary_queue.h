#pragma once
// A queue of a test's own beside the shared test queue, with the same printer description (its
// PPD) and no device behind it. It accepts jobs but is stopped, so it keeps every job it is given:
// they are seen in `lpstat -o <queue>` and nowhere else, however many other tests print at the
// same time. The queue and its jobs are removed with the object.
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "platform/printer/print_fixture.h"

namespace printtest {

class TemporaryQueue {
public:
    explicit TemporaryQueue(const QString& base)
        : name_(QStringLiteral("%1-%2").arg(base).arg(QCoreApplication::applicationPid()))
    {
        const QString ppd = QStringLiteral("/etc/cups/ppd/%1.ppd").arg(QueueName());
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

private:
    QString name_;
    bool made_ = false;
};

} // namespace printtest
