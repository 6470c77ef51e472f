/*
 * Writes small documents with TPrintPDF and compares the resulting bytes object by object, then
 * lets pdfinfo, pdfimages and qpdf read the same files. A document goes through BeginDoc, one draw
 * call per page with NewPage between them, and EndDoc, after which the file is read back and its
 * xref table checked, because the later object lookups go through that table. Object numbers are
 * fixed by the page and image counts, so the expected texts name them literally. The last test
 * follows the temporary images through a successful run and two failing ones.
 */
#include "output/output_error.h"
#include "output/pdf_writer.h"
#include "output_test_util.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kelm;
using kelm::output::TPrintPDF;

namespace {

// Drops the exit code: a pdfinfo that fails or is not installed shows up as a text that does not
// match, which is why callers print it.
QString pdfinfo(const QString& path) {
    return test::runTool(QStringLiteral("pdfinfo"), {path}).out;
}

} // namespace

TEST(PdfWriter, OnePageDocumentHasTheFixedObjectLayout) {
    const QString path = test::freshDir(QStringLiteral("pdf1")) + QStringLiteral("/one.pdf");
    TPrintPDF pdf;
    pdf.FileName = path;
    pdf.BeginDoc();
    EXPECT_EQ(1, pdf.PageNumber());
    pdf.DrawBitmap(0, 0, test::reportPage(QSize(60, 80), 1));
    pdf.EndDoc();

    const QByteArray data = test::readAll(path);
    ASSERT_TRUE(data.startsWith("%PDF-1.4\r\n1 0 obj\r\n")); // 10-byte header, then object 1
    ASSERT_EQ(QString(), test::checkXref(data));
    // The subsection covers numbers 0 to 23: the free entry 0 plus 23 objects, hence also /Size
    // 24. The offset found here must be the one after startxref.
    const qsizetype xref = data.indexOf("xref\r\n0 24\r\n");
    ASSERT_GT(xref, 0);
    EXPECT_TRUE(data.endsWith(
        QByteArray("trailer\r\n<< /Size 24\r\n/Root 23 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n" +
                   QByteArray::number(xref) + "\r\n%%EOF\r\n")));

    // Matched by pattern because the creation time changes with each run; its 14 digits are year,
    // month, day, hour, minute and second. Texts that were not set are still written, as empty
    // strings.
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^<<\r\n/Producer \\(\\)\r\n/Author \\(\\)\r\n/CreationDate \\(D:\\d{14}\\)\r\n"
                           "/Creator \\(\\)\r\n/Keywords \\(\\)\r\n/Subject \\(\\)\r\n/Title \\(\\)\r\n"
                           "/ModDate \\(\\)\r\n>>\r\n$"))
            .match(QString::fromLatin1(test::pdfObject(data, 1)))
            .hasMatch());

    // Page content: object 2, its length in object 3; data run straight into "endstream".
    const QByteArray lengthObj = test::pdfObject(data, 3);
    const qsizetype contentLen = lengthObj.trimmed().toLongLong();
    // Compares the number written back as text, so a body that is not a plain number fails here:
    // toLongLong would give 0 for it.
    ASSERT_EQ(QByteArray::number(contentLen) + "\r\n", lengthObj);
    const QByteArray content = test::pdfObject(data, 2);
    const QByteArray head("<< /Length 3 0 R\r\n/Filter [/FlateDecode]\r\n >>\r\nstream\r\n");
    ASSERT_TRUE(content.startsWith(head));
    EXPECT_EQ(qsizetype(content.size()), head.size() + contentLen + 11); // head + data + "endstream\r\n"
    EXPECT_TRUE(content.endsWith("endstream\r\n"));
    // The matrix stretches the unit square in which PDF draws an image to 596 x 842, so the 60 x
    // 80 bitmap fills the whole page.
    EXPECT_EQ(QByteArray("q\r\n596 0 0 842 0 0 cm\r\n/Im1 Do\r\nQ\r\n"),
              test::inflate(test::streamData(content, contentLen)));

    EXPECT_EQ(QByteArray("<< /Type /Outlines\r\n/Count 0\r\n>>\r\n"), test::pdfObject(data, 4));
    // The fourteen fonts F1 to F14 take objects 5 to 18, so font n is object n + 4. Only the first
    // and the last are checked.
    EXPECT_EQ(QByteArray("<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F1\r\n/BaseFont /Helvetica\r\n"
                         "/Encoding /WinAnsiEncoding\r\n>>\r\n"),
              test::pdfObject(data, 5));
    EXPECT_TRUE(test::pdfObject(data, 18).contains("/Name /F14\r\n/BaseFont /ZapfDingbats\r\n"));
    EXPECT_EQ(QByteArray("<< /Type /Pages\r\n/Kids [\r\n22 0 R\r\n]\r\n/Count 1\r\n>>\r\n"),
              test::pdfObject(data, 19));
    const QByteArray res = test::pdfObject(data, 20);
    EXPECT_TRUE(res.startsWith("<< /ProcSet [ /PDF /Text /ImageC]\r\n/XObject << \r\n/Im1 21 0 R\r\n>>\r\n"
                               "/Font << \r\n/F1 5 0 R \r\n"));
    EXPECT_TRUE(res.endsWith("/F14 18 0 R \r\n>>\r\n>>\r\n"));

    // The image: 8-bit indices with a 256-entry palette, one Flate stream, a line break before endstream.
    const QByteArray image = test::pdfObject(data, 21);
    // The match ends right after "stream\r\n". Latin-1 turns each byte into one character, so its
    // length is also the byte offset at which the compressed pixels begin.
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral("^<< /Type /XObject\r\n/Subtype /Image\r\n/Width 60\r\n/Height 80\r\n"
                           "/ColorSpace \\[/Indexed /DeviceRGB 255 <((?:[0-9A-F]{6} ){256})>\\]\r\n"
                           "/BitsPerComponent 8\r\n/Length (\\d+)\r\n/Name /Im1\r\n"
                           "/Filter \\[/FlateDecode\\]\r\n>>\r\nstream\r\n"))
            .match(QString::fromLatin1(image));
    ASSERT_TRUE(m.hasMatch()) << image.left(300).toStdString();
    const qsizetype imageLen = m.captured(2).toLongLong();
    EXPECT_EQ(qsizetype(m.capturedLength(0)) + imageLen + 13, qsizetype(image.size())); // "\r\nendstream\r\n"
    const QByteArray pixels = test::inflate(image.mid(m.capturedLength(0), imageLen));
    // One index byte per pixel with no padding at the row ends: 60 * 80 = 4800 bytes.
    ASSERT_EQ(60 * 80, pixels.size());
    const int corner = static_cast<unsigned char>(pixels[2 * 60 + 2]); // inside the red corner
    // A palette entry takes seven characters, six hex digits and a space, so index 1 starts at
    // character 7. The pixel read is row 2, column 2, at offset 122.
    EXPECT_EQ(QStringLiteral("FF0000"), m.captured(1).mid(corner * 7, 6));
    // The last pixel, at offset 79 * 60 + 59 = 4799, lies outside the frame, header bar and text,
    // so it must be white.
    const int paper = static_cast<unsigned char>(pixels[79 * 60 + 59]);
    EXPECT_EQ(QStringLiteral("FFFFFF"), m.captured(1).mid(paper * 7, 6));

    EXPECT_EQ(QByteArray("<< /Type /Page\r\n/Parent 19 0 R\r\n/MediaBox [ 0 0 596 842]\r\n/Contents 2 0 R\r\n"
                         "/Resources 20 0 R\r\n>>\r\n"),
              test::pdfObject(data, 22));
    EXPECT_EQ(QByteArray("<< /Type /Catalog\r\n/Pages 19 0 R\r\n/Outlines 4 0 R\r\n>>\r\n"),
              test::pdfObject(data, 23));

    const QString info = pdfinfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+596 x 842 pts"))))
        << info.toStdString();
    // qpdf exits with 0 only when it finds neither errors nor warnings, so this also catches
    // damage that it could repair.
    const test::ToolRun check = test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(0, check.exitCode) << check.out.toStdString();
}

