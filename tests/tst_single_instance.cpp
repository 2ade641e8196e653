#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Two real processes and the real lock: the first copy holds it, a second is refused while the
// first runs, and a copy that was killed leaves nothing that blocks the next start.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondCopyIsRefusedWhileTheFirstRuns();
    void lockOfAKilledCopyDoesNotBlock();
    void runningProgramHoldsTheLock();

private:
    static QString lockPath();
    static qint64 lockHolderPid();
    // Runs a holder that keeps its claim; nullptr when it did not get the lock.
    std::unique_ptr<QProcess> startHolder();
    static QString tryClaim();

    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QString TestSingleInstance::lockPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1String("/velmora.lock");
}

qint64 TestSingleInstance::lockHolderPid() {
    QFile file(lockPath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
}

void TestSingleInstance::init() {
    // Whatever an earlier run left behind.
    QFile::remove(lockPath());
}

void TestSingleInstance::cleanup() {
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished();
    }
    m_processes.clear();
}

std::unique_ptr<QProcess> TestSingleInstance::startHolder() {
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(INSTANCE_HOLDER), {QStringLiteral("hold")});
    if (!process->waitForStarted() || !process->waitForReadyRead())
        return nullptr;
    if (process->readLine() != "claimed\n")
        return nullptr;
    return process;
}

QString TestSingleInstance::tryClaim() {
    QProcess process;
    process.start(QStringLiteral(INSTANCE_HOLDER), {});
    if (!process.waitForFinished())
        return QStringLiteral("did not finish");
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

void TestSingleInstance::secondCopyIsRefusedWhileTheFirstRuns() {
    std::unique_ptr<QProcess> first = startHolder();
    QVERIFY(first);

    QCOMPARE(tryClaim(), QStringLiteral("refused"));
    QCOMPARE(tryClaim(), QStringLiteral("refused"));

    // The first copy is left as it was, still holding the claim.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(lockHolderPid(), first->processId());
    m_processes.push_back(std::move(first));
}

void TestSingleInstance::lockOfAKilledCopyDoesNotBlock() {
    std::unique_ptr<QProcess> first = startHolder();
    QVERIFY(first);
    first->kill(); // SIGKILL: no chance to remove its lock
    QVERIFY(first->waitForFinished());
    QVERIFY(QFile::exists(lockPath()));

    QCOMPARE(tryClaim(), QStringLiteral("claimed"));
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
