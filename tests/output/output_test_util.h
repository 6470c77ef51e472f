#pragma once
// Helpers of the output tests: synthetic report pages, running poppler/qpdf, reading PDFs.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kelm::test {

// A page that looks like a report page: white paper, a red frame in the top-left corner,
// a grey header bar and lines of black text.
QImage reportPage(QSize pixels, int pageNo);

struct ToolRun {
    int exitCode = -1;
    QString out; // stdout + stderr
};
ToolRun runTool(const QString& program, const QStringList& args);

QByteArray readAll(const QString& path);

// Checks the cross-reference table of a PDF we wrote: every line 20 bytes, each entry points at
// its "n 0 obj" line, startxref points at "xref". Returns an empty string or what is wrong.
QString checkXref(const QByteArray& pdf);

// The body of object n (between "n 0 obj\r\n" and "endobj"), found through the xref table.
QByteArray pdfObject(const QByteArray& pdf, int n);

// The bytes between "stream\r\n" and "endstream" of an object body, given its /Length.
QByteArray streamData(const QByteArray& objectBody, qsizetype length);

QByteArray inflate(const QByteArray& zlibData);

// Sets TMPDIR to a fresh folder for the lifetime of the guard, so a test can see what the
// writers leave in the temporary folder.
class TmpDirGuard {
public:
    explicit TmpDirGuard(const QString& name);
    ~TmpDirGuard();
    TmpDirGuard(const TmpDirGuard&) = delete;
    TmpDirGuard& operator=(const TmpDirGuard&) = delete;
    QStringList leftovers() const;

private:
    QByteArray m_old;
    QString m_dir;
};

} // namespace kelm::test