TEST(PdfWriter, WithoutCompressionStreamsAreRawAndJpegKeepsItsFilter) {
    const QString path = test::freshDir(QStringLiteral("pdfraw")) + QStringLiteral("/raw.pdf");
    TPrintPDF pdf;
    pdf.FileName = path;
    pdf.Compress = false;
    pdf.BeginDoc();
    pdf.DrawBitmap(0, 0, test::reportPage(QSize(40, 50), 1));
    pdf.NewPage();
    EXPECT_EQ(2, pdf.PageNumber());
    pdf.DrawJpeg(0, 0, test::reportPage(QSize(30, 20), 2));
    pdf.EndDoc();

    // 2 pages, 2 images: pages tree 21, resources 22, images 23-24, pages 25-26, catalog 27.
    const QByteArray data = test::readAll(path);
    ASSERT_EQ(QString(), test::checkXref(data));
    // The second page adds a content and a length object in front of the outlines, which moves the
    // pages tree from 19 to 21. The second image and page object bring the catalog to 27.
    EXPECT_TRUE(data.contains("trailer\r\n<< /Size 28\r\n/Root 27 0 R\r\n"));
    EXPECT_EQ(QByteArray("<< /Length 3 0 R\r\n >>\r\nstream\r\nq\r\n596 0 0 842 0 0 cm\r\n/Im1 Do\r\nQ\r\n"
                         "endstream\r\n"),
              test::pdfObject(data, 2));
    // The raw content counts 3 + 20 + 9 + 3 = 35 bytes over its four lines, line ends included.
    EXPECT_EQ(QByteArray("35\r\n"), test::pdfObject(data, 3));
    EXPECT_TRUE(
        test::pdfObject(data, 4).contains("stream\r\nq\r\n596 0 0 842 0 0 cm\r\n/Im2 Do\r\nQ\r\nendstream"));
    EXPECT_TRUE(test::pdfObject(data, 21).contains("/Kids [\r\n25 0 R\r\n26 0 R\r\n]\r\n/Count 2\r\n"));
    EXPECT_TRUE(test::pdfObject(data, 22).contains("/Im1 23 0 R\r\n/Im2 24 0 R\r\n"));

    const QByteArray indexed = test::pdfObject(data, 23);
    EXPECT_FALSE(indexed.contains("/Filter"));
    EXPECT_TRUE(indexed.contains("/Length 2000\r\n/Name /Im1\r\n>>\r\nstream\r\n"));
    // The 8 bytes of "stream\r\n", then 40 * 50 = 2000 raw indices, then 13 bytes for
    // "\r\nendstream\r\n" must end exactly at the end of the body.
    EXPECT_EQ(qsizetype(indexed.indexOf("stream\r\n") + 8 + 2000 + 13), qsizetype(indexed.size()));
    const QByteArray jpeg = test::pdfObject(data, 24);
    EXPECT_TRUE(jpeg.contains("/ColorSpace /DeviceRGB\r\n"));
    // FF D8 is the start marker of a JPEG file: the encoded image is stored as it is and needs its
    // filter even with Compress off.
    EXPECT_TRUE(jpeg.contains("/Name /Im2\r\n/Filter [/DCTDecode]\r\n>>\r\nstream\r\n\xFF\xD8"));

    const QString list = test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).out;
    // The columns are page, image number, type, width, height, colour, components, bits and
    // encoding. Raw pixels are listed as "image", the second picture as "jpeg".
    EXPECT_TRUE(list.contains(
        QRegularExpression(QStringLiteral("\n\\s*1\\s+0\\s+image\\s+40\\s+50\\s+index\\s+1\\s+8\\s+image"))))
        << list.toStdString();
    EXPECT_TRUE(list.contains(
        QRegularExpression(QStringLiteral("\n\\s*2\\s+1\\s+image\\s+30\\s+20\\s+rgb\\s+3\\s+8\\s+jpeg"))))
        << list.toStdString();
    const test::ToolRun check = test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(0, check.exitCode) << check.out.toStdString();
}

