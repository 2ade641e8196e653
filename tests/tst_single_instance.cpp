#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is at the lock's place before a copy starts.
enum class Lock {
    None,
    LiveHolder,
    KilledHolder,
    Empty,
    Garbage,
    UnreadableGarbage,
    EmptyFolder,
    FolderWithFiles,
    DanglingLink,
    LinkToAFile
};

// What the copy that starts then does: takes the lock and holds it, starts without holding one, or
// is refused.
enum class Outcome { Holds, StartsWithoutLock, Refused };

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Garbage() {
    QByteArray garbage("\xff\xfe not a lock\n\n\n", 16);
    for (int index = 0; index < 512; ++index)
        garbage.append(static_cast<char>(index * 7919 % 256));
    return garbage;
}

} // namespace

// Real processes and the real lock: a copy that runs keeps it and a second is refused, while
// nothing else left at the lock's place (a copy that died, a broken file, a folder, a link) keeps the
// program from starting.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void brokenLockNeverBlocksAStart_data();
    void brokenLockNeverBlocksAStart();
    void runningProgramHoldsTheLock();
    void fallbackLockIsPrivate_data();
    void fallbackLockIsPrivate();

private:
    static QString lockPath();
    static qint64 lockHolderPid(const QString& path = lockPath());
    // Runs a holder that keeps its claim; nullptr when it did not get one.
    std::unique_ptr<QProcess> startHolder(const QProcessEnvironment& environment = {});
    static QString tryClaim(const QProcessEnvironment& environment = {});

    std::vector<std::unique_ptr<QProcess>> m_processes;
    QTemporaryDir m_elsewhere;
};

QString TestSingleInstance::lockPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1String("/velmora.lock");
}

qint64 TestSingleInstance::lockHolderPid(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
}

void TestSingleInstance::init() {
    // Whatever an earlier run left behind.
    const QFileInfo lock(lockPath());
    if (lock.isDir() && !lock.isSymLink())
        QDir(lockPath()).removeRecursively();
    else
        QFile::remove(lockPath());
}

void TestSingleInstance::cleanup() {
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished();
    }
    m_processes.clear();
}

std::unique_ptr<QProcess> TestSingleInstance::startHolder(const QProcessEnvironment& environment) {
    auto process = std::make_unique<QProcess>();
    if (!environment.isEmpty())
        process->setProcessEnvironment(environment);
    process->start(QStringLiteral(INSTANCE_HOLDER), {QStringLiteral("hold")});
    if (!process->waitForStarted() || !process->waitForReadyRead(20000))
        return nullptr;
    if (process->readLine() != "claimed\n")
        return nullptr;
    return process;
}

