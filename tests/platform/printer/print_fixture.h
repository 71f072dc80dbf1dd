#pragma once
// Helpers for print tests: render PDF files at a printer's resolution, read their page count and
// size, and wait for the PDF that the test queue (scripts/cups-start.sh) writes for a job.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <vector>

namespace printtest {

// The queue and the folder it writes into.
inline QString QueueName() { return QStringLiteral("MurvelloPDF"); }
inline QString QueueOutputFolder()
{
    const QByteArray folder = qgetenv("MURVELLO_CUPS_PDF_OUT");
    return folder.isEmpty() ? QStringLiteral("/var/spool/cups-pdf/murvello") : QString::fromLocal8Bit(folder);
}

inline QString RunTool(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

enum class Renderer {
    Poppler,    // pdftoppm: smooths pictures enlarged less than four times, whatever the file asks
    Ghostscript // gs: honours a picture's "no interpolation" and samples pixel centres
};

struct PdfInfo {
    bool ok = false;
    int pages = 0;
    QSizeF pageSize; // points, of the first page
};

inline PdfInfo ReadPdfInfo(const QString& pdf)
{
    PdfInfo info;
    bool ok = false;
    const QString text = RunTool(QStringLiteral("pdfinfo"), {pdf}, &ok);
    if (!ok)
        return info;
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(text);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(text);
    info.ok = pages.hasMatch() && size.hasMatch();
    info.pages = pages.captured(1).toInt();
    info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// What the readers say about a PDF file: poppler's complaints (it repairs a broken
// cross-reference table or stream silently but for a message) and Ghostscript's, which stops at
// the first error; empty when both read it without a word.
inline QString ReaderComplaints(const QString& pdf)
{
    QString complaints;
    const QList<QStringList> readers{
        {QStringLiteral("pdfinfo"), pdf},
        {QStringLiteral("gs"), QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
         QStringLiteral("-dSAFER"), QStringLiteral("-dPDFSTOPONERROR"), QStringLiteral("-sDEVICE=nullpage"), pdf}};
    for (QStringList reader : readers) {
        QProcess process;
        const QString program = reader.takeFirst();
        process.start(program, reader);
        const bool finished = process.waitForFinished(300000);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !errors.isEmpty())
            complaints += program + QStringLiteral(": ") + (errors.isEmpty() ? QStringLiteral("failed") : errors) + '\n';
    }
    return complaints;
}

// Every page of a PDF file as a picture at dpi dots per inch (empty on failure). With Poppler a
// region (in pixels at dpi, from the sheet's top-left corner) renders only that part of each
// sheet, which keeps a high resolution cheap.
inline std::vector<QImage> RenderPdf(const QString& pdf, int dpi, Renderer renderer = Renderer::Ghostscript,
                                     const QRect& region = QRect())
{
    QTemporaryDir dir;
    bool ok = false;
    if (renderer == Renderer::Poppler) {
        QStringList args{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png")};
        if (!region.isNull())
            args << QStringLiteral("-x") << QString::number(region.x()) << QStringLiteral("-y")
                 << QString::number(region.y()) << QStringLiteral("-W") << QString::number(region.width())
                 << QStringLiteral("-H") << QString::number(region.height());
        args << pdf << dir.filePath(QStringLiteral("page"));
        RunTool(QStringLiteral("pdftoppm"), args, &ok);
    } else {
        // gs anchors the page at its bottom edge on a whole number of pixels: a page whose height
        // is not a whole number of pixels at dpi would come out shifted by the fraction.
        const double height = ReadPdfInfo(pdf).pageSize.height() * dpi / 72.0;
        const double shift = (height - std::floor(height + 0.5)) * 72.0 / dpi;
        RunTool(QStringLiteral("gs"),
                {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                 QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r%1").arg(dpi),
                 QStringLiteral("-sOutputFile=%1").arg(dir.filePath(QStringLiteral("page-%04d.png"))),
                 QStringLiteral("-c"), QStringLiteral("<</PageOffset [0 %1]>> setpagedevice").arg(shift, 0, 'f', 6),
                 QStringLiteral("-f"), pdf},
                &ok);
    }
    std::vector<QImage> pages;
    if (!ok)
        return pages;
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.push_back(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// Remembers the PDF files in the queue's output folder when made; waitForNewPdf() then polls
// the folder for a new, complete file (pdfinfo reads it and its size stays put between two
// looks) of the job with the given title, as the queue names its files after the title (blanks
// become "_"); other tests may print at the same time. The cap is generous: it only stops a
// test whose job never arrives.
class QueueOutputWatch {
public:
    explicit QueueOutputWatch(QString folder = QueueOutputFolder()) : folder_(std::move(folder))
    {
        before_ = files();
    }

    QString waitForNewPdf(const QString& title, int capMilliseconds = 120000) const
    {
        QElapsedTimer timer;
        timer.start();
        qint64 lastSize = -1;
        QString candidate;
        while (timer.elapsed() < capMilliseconds) {
            for (const QString& file : newFiles(title)) {
                const QString path = QDir(folder_).filePath(file);
                const qint64 size = QFileInfo(path).size();
                if (path == candidate && size == lastSize && size > 0 && EndsLikeAPdf(path) && ReadPdfInfo(path).ok)
                    return path;
                candidate = path;
                lastSize = size;
            }
            QThread::msleep(200);
        }
        return QString();
    }

    // The PDF files of jobs with the given title that were not there when the watch began.
    QStringList newPdfs(const QString& title) const
    {
        QStringList found;
        for (const QString& file : newFiles(title))
            found << QDir(folder_).filePath(file);
        return found;
    }

    // A title no other job has: a test's job is then told apart by it.
    static QString UniqueTitle(const QString& base)
    {
        return QStringLiteral("%1 %2 %3").arg(base).arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    }

private:
    // The queue writes a file from its start; only a finished one ends with the end marker
    // (a reader would repair a half-written one and count too few pages).
    static bool EndsLikeAPdf(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() < 6)
            return false;
        f.seek(std::max<qint64>(0, f.size() - 32));
        return f.readAll().contains("%%EOF");
    }

    QStringList newFiles(const QString& title) const
    {
        QString name = title;
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        QStringList found;
        for (const QString& file : files())
            if (!before_.contains(file) && file.contains(name))
                found << file;
        return found;
    }

    QSet<QString> files() const
    {
        const QStringList list = QDir(folder_).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        return QSet<QString>(list.begin(), list.end());
    }

    QString folder_;
    QSet<QString> before_;
};

// The part of a rendered sheet that is the printable page.
inline QImage PrintableArea(const QImage& sheet, int offsetX, int offsetY, int width, int height)
{
    return sheet.copy(offsetX, offsetY, width, height);
}

} // namespace printtest
