#include "RecordingPlatform.h"

#include "reckoning/Reckoning.h"
#include "report/ReadingFile.h"
#include "report/ReadingFileCommands.h"
#include "report/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;
using velmora::testing::RecordingPlatform;

Q_DECLARE_METATYPE(velmora::ReadingFileEntries)

namespace {

KuaReading ReadingFor(const QString& name, bool male, const char* day, const char* month, const char* year) {
    const std::string utf8 = name.toStdString();
    KuaReading reading = CaptureReading({utf8, male, day, month, year});
    Reckon(reading);
    return reading;
}

QByteArray Lines(std::initializer_list<QByteArray> lines, const QByteArray& end = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + end;
    return bytes;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The code page as the C library's character map describes it: byte -> Unicode code point.
std::map<int, char32_t> OracleCodePage(const QString& charmapPath) {
    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), charmapPath});
    if (!gunzip.waitForFinished() || gunzip.exitCode() != 0)
        return {};
    std::map<int, char32_t> table;
    static const QRegularExpression entry(QStringLiteral("^<U([0-9A-Fa-f]{4,8})>\\s+/x([0-9a-fA-F]{2})\\b"),
                                          QRegularExpression::MultilineOption);
    auto matches = entry.globalMatch(QString::fromLatin1(gunzip.readAllStandardOutput()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        table[match.captured(2).toInt(nullptr, 16)] = match.captured(1).toUInt(nullptr, 16);
    }
    return table;
}

// What SaveReadingFile reported when run in a child process whose files may grow to at most
// limitBytes: "saved", "silent", or the message's text.
QString SaveUnderFileSizeLimit(const QString& path, const KuaReading& reading, rlim_t limitBytes) {
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // Over the limit a write then fails with EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        RecordingPlatform platform;
        platform.nextFileNames.push_back(path);
        const bool saved = SaveReadingFile(platform, reading, nullptr);
        QByteArray outcome = saved ? QByteArray("saved") : QByteArray("silent");
        if (!platform.messages.isEmpty()) {
            const auto& message = platform.messages.constFirst();
            outcome = (message.icon == MessageIcon::Stop ? "stop: " : "other: ") + message.text.toUtf8();
        }
        const ssize_t written = write(channel[1], outcome.constData(), static_cast<size_t>(outcome.size()));
        _exit(written == outcome.size() ? 0 : 1);
    }
    close(channel[1]);
    QByteArray outcome;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0)
        outcome.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<child failed>");
    return QString::fromUtf8(outcome);
}

} // namespace

class TestReadingFile : public QObject {
    Q_OBJECT

private slots:
    void byteVectors_data();
    void byteVectors();
    void decodingDropsBytesBelow85();
    void tableMatchesTheCodePageOracle();
    void nameThatFitsGivesExactlyFiveLines();
    void nameThatDoesNotFitAddsAWholeNameLine();
    void parse_data();
    void parse();
    void hostileFileIsReadWithinBounds();
    void saveThenOpen_data();
    void saveThenOpen();
    void openPathRules_data();
    void openPathRules();
    void cancelledDialogsEndSilently();
    void failedSaveLeavesTheFileAndSaysWhy_data();
    void failedSaveLeavesTheFileAndSaysWhy();
};

void TestReadingFile::byteVectors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Male") << "Male" << QByteArray::fromHex("A2B6C1BA");
    QTest::newRow("Female") << "Female" << QByteArray::fromHex("9BBAC2B6C1BA");
    QTest::newRow("digits") << "1970" << QByteArray::fromHex("868E8C85");
    QTest::newRow("blank and tilde") << " ~" << QByteArray::fromHex("75D3");
    QTest::newRow("euro sign, 0x80") << QString(QChar(0x20AC)) << QByteArray::fromHex("D5");
    QTest::newRow("last code carried, 0xAA") << QString(QChar(0xAA)) << QByteArray::fromHex("FF");
    QTest::newRow("empty") << "" << QByteArray();
}

void TestReadingFile::byteVectors() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeText(text).toHex(), bytes.toHex());
    QCOMPARE(DecodeText(bytes), text);
}

