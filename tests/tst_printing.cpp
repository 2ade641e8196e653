/*
 * Prints a report through its print button on the default printer and reads the printout back.
 * initTestCase accepts only a cups-pdf queue with pdftotext installed: it fails under CI and skips
 * elsewhere. The test records the PDF files already in the queue's output folders, clicks print,
 * and waits for exactly one new file. It then extracts that file's text and checks that each
 * non-empty line of the report appears in it, in order, with whitespace ignored. Part of the text
 * is selected first, yet every line must still appear.
 */
#include "platform/QtPlatform.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <pwd.h>
#include <unistd.h>

using namespace velmora;

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout and a non-zero exit both give an empty string, so callers take empty output as
    // failure.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where the PDF queue puts this user's files: ~/PDF of the account, as the queue sees it.
QStringList PdfFolders() {
    QStringList folders;
    if (const passwd* account = getpwuid(getuid()))
        folders.append(QString::fromLocal8Bit(account->pw_dir) + QLatin1String("/PDF"));
    // Either folder may not exist; an absent folder simply adds no files.
    folders.append(QStringLiteral("/var/spool/cups-pdf/ANONYMOUS"));
    return folders;
}

QSet<QString> PdfFiles() {
    QSet<QString> files;
    for (const QString& folder : PdfFolders()) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            files.insert(dir.filePath(name));
    }
    return files;
}

// Dropping all whitespace hides the line wrapping and spacing that pdftotext adds.
QString WithoutWhitespace(QString text) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return text.remove(whitespace);
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsTheWholeReportOnTheDefaultPrinter();
};

// CI sets up the PDF queue (scripts/start-printer.sh) and must run this test; elsewhere it skips
// when there is no such queue, and never prints on a real printer.
void TestPrinting::initTestCase() {
    const bool ci = qgetenv("CI") == "true";
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // lpstat -v prints the queue's device URI, which names the cups-pdf backend for a PDF queue.
    const QString device =
        printer.isNull() ? QString() : Run(QStringLiteral("lpstat"), {QStringLiteral("-v"), printer.printerName()});
    QString problem;
    if (printer.isNull())
        problem = QStringLiteral("There is no default printer: CUPS is not running or has no queue (run "
                                 "scripts/start-printer.sh as root).");
    else if (!device.contains(QLatin1String("cups-pdf:")))
        problem = QStringLiteral("The default printer \"%1\" is no PDF queue; this test prints only into PDF files.")
                      .arg(printer.printerName());
    else if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        problem = QStringLiteral("pdftotext (poppler-utils) is not installed.");
    if (problem.isEmpty())
        return;
    // QFAIL returns from the function, so the skip below is reached only outside CI.
    if (ci)
        QFAIL(qPrintable(problem));
    QSKIP(qPrintable(problem));
}

void TestPrinting::printsTheWholeReportOnTheDefaultPrinter() {
    QtPlatform platform;
    const KuaReading reading = MakeReading({"Printed Person", true, "15", "January", "1970"});
    ReportWindow window(platform, reading);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QTextBrowser*>(QStringLiteral("RTB"));
    // The selection covers only "Kua Number: ", while the check below expects every line of the
    // report.
    box->setTextCursor(box->document()->find(QStringLiteral("Kua Number: ")));
    QVERIFY(box->textCursor().hasSelection());

    // Files from earlier runs are subtracted later, so only this job's PDF counts.
    const QSet<QString> before = PdfFiles();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);

    // One job, one new PDF; read it once the queue has finished writing it.
    QString pdf;
    QString printed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QSet<QString> added = PdfFiles() - before;
            // No new file means the job is not yet written; two or more mean another job
            // interfered. Both keep the retry going until the timeout.
            if (added.size() != 1)
                return false;
            pdf = *added.begin();
            printed = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            // A PDF that is still being written makes pdftotext fail, and Run then gives an empty
            // string, so the wait goes on.
            return !printed.isEmpty();
        }(),
        60000);
    QFile::remove(pdf);

    // Every line of the report, in order; page numbers may stand between them.
    const QString all = WithoutWhitespace(printed);
    qsizetype from = 0;
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 30); // fifteen items and fifteen credit lines
    for (const QString& line : lines) {
        // Searching from the end of the previous match enforces the order. For example, if line
        // two occurs only before line one's match, indexOf gives -1 and the test fails.
        const qsizetype at = all.indexOf(WithoutWhitespace(line), from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing from the printout: ") + line));
        from = at + WithoutWhitespace(line).size();
    }
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
