#include "app/MainWindow.h"
#include "app/Navigator.h"

#include "RecordingPlatform.h"
#include "reckoning/KuaReading.h"
#include "report/ReadingFile.h"
#include "report/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

enum class Kind { File, Pipe, Folder };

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

QTEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