void TestReadingFile::decodingDropsBytesBelow85() {
    // Letters 171 and up, and letters outside the code page, cannot be carried; the rest keeps its order.
    QCOMPARE(EncodeText(QStringLiteral("José Ωmega 李")), EncodeText(QStringLiteral("Jos mega ")));
    QCOMPARE(DecodeText(QByteArray::fromHex("00540D0AA2B6C1BA")), QStringLiteral("Male"));
}

void TestReadingFile::tableMatchesTheCodePageOracle() {
    const QString charmap = QStringLiteral("/usr/share/i18n/charmaps/CP1252.gz");
    if (!QFile::exists(charmap))
        QSKIP("The C library's CP1252 character map (package locales) is not installed.");
    const std::map<int, char32_t> oracle = OracleCodePage(charmap);
    QCOMPARE(oracle.size(), std::size_t(251));
    for (int byte = 0; byte < 256; ++byte) {
        const auto found = oracle.find(byte);
        if (found == oracle.end()) {
            // Undefined in the code page: the C1 control of the same number.
            QVERIFY2(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D,
                     qPrintable(QString::number(byte, 16)));
            QCOMPARE(int(FromWindows1252(static_cast<unsigned char>(byte))), byte);
        } else {
            QCOMPARE(int(FromWindows1252(static_cast<unsigned char>(byte))), int(found->second));
        }
        QCOMPARE(ToWindows1252(FromWindows1252(static_cast<unsigned char>(byte))), std::optional<unsigned char>(byte));
    }
    QCOMPARE(ToWindows1252(U'Ω'), std::nullopt);
    QCOMPARE(ToWindows1252(U'\U0001F600'), std::nullopt);
}

void TestReadingFile::nameThatFitsGivesExactlyFiveLines() {
    const QByteArray bytes = FormatReadingFile({"Ann", "Female", "May", "7", "1984"});
    QCOMPARE(bytes.toHex(' '),
             QByteArray::fromHex("96C3C3 0D0A 9BBAC2B6C1BA 0D0A A2B6CE 0D0A 8C 0D0A 868E8D89 0D0A").toHex(' '));
}

void TestReadingFile::nameThatDoesNotFitAddsAWholeNameLine() {
    const QString name = QStringLiteral("Zoë 100%");
    const QList<QByteArray> lines = FormatReadingFile({name, "Female", "May", "7", "1984"}).split('\n');
    QCOMPARE(lines.size(), 7); // six lines and what follows the last line end
    QCOMPARE(lines.at(0), EncodeText(QStringLiteral("Zo 100%")) + '\r');
    QCOMPARE(DecodeText(lines.at(5).chopped(1)), QStringLiteral("Zo%C3%AB%20100%25"));
    QCOMPARE(ParseReadingFile(lines.join('\n')).name, name);
}

void TestReadingFile::parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadingFileEntries>("expected");
    const QByteArray name = EncodeText(QStringLiteral("Ann Lee"));
    const QByteArray male = EncodeText(QStringLiteral("Male"));
    const QByteArray june = EncodeText(QStringLiteral("June"));
    const QByteArray day = EncodeText(QStringLiteral("3"));
    const QByteArray year = EncodeText(QStringLiteral("1950"));
    const ReadingFileEntries ann{"Ann Lee", "Male", "June", "3", "1950"};

    QTest::newRow("CR LF") << Lines({name, male, june, day, year}) << ann;
    QTest::newRow("LF only") << Lines({name, male, june, day, year}, "\n") << ann;
    QTest::newRow("CR only") << Lines({name, male, june, day, year}, "\r") << ann;
    QTest::newRow("no end after the last line") << Lines({name, male, june, day}) + year << ann;
    QTest::newRow("lines after the sixth are not read") << Lines({name, male, june, day, year, "", "junk"}) << ann;
    QTest::newRow("fewer lines") << Lines({name, male}) << ReadingFileEntries{"Ann Lee", "Male", {}, {}, {}};
    QTest::newRow("empty file") << QByteArray() << ReadingFileEntries{};
    QTest::newRow("empty lines") << Lines({"", "", "", "", ""}) << ReadingFileEntries{};
    QTest::newRow("blank line in between")
        << Lines({name, "", june}) << ReadingFileEntries{"Ann Lee", {}, "June", {}, {}};
    QTest::newRow("bytes below 85 dropped") << Lines({"\x01" + name + "\t", male, june, day, year}) << ann;
    QTest::newRow("sixth line that does not give line 1 is ignored")
        << Lines({name, male, june, day, year, EncodeText(QStringLiteral("Bob"))}) << ann;
    QTest::newRow("sixth line not valid UTF-8 is ignored")
        << Lines({EncodeText(QStringLiteral("Ann ")), male, june, day, year, EncodeText(QStringLiteral("Ann%FF"))})
        << ReadingFileEntries{"Ann ", "Male", "June", "3", "1950"};
    QTest::newRow("sixth line gives the whole name")
        << Lines({EncodeText(QStringLiteral("Ann ")), male, june, day, year,
                  EncodeText(QStringLiteral("Ann%20%E6%9D%8E"))})
        << ReadingFileEntries{QStringLiteral("Ann 李"), "Male", "June", "3", "1950"};
    QTest::newRow("lower-case male stays as read")
        << Lines({name, EncodeText(QStringLiteral("male"))}) << ReadingFileEntries{"Ann Lee", "male", {}, {}, {}};
}

