#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "platform/WebLinks.h"
#include "report/ReportDocument.h"
#include "report/ReportWindow.h"
#include "ui/DetailsWindow.h"

#include "RecordingPlatform.h"
#include "reckoning/KuaReading.h"
#include "report/ReadingFile.h"
#include "report/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

enum class Kind { File, Pipe, Folder, LinkToDevice };

QByteArray Lines(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + end;
    return bytes;
}

QByteArray Encoded(const char* text) {
    return EncodeText(QString::fromUtf8(text));
}

// Written piece by piece, so a huge file never sits in the test's own memory.
bool WriteRepeated(const QString& path, const QByteArray& head, const QByteArray& body, qint64 times) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    for (qint64 index = 0; index < times; ++index) {
        if (file.write(body) != body.size())
            return false;
    }
    return true;
}

qint64 PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Files nobody saved with this program, opened through the main window's Open command: each ends
// in one of Proceed's usual messages or in a reading, without a crash, a hang or a memory spike.
class TestHostileFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithinBounds_data();
    void opensWithinBounds();
    void hostileNameShowsLiterallyAndOpensOnlyWebPages_data();
    void hostileNameShowsLiterallyAndOpensOnlyWebPages();
};

void TestHostileFiles::initTestCase() {
    // The first window pays for fonts and styles once; memory is compared after that.
    RecordingPlatform platform;
    Navigator navigator(platform);
    navigator.showMainWindow();
}

void TestHostileFiles::opensWithinBounds_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("times");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("person"); // the reading's name; empty when no reading may follow

    const QByteArray ann =
        Lines({Encoded("Ann Lee"), Encoded("Female"), Encoded("June"), Encoded("3"), Encoded("1950")});
    const QStringList none;
    const QStringList noName{QStringLiteral("Please Enter Your Name")};

    // One line of 50 MiB: only its start is read, the rest of the file is never loaded.
    QTest::newRow("one line of 50 MiB") << Kind::File << QByteArray() << QByteArray(64 * 1024, Encoded("A").at(0))
                                        << qint64(800) << none << QStringLiteral("AAAA");
    QTest::newRow("NUL bytes in and between the lines")
        << Kind::File << QByteArray("\0\0", 2) + ann.left(3) + QByteArray("\0", 1) + ann.mid(3) + QByteArray(64, '\0')
        << QByteArray() << qint64(0) << none << QStringLiteral("Ann Lee");
    QTest::newRow("NUL bytes only") << Kind::File << QByteArray(4096, '\0') << QByteArray() << qint64(0) << noName
                                    << QString();
    QTest::newRow("CR only") << Kind::File << QByteArray(ann).replace("\r\n", "\r") << QByteArray() << qint64(0) << none
                             << QStringLiteral("Ann Lee");
    QTest::newRow("LF only") << Kind::File << QByteArray(ann).replace("\r\n", "\n") << QByteArray() << qint64(0) << none
                             << QStringLiteral("Ann Lee");
    // Read as the shifted code page, UTF-16 gives a name of odd characters and no known month:
    // Proceed takes the lists as they stand, as for any file with an unknown month.
    const QString utf16 = QStringLiteral("\uFEFFAnn Lee\r\nFemale\r\nJune\r\n3\r\n1950\r\n");
    QTest::newRow("UTF-16 with a byte order mark")
        << Kind::File << QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2) << QByteArray()
        << qint64(0) << none << QStringLiteral("\u00AA\u00A9");
    // Neither may block the program or be read as a reading.
    QTest::newRow("named pipe") << Kind::Pipe << QByteArray() << QByteArray() << qint64(0) << noName << QString();
    QTest::newRow("folder") << Kind::Folder << QByteArray() << QByteArray() << qint64(0) << noName << QString();
    QTest::newRow("link to an endless device")
        << Kind::LinkToDevice << QByteArray() << QByteArray() << qint64(0) << noName << QString();
}

void TestHostileFiles::opensWithinBounds() {
    QFETCH(Kind, kind);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(qint64, times);
    QFETCH(QStringList, messages);
    QFETCH(QString, person);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hostile.kua"));
    switch (kind) {
    case Kind::File:
        QVERIFY(WriteRepeated(path, head, body, times));
        break;
    case Kind::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Kind::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }

    RecordingPlatform platform;
    platform.nextFileNames = {path};
    Navigator navigator(platform);
    MainWindow* main = navigator.showMainWindow();
    const qint64 peakBefore = PeakMemoryKiB();
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("cmdOpen")), Qt::LeftButton);

    QStringList shown;
    for (const auto& message : std::as_const(platform.messages))
        shown << message.text;
    QCOMPARE(shown, messages);
    QCOMPARE(navigator.detailsWindow() != nullptr, !person.isEmpty());
    if (!person.isEmpty())
        QVERIFY(QString::fromStdString(navigator.reading().personName).startsWith(person));
    // Bounded: the file is never loaded whole. The reading limit is 1 MiB; the rest is the windows'
    // (and, under AddressSanitizer, its quarantine of freed memory): far below the 50 MiB file.
    QVERIFY2(PeakMemoryKiB() - peakBefore < 25 * 1024,
             qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(PeakMemoryKiB() - peakBefore)));
}

