#pragma once
// The printer description (PPD) of a PostScript printer that offers the given papers, the first
// its default, each with the margins it cannot print on. A queue made from it (TemporaryQueue)
// shows how the program takes a queue's own paper.
#include <QFile>
#include <QMarginsF>
#include <QString>
#include <vector>

namespace printtest {

struct PpdPaper {
    const char* name;
    double width; // points
    double height;
    QMarginsF margins; // points: left, top, right, bottom
};

// Writes the description into the given file; false when it cannot be written.
inline bool WritePaperPpd(const QString& path, const std::vector<PpdPaper>& papers)
{
    const QString model = QStringLiteral("Murvello Papiertest %1").arg(QString::fromLatin1(papers.front().name));
    QString ppd = QStringLiteral(
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"PAPIER.PPD\"\n"
        "*Manufacturer: \"Murvello\"\n*Product: \"(Papiertest)\"\n*PSVersion: \"(3010.000) 0\"\n"
        "*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n"
        "*FileSystem: False\n*Throughput: \"1\"\n*TTRasterizer: Type42\n");
    ppd += QStringLiteral("*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n*NickName: \"%1\"\n").arg(model);
    const QString number = QStringLiteral("%1");
    auto pt = [&](double value) { return number.arg(value, 0, 'f', 2); };
    for (const char* option : {"PageSize", "PageRegion"}) {
        ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: %2\n")
                   .arg(QString::fromLatin1(option), QString::fromLatin1(papers.front().name));
        for (const PpdPaper& paper : papers)
            ppd += QStringLiteral("*%1 %2: \"<</PageSize[%3 %4]>>setpagedevice\"\n")
                       .arg(QString::fromLatin1(option), QString::fromLatin1(paper.name), pt(paper.width),
                            pt(paper.height));
        ppd += QStringLiteral("*CloseUI: *%1\n").arg(QString::fromLatin1(option));
    }
    ppd += QStringLiteral("*DefaultImageableArea: %1\n").arg(QString::fromLatin1(papers.front().name));
    for (const PpdPaper& paper : papers) {
        // The imageable area counts from the bottom-left corner.
        const QMarginsF& m = paper.margins;
        ppd += QStringLiteral("*ImageableArea %1: \"%2 %3 %4 %5\"\n")
                   .arg(QString::fromLatin1(paper.name), pt(m.left()), pt(m.bottom()), pt(paper.width - m.right()),
                        pt(paper.height - m.top()));
    }
    ppd += QStringLiteral("*DefaultPaperDimension: %1\n").arg(QString::fromLatin1(papers.front().name));
    for (const PpdPaper& paper : papers)
        ppd += QStringLiteral("*PaperDimension %1: \"%2 %3\"\n")
                   .arg(QString::fromLatin1(paper.name), pt(paper.width), pt(paper.height));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ppd.toLatin1()) == ppd.size() && file.flush();
}

} // namespace printtest
