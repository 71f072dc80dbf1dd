// The PDF file as a reader finds it: header, objects at the offsets of the cross-reference table,
// streams of their stated length, the page tree and the trailer; and a write that fails anywhere
// is reported, never taken for a finished file.
#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/printer/pdf_document.h"
#include "platform/printer/pdf_structure.h"
#include "support/case_names.h"

namespace {

using printer::PdfDocument;
using printtest::PdfStructure;

// Two pages, the second drawing a stream object that the first does not use.
void WriteTwoPages(PdfDocument& document)
{
    const int content = document.addStream("", "q 0 0 10 10 re f Q");
    document.addPage("/MediaBox [0 0 595 842] /Contents " + QByteArray::number(content) + " 0 R");
    const int later = document.reserveObject();
    const int image = document.addStream(" /Type /XObject /Subtype /Image", QByteArray("\0\n>>endstream", 14));
    document.writeStream(later, "", "/X" + QByteArray::number(image) + " Do");
    document.addPage("/MediaBox [0 0 595 842] /Contents " + QByteArray::number(later) + " 0 R");
}

QByteArray TwoPageFile()
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfDocument document(out);
    WriteTwoPages(document);
    EXPECT_TRUE(document.finish(QStringLiteral("Murvello Poster"), QStringLiteral("murvel2")));
    return out.data();
}

TEST(PdfDocument, EveryObjectStandsWhereTheTableSaysAndThePageTreeHoldsThePagesInOrder)
{
    const PdfStructure pdf = printtest::ReadPdfStructure(TwoPageFile());
    ASSERT_TRUE(pdf.problem.isEmpty()) << pdf.problem.toStdString();
    const int catalog = PdfStructure::reference(pdf.trailer, "/Root");
    ASSERT_TRUE(pdf.objects.count(catalog));
    EXPECT_TRUE(pdf.objects.at(catalog).dictionary.contains("/Type /Catalog"));
    const int tree = PdfStructure::reference(pdf.objects.at(catalog).dictionary, "/Pages");
    ASSERT_TRUE(pdf.objects.count(tree));
    const QByteArray& pages = pdf.objects.at(tree).dictionary;
    EXPECT_EQ(PdfStructure::number(pages, "/Count"), 2);

    const std::vector<int> pageObjects = pdf.having("/Type /Page ");
    ASSERT_EQ(pageObjects.size(), 2u);
    EXPECT_TRUE(pages.contains("/Kids [" + QByteArray::number(pageObjects[0]) + " 0 R " + QByteArray::number(pageObjects[1]) + " 0 R]"));
    for (const int page : pageObjects)
        EXPECT_EQ(PdfStructure::reference(pdf.objects.at(page).dictionary, "/Parent"), tree);
    // A stream holding bytes that look like PDF syntax is still read by its length.
    const int second = PdfStructure::reference(pdf.objects.at(pageObjects[1]).dictionary, "/Contents");
    EXPECT_TRUE(pdf.objects.at(second).stream.startsWith("/X"));
    const std::vector<int> images = pdf.having("/Subtype /Image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(pdf.objects.at(images[0]).stream, QByteArray("\0\n>>endstream", 14));

    const int info = PdfStructure::reference(pdf.trailer, "/Info");
    ASSERT_TRUE(pdf.objects.count(info));
    EXPECT_TRUE(pdf.objects.at(info).dictionary.contains("/Title <feff004d00750072"));
    EXPECT_TRUE(pdf.trailer.contains("/ID [<"));
}

TEST(PdfDocument, AnObjectReservedButNeverWrittenFailsTheDocument)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfDocument document(out);
    const int missing = document.reserveObject();
    document.addPage("/MediaBox [0 0 595 842] /Resources <</XObject <</X1 " + QByteArray::number(missing) + " 0 R>>>>");
    EXPECT_FALSE(document.failed());
    EXPECT_FALSE(document.finish(QStringLiteral("Fehlt"), QString()));
}

// A device that takes `capacity` bytes and refuses the rest, as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 capacity) : capacity_(capacity) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        if (written_ + length > capacity_)
            return -1;
        written_ += length;
        return length;
    }

private:
    qint64 capacity_;
    qint64 written_ = 0;
};

// Where the device fills up: in the header, inside the second page's stream, in the table, in
// the trailer's last bytes.
class PdfDocumentFullDevice : public ::testing::TestWithParam<double> {};

TEST_P(PdfDocumentFullDevice, AWriteThatFailsIsReportedAndTheFileIsNotFinished)
{
    const qint64 size = TwoPageFile().size();
    const qint64 capacity = qint64(GetParam() * double(size));
    FullDevice out(std::min(capacity, size - 1));
    PdfDocument document(out);
    WriteTwoPages(document);
    EXPECT_FALSE(document.finish(QStringLiteral("Murvello Poster"), QStringLiteral("murvel2")));
    EXPECT_TRUE(document.failed());
}

INSTANTIATE_TEST_SUITE_P(CutPoints, PdfDocumentFullDevice, ::testing::Values(0.0, 0.3, 0.7, 1.0),
                         testsupport::CaseNumber());

} // namespace