TEST(PdfWriter, InformationTextsStayValidPdfStrings) {
    const QString path = test::freshDir(QStringLiteral("pdfinfo")) + QStringLiteral("/info.pdf");
    TPrintPDF pdf;
    pdf.FileName = path;
    // The parenthesis is never closed. Unescaped in a PDF string it would swallow the ")" that
    // ends the title.
    pdf.Title = QStringLiteral("Karta (kopia");
    // Letters such as ż and ś are missing from PDFDocEncoding, so the text has to be stored as
    // Unicode for pdfinfo to show it again.
    pdf.Author = QStringLiteral("Zażółć gęślą jaźń");
    pdf.BeginDoc();
    pdf.DrawBitmap(0, 0, test::reportPage(QSize(20, 20), 1));
    pdf.EndDoc();
    const QString info = pdfinfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Karta \\(kopia\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Zażółć gęślą jaźń\n"))))
        << info.toStdString();
    EXPECT_EQ(0, test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode);
}

TEST(PdfWriter, TemporaryImagesAreRemovedOnSuccessAndOnError) {
    const QString dir = test::freshDir(QStringLiteral("pdftmp"));
    {
        // Created before the writer, so that TMPDIR already points at the fresh folder when the
        // writer starts, and destroyed after it, as locals go in reverse order.
        test::TmpDirGuard tmp(QStringLiteral("pdftmp-ok"));
        TPrintPDF pdf;
        pdf.FileName = dir + QStringLiteral("/ok.pdf");
        pdf.BeginDoc();
        pdf.DrawBitmap(0, 0, test::reportPage(QSize(30, 30), 1));
        pdf.NewPage();
        pdf.DrawJpeg(0, 0, test::reportPage(QSize(30, 30), 2));
        EXPECT_FALSE(tmp.leftovers().isEmpty()); // images wait in the private folder
        pdf.EndDoc();
        // Checked while pdf is still alive: EndDoc itself has to clean up, not the destructor.
        EXPECT_EQ(QStringList(), tmp.leftovers());
        EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/ok.pdf")));
    }
    {
        // The target lies under a regular file: EndDoc fails, nothing is left anywhere.
        QFile plain(dir + QStringLiteral("/plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        test::TmpDirGuard tmp(QStringLiteral("pdftmp-err"));
        TPrintPDF pdf;
        pdf.FileName = dir + QStringLiteral("/plain/bad.pdf");
        pdf.BeginDoc();
        pdf.DrawBitmap(0, 0, test::reportPage(QSize(30, 30), 1));
        EXPECT_THROW(pdf.EndDoc(), output::OutputError);
        EXPECT_EQ(QStringList(), tmp.leftovers());
        // The exact list, hidden entries included, shows that no partly written file stayed beside
        // the target.
        EXPECT_EQ(QStringList({QStringLiteral("ok.pdf"), QStringLiteral("plain")}),
                  QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    {
        test::TmpDirGuard tmp(QStringLiteral("pdftmp-null"));
        TPrintPDF pdf;
        pdf.FileName = dir + QStringLiteral("/null.pdf");
        pdf.BeginDoc();
        pdf.DrawBitmap(0, 0, test::reportPage(QSize(30, 30), 1));
        // The bitmap drawn before is already waiting as a temporary file, so the failing call has
        // to remove the images of earlier pages too.
        EXPECT_THROW(pdf.DrawJpeg(0, 0, QImage()), output::OutputError);
        EXPECT_EQ(QStringList(), tmp.leftovers());
        EXPECT_THROW(pdf.EndDoc(), output::OutputError); // the document was abandoned
        EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/null.pdf")));
    }
}