void TestReadingFile::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadingFileEntries, expected);
    const ReadingFileEntries entries = ParseReadingFile(bytes);
    QCOMPARE(entries.name, expected.name);
    QCOMPARE(entries.sex, expected.sex);
    QCOMPARE(entries.month, expected.month);
    QCOMPARE(entries.day, expected.day);
    QCOMPARE(entries.year, expected.year);
}

void TestReadingFile::hostileFileIsReadWithinBounds() {
    // An overlong first line is cut and the rest of it skipped; the next lines still count.
    const QByteArray longLine(MaxReadingLineBytes * 2, '\xA2');
    ReadingFileEntries entries = ParseReadingFile(Lines({longLine, EncodeText(QStringLiteral("Male"))}));
    QCOMPARE(entries.name.size(), MaxReadingLineBytes);
    QCOMPARE(entries.sex, QStringLiteral("Male"));

    // Past the read limit nothing more is taken, however long the file.
    const QByteArray endless(MaxReadingFileBytes * 3, '\n');
    entries = ParseReadingFile(endless.left(MaxReadingFileBytes) + Lines({"", EncodeText(QStringLiteral("Male"))}));
    QCOMPARE(entries.sex, QString());
}

void TestReadingFile::saveThenOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    // clang-format off
    QTest::newRow("January birth")    << "Mary Smith"                  << false << "15" << "January"  << "1970";
    QTest::newRow("February birth")   << "Tom"                         << true  << "29" << "February" << "2000";
    QTest::newRow("29 February 1900") << "Tom"                         << true  << "29" << "February" << "1900";
    QTest::newRow("accented name")    << QStringLiteral("Renée Dupré") << false << "1"  << "March"    << "1985";
    QTest::newRow("Chinese name")     << QStringLiteral("李小龍")      << true  << "27" << "November" << "1940";
    // clang-format on
}

void TestReadingFile::saveThenOpen() {
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    const KuaReading saved = ReadingFor(name, male, qPrintable(day), qPrintable(month), qPrintable(year));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reading.kua"));
    RecordingPlatform platform;
    platform.nextFileNames = {path, path};
    QVERIFY(SaveReadingFile(platform, saved, nullptr));
    const auto entries = OpenReadingFile(platform, nullptr);
    QVERIFY(platform.messages.isEmpty());
    QVERIFY(entries);
    QCOMPARE(entries->name, name);
    QCOMPARE(entries->sex, QLatin1String(male ? "Male" : "Female"));
    QCOMPARE(entries->day, day);
    QCOMPARE(entries->month, month);
    QCOMPARE(entries->year, year); // the chosen year, not the Kua year

    const KuaReading reopened =
        ReadingFor(entries->name, entries->sex == QLatin1String("Male"), qPrintable(entries->day),
                   qPrintable(entries->month), qPrintable(entries->year));
    QCOMPARE(reopened.birthDate, saved.birthDate);
    QCOMPARE(reopened.birthYear, saved.birthYear);
    QCOMPARE(reopened.kuaNumber, saved.kuaNumber);

    QCOMPARE(platform.fileDialogs.size(), 2);
    QCOMPARE(platform.fileDialogs.at(0).title, QStringLiteral("Save Your Feng Shui Kua Number Details"));
    QCOMPARE(platform.fileDialogs.at(0).filter, QStringLiteral("Rich Text Format (*.kua)"));
    QCOMPARE(platform.fileDialogs.at(0).defaultSuffix, QStringLiteral("kua"));
    QCOMPARE(platform.fileDialogs.at(1).title, QStringLiteral("Select the source file"));
    QCOMPARE(platform.fileDialogs.at(1).filter, QStringLiteral("Feng Shui Kua Number (*.kua)"));
    QCOMPARE(platform.fileDialogs.at(1).defaultSuffix, QStringLiteral("kua"));
}