QString TestSingleInstance::tryClaim(const QProcessEnvironment& environment) {
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(QStringLiteral(INSTANCE_HOLDER), {});
    if (!process.waitForFinished(20000))
        return QStringLiteral("did not finish");
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

void TestSingleInstance::brokenLockNeverBlocksAStart_data() {
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("copy that runs") << Lock::LiveHolder << Outcome::Refused;
    QTest::newRow("copy that was killed") << Lock::KilledHolder << Outcome::Holds;
    // Fresh, as a crash between making the lock and writing it leaves it.
    QTest::newRow("empty file") << Lock::Empty << Outcome::Holds;
    QTest::newRow("garbage") << Lock::Garbage << Outcome::Holds;
    QTest::newRow("unreadable garbage") << Lock::UnreadableGarbage << Outcome::Holds;
    QTest::newRow("empty folder") << Lock::EmptyFolder << Outcome::Holds;
    QTest::newRow("folder with files") << Lock::FolderWithFiles << Outcome::StartsWithoutLock;
    QTest::newRow("link to nothing") << Lock::DanglingLink << Outcome::Holds;
    QTest::newRow("link to another file") << Lock::LinkToAFile << Outcome::Holds;
}

void TestSingleInstance::brokenLockNeverBlocksAStart() {
    QFETCH(Lock, lock);
    QFETCH(Outcome, outcome);
    const QString path = lockPath();
    const QString elsewhere = m_elsewhere.filePath(QStringLiteral("someone's file"));
    QVERIFY(Write(elsewhere, "keep me"));

    std::unique_ptr<QProcess> running;
    switch (lock) {
    case Lock::None:
        break;
    case Lock::LiveHolder:
    case Lock::KilledHolder:
        running = startHolder();
        QVERIFY(running);
        if (lock == Lock::KilledHolder) {
            running->kill(); // SIGKILL: no chance to remove its lock
            QVERIFY(running->waitForFinished());
            running.reset();
            QVERIFY(QFile::exists(path));
        }
        break;
    case Lock::Empty:
        QVERIFY(Write(path, {}));
        break;
    case Lock::Garbage:
    case Lock::UnreadableGarbage:
        QVERIFY(Write(path, Garbage()));
        if (lock == Lock::UnreadableGarbage)
            QVERIFY(chmod(QFile::encodeName(path).constData(), 0) == 0);
        break;
    case Lock::EmptyFolder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Lock::FolderWithFiles:
        QVERIFY(QDir().mkdir(path));
        QVERIFY(Write(path + QLatin1String("/something"), "kept"));
        break;
    case Lock::DanglingLink:
        QVERIFY(QFile::link(m_elsewhere.filePath(QStringLiteral("nothing")), path));
        break;
    case Lock::LinkToAFile:
        QVERIFY(QFile::link(elsewhere, path));
        break;
    }

    if (outcome == Outcome::Refused) {
        QCOMPARE(tryClaim(), QStringLiteral("refused"));
        QCOMPARE(tryClaim(), QStringLiteral("refused"));
        // The copy that runs is left as it was, still holding the claim.
        QCOMPARE(running->state(), QProcess::Running);
        QCOMPARE(lockHolderPid(), running->processId());
        m_processes.push_back(std::move(running));
        return;
    }

    std::unique_ptr<QProcess> started = startHolder();
    QVERIFY(started);
    if (outcome == Outcome::Holds) {
        QCOMPARE(lockHolderPid(), started->processId());
        QCOMPARE(tryClaim(), QStringLiteral("refused"));
    } else {
        QCOMPARE(tryClaim(), QStringLiteral("claimed"));
        QVERIFY(QFile::exists(path + QLatin1String("/something")));
    }
    m_processes.push_back(std::move(started));
    // Nothing is ever written through a link.
    QFile kept(elsewhere);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
}

void TestSingleInstance::runningProgramHoldsTheLock() {
    auto program = std::make_unique<QProcess>();
    program->start(QStringLiteral(VELMORA_EXECUTABLE), {});
    QVERIFY(program->waitForStarted());
    const qint64 pid = program->processId();
    QTRY_COMPARE(lockHolderPid(), pid);

    QCOMPARE(tryClaim(), QStringLiteral("refused"));
    QCOMPARE(program->state(), QProcess::Running);

    program->kill();
    QVERIFY(program->waitForFinished());
    QCOMPARE(tryClaim(), QStringLiteral("claimed"));
}

void TestSingleInstance::fallbackLockIsPrivate_data() {
    QTest::addColumn<QString>("planted"); // what another user left where the private folder goes
    QTest::newRow("nothing: the folder is made") << QString();
    QTest::newRow("a folder of another user") << "folder";
    QTest::newRow("a link to another folder") << "link";
}

// With no usable runtime folder the lock goes into a folder of this user's own, never straight into
// the shared temporary folder; one that another user planted is not used.
void TestSingleInstance::fallbackLockIsPrivate() {
    QFETCH(QString, planted);
    QTemporaryDir temporary;
    QTemporaryDir otherFolder;
    // Files where the runtime folder and Qt's own stand-in for it should be.
    const QString notAFolder = temporary.filePath(QStringLiteral("runtime"));
    const QString standIn = QStringLiteral("runtime-") + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    QVERIFY(Write(notAFolder, "not a folder"));
    QVERIFY(Write(temporary.filePath(standIn), "not a folder"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), notAFolder);
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const QString folder = temporary.filePath(QStringLiteral("velmora-") + QString::number(geteuid()));

    if (planted == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(folder));
        if (geteuid() != 0)
            QSKIP("Giving a folder to another user needs root.");
        QVERIFY(chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    } else if (planted == QLatin1String("link")) {
        QVERIFY(QFile::link(otherFolder.path(), folder));
    }

    std::unique_ptr<QProcess> first = startHolder(environment);
    QVERIFY(first);
    if (planted.isEmpty()) {
        QCOMPARE(lockHolderPid(folder + QLatin1String("/velmora.lock")), first->processId());
        struct stat info {};
        QVERIFY(lstat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QCOMPARE(info.st_uid, geteuid());
        QCOMPARE(tryClaim(environment), QStringLiteral("refused"));
    } else {
        // Started, and nothing made in what the other user controls.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QStringLiteral("runtime"), standIn, QFileInfo(folder).fileName()}));
    }
    m_processes.push_back(std::move(first));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
