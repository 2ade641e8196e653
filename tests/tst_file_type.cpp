#include "platform/Branding.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ReadingType = QStringLiteral("application/x-velmora-reading");

// One key of the desktop entry's main group, as the desktop reads it.
QString DesktopEntryValue(const QString& key) {
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = key.toUtf8() + '=';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return {};
}

} // namespace

// Reading files are a type of their own on the desktop: the installed shared-mime-info package
// builds into the database the desktop's file managers read, maps "*.kua" to the type, and the
// desktop entry offers the program for it, with the file's name on its command line.
class TestFileType : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nameGivesTheType_data();
    void nameGivesTheType();
    void typeIsDescribed();
    void desktopEntryOpensTheType();

private:
    QTemporaryDir m_dataHome;
};

void TestFileType::initTestCase() {
    QVERIFY(m_dataHome.isValid());
    const QString packages = m_dataHome.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral(MIME_PACKAGE), packages + QLatin1String("/velmora.xml")));

    // As a distribution's package trigger does after installing the file; it reports a broken one.
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome.path());
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("update-mime-database"), {m_dataHome.filePath(QStringLiteral("mime"))});
    QVERIFY2(update.waitForFinished(60000), "update-mime-database (shared-mime-info) did not run");
    QCOMPARE(update.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(update.readAllStandardError()), QString());
    QVERIFY(QFile::exists(m_dataHome.filePath(QStringLiteral("mime/mime.cache"))));

    // The database built above, over the system's own, as a file manager of this user sees them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}

void TestFileType::nameGivesTheType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reading");

    QTest::newRow("saved reading") << QStringLiteral("Mary Smith.kua") << true;
    // The program refuses these names, so the desktop must not offer it for them.
    QTest::newRow("upper-case extension") << QStringLiteral("mary.KUA") << false;
    QTest::newRow("kua without a dot") << QStringLiteral("marykua") << false;
    QTest::newRow("another extension after it") << QStringLiteral("mary.kua.txt") << false;
}

void TestFileType::nameGivesTheType() {
    QFETCH(QString, name);
    QFETCH(bool, reading);

    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    QCOMPARE(type.name() == ReadingType, reading);
}

void TestFileType::typeIsDescribed() {
    const QMimeType type = QMimeDatabase().mimeTypeForName(ReadingType);
    QVERIFY(type.isValid());
    QCOMPARE(type.comment(), QLatin1String(velmora::branding::Name) + QLatin1String(" reading"));
    QCOMPARE(type.iconName(), QLatin1String(velmora::branding::AppId));
    QCOMPARE(type.globPatterns(), QStringList{QStringLiteral("*.kua")});
}

void TestFileType::desktopEntryOpensTheType() {
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {QStringLiteral(DESKTOP_ENTRY)});
    QVERIFY2(validate.waitForFinished(60000), "desktop-file-validate (desktop-file-utils) did not run");
    QCOMPARE(QString::fromLocal8Bit(validate.readAllStandardOutput() + validate.readAllStandardError()), QString());
    QCOMPARE(validate.exitCode(), 0);

    QCOMPARE(DesktopEntryValue(QStringLiteral("MimeType")), ReadingType + QLatin1Char(';'));
    // One file at a time, its local path, as the program's command line takes it.
    QVERIFY(DesktopEntryValue(QStringLiteral("Exec")).endsWith(QLatin1String(" %f")));
}

QTEST_GUILESS_MAIN(TestFileType)
#include "tst_file_type.moc"