void TestHostileFiles::hostileNameShowsLiterallyAndOpensOnlyWebPages_data() {
    QTest::addColumn<QString>("name");       // as a hand-made file holds it; {pipe} is a named pipe's path
    QTest::addColumn<QString>("shown");      // the name as every window shows it
    QTest::addColumn<QStringList>("opened"); // what presses on the name's addresses open

    const QString evil = QStringLiteral("Report Generated By http://evil.example/update");
    QTest::newRow("markup reading /dev/zero") << "Ann <img src=/dev/zero>"
                                              << "Ann <img src=/dev/zero>" << QStringList();
    QTest::newRow("markup reading a pipe") << "Ann <img src=\"{pipe}\">"
                                           << "Ann <img src=\"{pipe}\">" << QStringList();
    QTest::newRow("markup drawing over the window") << "<font size=7>Ann</font>"
                                                    << "<font size=7>Ann</font>" << QStringList();
    QTest::newRow("picture and file on a share")
        << "Ann <img src=\"file://host/share/p.png\"> file://host/share/run.exe"
        << "Ann <img src=\"file://host/share/p.png\"> file://host/share/run.exe" << QStringList();
    QTest::newRow("UNC-style share") << "Ann <img src=\"\\\\host\\share\\p.png\"> \\\\host\\share\\run.exe"
                                     << "Ann <img src=\"\\\\host\\share\\p.png\"> \\\\host\\share\\run.exe"
                                     << QStringList();
    // The name line puts the name into a translated text: the name's own placeholders stay text.
    QTest::newRow("placeholders") << "Ann %1 %2 %L1 %%1"
                                  << "Ann %1 %2 %L1 %%1" << QStringList();
    QTest::newRow("mail with an attachment") << "Ann mailto:x@y.example?attach=/etc/passwd"
                                             << "Ann mailto:x@y.example?attach=/etc/passwd" << QStringList();
    // Line 1 carries CR and LF as shifted bytes; the sixth line carries the rest.
    QTest::newRow("credit line forged with CR LF") << QLatin1String("Ann\r\n\r\n") + evil << QLatin1String("Ann") + evil
                                                   << QStringList{QStringLiteral("http://evil.example/update")};
    QTest::newRow("credit line forged with a line separator")
        << QStringLiteral("Ann\u2028\u2029") + evil << QLatin1String("Ann") + evil
        << QStringList{QStringLiteral("http://evil.example/update")};
    QTest::newRow("address reversed by a bidi override")
        << QStringLiteral("http://evil.example/\u202Efdp.exe") << QStringLiteral("http://evil.example/fdp.exe")
        << QStringList{QStringLiteral("http://evil.example/fdp.exe")};
}

// A reading file made by hand, opened through the main window: its name is shown as the text it is
// in the details window and the report, the report keeps its 59 lines and 15 credit lines, and a
// press on each address in the report opens nothing but a web page.
void TestHostileFiles::hostileNameShowsLiterallyAndOpensOnlyWebPages() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QStringList, opened);
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("picture"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    name.replace(QLatin1String("{pipe}"), pipe);
    shown.replace(QLatin1String("{pipe}"), pipe);
    const QString path = folder.filePath(QStringLiteral("hostile.kua"));
    QVERIFY(WriteRepeated(path, FormatReadingFile({name, "Female", "June", "3", "1950"}), {}, 0));

    RecordingPlatform platform;
    platform.nextFileNames = {path};
    Navigator navigator(platform);
    MainWindow* main = navigator.showMainWindow();
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("cmdOpen")), Qt::LeftButton);
    QVERIFY(platform.messages.isEmpty());
    QWidget* details = navigator.detailsWindow();
    QVERIFY(details);
    auto* nameLine = details->findChild<QLabel*>(QStringLiteral("lblName"));
    QCOMPARE(nameLine->text(), QLatin1String("Ms. ") + shown);
    details->grab(); // laid out and drawn as the user sees it
    for (const QLabel* label : details->findChildren<QLabel*>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

    ReportWindow report(platform, navigator.reading());
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    auto* box = report.findChild<QTextBrowser*>(QStringLiteral("RTB"));
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 59);
    QCOMPARE(lines.constFirst(), QLatin1String("Name: ") + shown);
    QCOMPARE(lines.count(ReportCreditLine()), 15);
    for (const QString& line : lines)
        QVERIFY2(!line.startsWith(QLatin1String("Report Generated By")) || line == ReportCreditLine(),
                 qPrintable(line));

    // A press on each link of the report, in order.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (!fragment.fragment().charFormat().isAnchor())
                continue;
            QTextCursor over(box->document());
            over.setPosition(fragment.fragment().position() + 1);
            box->setTextCursor(over);
            box->ensureCursorVisible();
            QTest::mousePress(box->viewport(), Qt::LeftButton, {}, box->cursorRect(over).center());
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, box->cursorRect(over).center());
        }
    }
    for (int credit = 0; credit < 15; ++credit)
        opened << HomePageAddress();
    QCOMPARE(platform.openedUrls, opened);
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