void TestReadingFile::openPathRules_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("reading.kua") << "reading.kua" << true;
    QTest::newRow("no dot before kua") << "readingxkua" << true;
    QTest::newRow("upper case") << "reading.KUA" << false;
    QTest::newRow("mixed case") << "reading.Kua" << false;
    QTest::newRow("other extension") << "reading.txt" << false;
}

void TestReadingFile::openPathRules() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    QVERIFY(WriteAll(path, FormatReadingFile({"Ann", "Female", "May", "7", "1984"})));
    RecordingPlatform platform;
    platform.nextFileNames = {path};
    const auto entries = OpenReadingFile(platform, nullptr);
    QCOMPARE(entries.has_value(), accepted);
    if (accepted) {
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(entries->name, QStringLiteral("Ann"));
    } else {
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.at(0).text, QStringLiteral("Please Check The File."));
        QCOMPARE(platform.messages.at(0).icon, MessageIcon::Stop);
        QCOMPARE(platform.messages.at(0).buttons, MessageButtons::Ok);
        QCOMPARE(platform.messages.at(0).title, QStringLiteral("Velmora"));
    }
}

void TestReadingFile::cancelledDialogsEndSilently() {
    RecordingPlatform platform; // no file names queued: both dialogs are cancelled
    QVERIFY(!SaveReadingFile(platform, ReadingFor("Ann", false, "1", "May", "1980"), nullptr));
    QVERIFY(!OpenReadingFile(platform, nullptr));
    QCOMPARE(platform.events, QStringList({"save-dialog", "open-dialog"}));
}

void TestReadingFile::failedSaveLeavesTheFileAndSaysWhy_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("disk refuses the bytes (file size limit)") << "limit";
    QTest::newRow("folder does not exist") << "folder";
    QTest::newRow("file is read-only") << "read-only";
}

void TestReadingFile::failedSaveLeavesTheFileAndSaysWhy() {
    QFETCH(QString, failure);
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("reading.kua"));
    const QByteArray before = FormatReadingFile({"Earlier Person", "Male", "May", "7", "1984"});
    QVERIFY(WriteAll(existing, before));
    const KuaReading reading = ReadingFor(QStringLiteral("Someone Else Entirely"), false, "2", "June", "1990");

    QString outcome;
    if (failure == QLatin1String("limit")) {
        outcome = SaveUnderFileSizeLimit(existing, reading, 16);
    } else {
        RecordingPlatform platform;
        if (failure == QLatin1String("folder")) {
            platform.nextFileNames = {folder.filePath(QStringLiteral("missing/reading.kua"))};
        } else {
            QVERIFY(QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            platform.nextFileNames = {existing};
        }
        QVERIFY(!SaveReadingFile(platform, reading, nullptr));
        QCOMPARE(platform.messages.size(), 1);
        outcome = QLatin1String(platform.messages.at(0).icon == MessageIcon::Stop ? "stop: " : "other: ") +
                  platform.messages.at(0).text;
    }

    const QString said = QStringLiteral("stop: Your reading was not saved: ");
    QVERIFY2(outcome.startsWith(said) && outcome.size() > said.size() + 3, qPrintable(outcome));
    QCOMPARE(ReadAll(existing), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reading.kua"});
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
