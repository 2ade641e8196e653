/*
 * Starts the probe program named by START_PROBE in child processes and judges each start-up only
 * by the lines the probe prints on standard output. Each run gets its own temporary configuration
 * and runtime folders through XDG_CONFIG_HOME and XDG_RUNTIME_DIR, so neither the broken settings
 * nor the check for a copy already running touch the user's own. The settings test breaks the
 * store before start-up. The copies test starts five at once and sorts them by their first line.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Four ways of breaking the settings store before start-up, one per data row.
enum class Settings { Garbage, NotADate, FileIsAFolder, FolderIsAFile };

// The lines the probe has printed so far.
QStringList Lines(QProcess& process) {
    QStringList lines;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

} // namespace

// Real start-ups of the program in child processes: a settings store that is broken or cannot be
// written does not stop start-up, and of copies started all at once exactly one runs.
class TestHostileStart : public QObject {
    Q_OBJECT

private slots:
    void brokenSettingsDoNotStopStartUp_data();
    void brokenSettingsDoNotStopStartUp();
    void ofFiveCopiesStartedAtOnceOneRuns();
};

void TestHostileStart::brokenSettingsDoNotStopStartUp_data() {
    QTest::addColumn<Settings>("settings");
    QTest::newRow("file of binary garbage") << Settings::Garbage;
    QTest::newRow("stored date is no date") << Settings::NotADate;
    QTest::newRow("settings file is a folder (unreadable, unwritable)") << Settings::FileIsAFolder;
    QTest::newRow("settings folder is a file (unwritable)") << Settings::FolderIsAFile;
}

void TestHostileStart::brokenSettingsDoNotStopStartUp() {
    QFETCH(Settings, settings);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    // The program's folder is made first so that each case can put a file into it or replace it.
    QVERIFY(QDir().mkpath(config + QLatin1String("/Velmora")) && QDir().mkpath(runtime));
    // Owner-only access, as Qt expects of a runtime directory.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString file = config + QLatin1String("/Velmora/Velmora.conf");
    QFile settingsFile(file);
    switch (settings) {
    case Settings::Garbage: {
        // The explicit length keeps the embedded NUL, where a plain C string would end; 4096
        // computed filler bytes follow.
        QByteArray garbage("[Settings\n\0\xff\xfe=\n", 16);
        for (int index = 0; index < 4096; ++index)
            garbage.append(static_cast<char>(index * 7919 % 256));
        QVERIFY(settingsFile.open(QIODevice::WriteOnly) && settingsFile.write(garbage) == garbage.size());
        settingsFile.close();
        break;
    }
    case Settings::NotADate:
        QVERIFY(settingsFile.open(QIODevice::WriteOnly));
        settingsFile.write("[Settings]\nLastReminderDate=\"31 February, or so\"\n");
        settingsFile.close();
        break;
    case Settings::FileIsAFolder:
        // A folder stands where the settings file should be, so it can be neither read nor written
        // as a file.
        QVERIFY(QDir().mkpath(file));
        break;
    case Settings::FolderIsAFile:
        // The settings folder becomes an empty file, so nothing can be made under it; the
        // temporary QFile closes it at once.
        QVERIFY(QDir(config + QLatin1String("/Velmora")).removeRecursively());
        QVERIFY(QFile(config + QLatin1String("/Velmora")).open(QIODevice::WriteOnly));
        break;
    }

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(START_PROBE), {});
    // The one-minute limit turns a hang at start-up into a failure instead of a stalled run.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    // The main window, and no message: a broken store skips the update reminder silently.
    QCOMPARE(Lines(probe), QStringList{QStringLiteral("main window")});
}

void TestHostileStart::ofFiveCopiesStartedAtOnceOneRuns() {
    // All five are started before any is read, so they race for the one place.
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int index = 0; index < 5; ++index) {
        copies.push_back(std::make_unique<QProcess>());
        // The hold argument keeps the copy that runs alive, so the later copies still find it
        // running.
        copies.back()->start(QStringLiteral(START_PROBE), {QStringLiteral("hold")});
    }

    int running = 0;
    int refused = 0;
    // Copies are checked in start order, but any one of them may be the one that runs.
    for (const auto& copy : copies) {
        QVERIFY(copy->waitForStarted());
        // The one that runs says so and keeps running; a refused copy says why and ends by itself.
        while (!copy->canReadLine() && copy->state() == QProcess::Running)
            copy->waitForReadyRead(60000);
        // This is empty when a copy ended without printing, and the comparison below then fails.
        const QString first = QString::fromUtf8(copy->readLine()).trimmed();
        if (first == QLatin1String("main window")) {
            ++running;
            continue;
        }
        QVERIFY(copy->waitForFinished(60000));
        // A refused copy prints exactly these two lines and nothing after them.
        QCOMPARE(QStringList{first} + Lines(*copy),
                 QStringList({QStringLiteral("message: Application is already running"), QStringLiteral("ended")}));
        ++refused;
    }
    QCOMPARE(running, 1);
    QCOMPARE(refused, 4);
    // The running copy never ends by itself, so each copy is killed and waited for, and none
    // outlives its QProcess.
    for (const auto& copy : copies) {
        copy->kill();
        copy->waitForFinished();
    }
}

QTEST_GUILESS_MAIN(TestHostileStart)
#include "tst_hostile_start.moc"
