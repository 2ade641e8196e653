/*
 * Checks how a saved reading is opened through a Navigator over a RecordingPlatform, using reading
 * files written into a temporary folder: an empty file, a month that is not in the list, a refused
 * file name, and a save-then-reopen round trip. Each test queues file names in nextFileNames for
 * the platform's file dialogs and clicks buttons by object name. It then compares the platform's
 * recorded events and messages, the Navigator's current windows, and the reading the Navigator
 * holds.
 */
#include "app/MainWindow.h"
#include "app/Navigator.h"

#include "RecordingPlatform.h"
#include "reckoning/KuaReading.h"
#include "report/ReadingFile.h"
#include "ui/DetailsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

// True only if the file opened and every byte was written; an empty array succeeds once the file
// is open, which the empty-file test depends on.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// findChild searches all descendants by object name, so buttons inside nested layouts are found; a
// null window gives a null button and a recorded failure.
void Click(QWidget* window, const char* name) {
    auto* button = window ? window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Runs pending deleteLater requests, so windows the Navigator replaced are destroyed before the
// next lookup.
void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestReopenReading : public QObject {
    Q_OBJECT

private slots:
    void emptyFileReachesTheNameCheck();
    void monthOutsideTheListKeepsTheSelection();
    void refusedFileNameLeavesTheMainWindowAsItWas();
    void savedReadingReopensToTheSameReading();
};

// A zero-byte file gets past the open dialog and stops at the name check; the main window stays
// current and no details window is made.
void TestReopenReading::emptyFileReachesTheNameCheck() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("emptied.kua"));
    QVERIFY(WriteAll(path, {}));
    RecordingPlatform platform;
    platform.nextFileNames = {path};
    Navigator navigator(platform);
    MainWindow* main = navigator.showMainWindow();
    Click(main, "cmdOpen");
    QCOMPARE(platform.events, QStringList({"open-dialog", "message: Please Enter Your Name"}));
    QCOMPARE(navigator.mainWindow(), main);
    QVERIFY(!navigator.detailsWindow());
}

// "Smarch" matches no list item, yet no message is shown; birthDate 1980-01-10 takes the day 10
// and year 1980 with the fallback month 1.
void TestReopenReading::monthOutsideTheListKeepsTheSelection() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odd.kua"));
    QVERIFY(WriteAll(path, FormatReadingFile({"Ann", "Female", "Smarch", "10", "1980"})));
    RecordingPlatform platform;
    platform.nextFileNames = {path};
    Navigator navigator(platform);
    Click(navigator.showMainWindow(), "cmdOpen");
    QVERIFY(platform.messages.isEmpty());
    QVERIFY(navigator.detailsWindow());
    // The month list stayed at its load item, January, and Proceed took that.
    QCOMPARE(navigator.reading().birthMonth, std::string("January"));
    QCOMPARE(navigator.reading().birthDate, (CalendarDate{1980, 1, 10}));
    QCOMPARE(navigator.reading().personName, std::string("Ann"));
    QCOMPARE(navigator.reading().sex, std::string("Female"));
}

// The content is a valid May reading, so the refusal comes from the upper-case extension; the
// combo box still on January shows nothing was loaded.
void TestReopenReading::refusedFileNameLeavesTheMainWindowAsItWas() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reading.KUA"));
    QVERIFY(WriteAll(path, FormatReadingFile({"Ann", "Female", "May", "10", "1980"})));
    RecordingPlatform platform;
    platform.nextFileNames = {path};
    Navigator navigator(platform);
    MainWindow* main = navigator.showMainWindow();
    Click(main, "cmdOpen");
    QCOMPARE(platform.events, QStringList({"open-dialog", "message: Please Check The File."}));
    QCOMPARE(navigator.mainWindow(), main);
    QCOMPARE(main->findChild<QComboBox*>(QStringLiteral("cboMonth"))->currentText(), QStringLiteral("January"));
}

// Round trip with a non-ASCII name and the leap day 1904-02-29: open, save through the report, go
// back, and open the saved file again.
void TestReopenReading::savedReadingReopensToTheSameReading() {
    QTemporaryDir folder;
    const QString original = folder.filePath(QStringLiteral("original.kua"));
    const QString saved = folder.filePath(QStringLiteral("saved.kua"));
    QVERIFY(WriteAll(original, FormatReadingFile({QStringLiteral("Zoë 李"), "Male", "February", "29", "1904"})));
    RecordingPlatform platform;
    // Consumed in order: the first Open, the report's Save, and the second Open.
    platform.nextFileNames = {original, saved, saved};
    Navigator navigator(platform);
    Click(navigator.showMainWindow(), "cmdOpen");
    FlushDeletes();
    DetailsWindow* details = navigator.detailsWindow();
    QVERIFY(details);
    const KuaReading first = navigator.reading();
    QCOMPARE(first.birthYear, std::string("1903")); // the Kua year

    // Details > Save shows the report modally; its Save writes the reading, then it is closed.
    QString shownReport;
    // The report runs modally and the click below blocks until it closes, so this zero-delay timer
    // is queued first and fires inside the modal loop.
    QTimer::singleShot(0, this, [&] {
        QWidget* report = QApplication::activeModalWidget();
        if (!report || report->objectName() != QLatin1String("frmSave"))
            return;
        shownReport = report->findChild<QTextBrowser*>(QStringLiteral("RTB"))->toPlainText();
        Click(report, "cmdSave");
        report->close();
    });
    Click(details, "cmdPrint");
    QVERIFY(shownReport.startsWith(QStringLiteral("Name: Zoë 李\n")));
    // Byte-equal files show that saving writes the same format that was read.
    QCOMPARE(ReadAll(saved), ReadAll(original));

    // Back to a fresh main window, and Open gives the same reading again.
    Click(details, "cmdBack");
    FlushDeletes();
    QVERIFY(navigator.mainWindow());
    Click(navigator.mainWindow(), "cmdOpen");
    FlushDeletes();
    QVERIFY(navigator.detailsWindow());
    QVERIFY(platform.messages.isEmpty());
    // Compared field by field against the copy taken after the first open.
    const KuaReading& again = navigator.reading();
    QCOMPARE(again.personName, first.personName);
    QCOMPARE(again.sex, first.sex);
    QCOMPARE(again.birthDate, first.birthDate);
    QCOMPARE(again.birthYear, first.birthYear);
    QCOMPARE(again.kuaNumber, first.kuaNumber);
    QCOMPARE(again.success, first.success);
}

QTEST_MAIN(TestReopenReading)
#include "tst_reopen_reading.moc"
