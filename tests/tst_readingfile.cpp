/*
 * Tests the reading file: a text encoding that turns each carried character into one byte and
 * back, the layout that FormatReadingFile writes and ParseReadingFile reads, and the save and open
 * commands that go through platform dialogs. RecordingPlatform replaces real dialogs and message
 * boxes: tests queue file names in nextFileNames, and it records dialogs, events and messages.
 * Checks about what a user may write run in a forked child, optionally switched to an unprivileged
 * user and given a file size limit, because permission bits do not stop root and a size limit must
 * not touch the test process. The byte table is compared with the C library's CP1252 character map
 * when that map is installed.
 */
#include "RecordingPlatform.h"

#include "platform/FileChoice.h"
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
#include <functional>
#include <grp.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;
using velmora::testing::RecordingPlatform;

// Registering the entries type lets parse_data use it as a test column.
Q_DECLARE_METATYPE(velmora::ReadingFileEntries)

namespace {

// Builds a reading the same way the program does from the form's entries, with the name passed as
// UTF-8.
KuaReading ReadingFor(const QString& name, bool male, const char* day, const char* month, const char* year) {
    const std::string utf8 = name.toStdString();
    return MakeReading({utf8, male, day, month, year});
}

// Every line, the last one included, gets the given end; {"a", "b"} gives "a\r\nb\r\n".
QByteArray Lines(std::initializer_list<QByteArray> lines, const QByteArray& end = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + end;
    return bytes;
}

// A file that cannot be opened gives a marker text, so a comparison of contents fails visibly.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Returns true only when the file opened and every byte was written.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The code page as the C library's character map describes it: byte -> Unicode code point.
std::map<int, char32_t> OracleCodePage(const QString& charmapPath) {
    // Decompresses the map with gzip. Each matching line, "<U" with 4 to 8 hex digits, then
    // blanks, then "/x" with two hex digits, sets table[byte] to that code point.
    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), charmapPath});
    // Any failure gives an empty table, which then fails the check for 251 entries.
    if (!gunzip.waitForFinished() || gunzip.exitCode() != 0)
        return {};
    std::map<int, char32_t> table;
    // MultilineOption makes ^ match at the start of each line of the map. Being static, the
    // expression is compiled only once.
    static const QRegularExpression entry(QStringLiteral("^<U([0-9A-Fa-f]{4,8})>\\s+/x([0-9a-fA-F]{2})\\b"),
                                          QRegularExpression::MultilineOption);
    auto matches = entry.globalMatch(QString::fromLatin1(gunzip.readAllStandardOutput()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        table[match.captured(2).toInt(nullptr, 16)] = match.captured(1).toUInt(nullptr, 16);
    }
    return table;
}

// How a child process runs its work.
struct ChildLimits {
    bool unprivileged = false;            // as the unprivileged user "nobody" when the tests run as root
    rlim_t fileSizeLimit = RLIM_INFINITY; // over it a write fails with EFBIG
};

// Runs work in a child process and gives back what it returned, or "<child failed>". Permission
// bits do not stop root, so "may not write" is only real for a user without privileges.
QString InChild(const ChildLimits& limits, const std::function<QString()>& work) {
    // The pipe carries the child's result text back to the parent.
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        constexpr uid_t Nobody = 65534;
        // Privileges are dropped only when running as root. Supplementary groups are cleared
        // first, and the group is changed before the user, since after setuid the group can no
        // longer be changed. Any failed step exits with 2, so nothing is judged as root.
        if (limits.unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0 || geteuid() != Nobody))
            _exit(2);
        // With SIGXFSZ ignored, a write past the size limit fails with EFBIG instead of killing
        // the child, so the code under test can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limits.fileSizeLimit, limits.fileSizeLimit};
        // Soft and hard limits are set to the same value. RLIM_INFINITY leaves file size
        // unbounded.
        setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray outcome = work().toUtf8();
        const ssize_t written = write(channel[1], outcome.constData(), static_cast<size_t>(outcome.size()));
        // _exit skips the exit handlers and static destructors copied from the parent. The status
        // is 0 only if the whole result went into the pipe.
        _exit(written == outcome.size() ? 0 : 1);
    }
    // The parent closes its write end so that read sees end of file once the child exits.
    close(channel[1]);
    QByteArray outcome;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0)
        outcome.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An abnormal exit gives "<child failed>", so a failed child is never mistaken for an empty
    // result, which means an accepted choice.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<child failed>");
    return QString::fromUtf8(outcome);
}

// A folder that the unprivileged user may use like its owner.
bool OpenToEveryone(const QString& path) {
    // Mode 0777 lets the unprivileged child create and open files in the folder.
    return chmod(QFile::encodeName(path).constData(), 0777) == 0;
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
    void dialogRulesJudgeWhatThisUserMayWrite_data();
    void dialogRulesJudgeWhatThisUserMayWrite();
    void failedSaveLeavesTheFileAndSaysWhy_data();
    void failedSaveLeavesTheFileAndSaysWhy();
    void writeFailuresInPlainWords_data();
    void writeFailuresInPlainWords();
};

void TestReadingFile::byteVectors_data() {
    // Each row pairs a text with its encoded bytes and is checked in both directions, so these
    // texts encode to one byte per character and decode back unchanged.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Male") << "Male" << QByteArray::fromHex("A2B6C1BA");
    QTest::newRow("Female") << "Female" << QByteArray::fromHex("9BBAC2B6C1BA");
    QTest::newRow("digits") << "1970" << QByteArray::fromHex("868E8C85");
    QTest::newRow("blank and tilde") << " ~" << QByteArray::fromHex("75D3");
    QTest::newRow("euro sign, 0x80") << QString(QChar(0x20AC)) << QByteArray::fromHex("D5");
    QTest::newRow("last code carried, 0xAA") << QString(QChar(0xAA)) << QByteArray::fromHex("FF");
    // An empty text and an empty byte array map onto each other.
    QTest::newRow("empty") << "" << QByteArray();
}

void TestReadingFile::byteVectors() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Comparing hex strings makes a failure print readable bytes.
    QCOMPARE(EncodeText(text).toHex(), bytes.toHex());
    QCOMPARE(DecodeText(bytes), text);
}

void TestReadingFile::decodingDropsBytesBelow85() {
    // Letters 171 and up, and letters outside the code page, cannot be carried; the rest keeps its order.
    QCOMPARE(EncodeText(QStringLiteral("José Ωmega 李")), EncodeText(QStringLiteral("Jos mega ")));
    // The bytes 00, 54, 0D and 0A are dropped on decoding, leaving only the four bytes that spell
    // "Male".
    QCOMPARE(DecodeText(QByteArray::fromHex("00540D0AA2B6C1BA")), QStringLiteral("Male"));
}

void TestReadingFile::tableMatchesTheCodePageOracle() {
    const QString charmap = QStringLiteral("/usr/share/i18n/charmaps/CP1252.gz");
    if (!QFile::exists(charmap))
        QSKIP("The C library's CP1252 character map (package locales) is not installed.");
    const std::map<int, char32_t> oracle = OracleCodePage(charmap);
    // Two hundred fifty-one bytes are defined; the five undefined ones are those listed below.
    QCOMPARE(oracle.size(), std::size_t(251));
    for (int byte = 0; byte < 256; ++byte) {
        const auto found = oracle.find(byte);
        if (found == oracle.end()) {
            // Undefined in the code page: the C1 control of the same number.
            QVERIFY2(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D,
                     qPrintable(QString::number(byte, 16)));
            // For an undefined byte, FromWindows1252 gives the byte's own value as the code point.
            QCOMPARE(int(FromWindows1252(static_cast<unsigned char>(byte))), byte);
        } else {
            QCOMPARE(int(FromWindows1252(static_cast<unsigned char>(byte))), int(found->second));
        }
        // Every byte of 0 to 255 must survive the round trip through both functions.
        QCOMPARE(ToWindows1252(FromWindows1252(static_cast<unsigned char>(byte))), std::optional<unsigned char>(byte));
    }
    // Characters outside the code page have no byte, whether they fit in 16 bits or not.
    QCOMPARE(ToWindows1252(U'Ω'), std::nullopt);
    QCOMPARE(ToWindows1252(U'\U0001F600'), std::nullopt);
}

void TestReadingFile::nameThatFitsGivesExactlyFiveLines() {
    const QByteArray bytes = FormatReadingFile({"Ann", "Female", "May", "7", "1984"});
    // The entries are written in the order name, sex, month, day and year, each ended by CR LF,
    // with no sixth line because the name encodes fully.
    QCOMPARE(bytes.toHex(' '),
             QByteArray::fromHex("96C3C3 0D0A 9BBAC2B6C1BA 0D0A A2B6CE 0D0A 8C 0D0A 868E8D89 0D0A").toHex(' '));
}

void TestReadingFile::nameThatDoesNotFitAddsAWholeNameLine() {
    // The ë cannot be carried, so line one holds "Zo 100%". A sixth line holds the whole name as
    // percent-encoded UTF-8, and parsing restores it from there.
    const QString name = QStringLiteral("Zoë 100%");
    const QList<QByteArray> lines = FormatReadingFile({name, "Female", "May", "7", "1984"}).split('\n');
    QCOMPARE(lines.size(), 7); // six lines and what follows the last line end
    QCOMPARE(lines.at(0), EncodeText(QStringLiteral("Zo 100%")) + '\r');
    // Splitting on LF leaves each CR at the end of a line, which chopped removes; the sixth line
    // is at index 5.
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

    // Lines may end in CR LF, LF or CR alone, and a missing end after the last line is accepted
    // too.
    QTest::newRow("CR LF") << Lines({name, male, june, day, year}) << ann;
    QTest::newRow("LF only") << Lines({name, male, june, day, year}, "\n") << ann;
    QTest::newRow("CR only") << Lines({name, male, june, day, year}, "\r") << ann;
    QTest::newRow("no end after the last line") << Lines({name, male, june, day}) + year << ann;
    // Only the first six lines are read, so later junk changes nothing.
    QTest::newRow("lines after the sixth are not read") << Lines({name, male, june, day, year, "", "junk"}) << ann;
    // Missing lines leave their fields empty.
    QTest::newRow("fewer lines") << Lines({name, male}) << ReadingFileEntries{"Ann Lee", "Male", {}, {}, {}};
    QTest::newRow("empty file") << QByteArray() << ReadingFileEntries{};
    QTest::newRow("empty lines") << Lines({"", "", "", "", ""}) << ReadingFileEntries{};
    QTest::newRow("blank line in between")
        << Lines({name, "", june}) << ReadingFileEntries{"Ann Lee", {}, "June", {}, {}};
    // The leading \x01 and the trailing tab are dropped on decoding.
    QTest::newRow("bytes below 85 dropped") << Lines({"\x01" + name + "\t", male, june, day, year}) << ann;
    // A sixth line replaces the name only when it percent-decodes to valid UTF-8 and the resulting
    // name reduces to line one. "Bob" does not reduce to "Ann Lee", and %FF is not valid UTF-8, so
    // both of those rows keep line one.
    QTest::newRow("sixth line that does not give line 1 is ignored")
        << Lines({name, male, june, day, year, EncodeText(QStringLiteral("Bob"))}) << ann;
    QTest::newRow("sixth line not valid UTF-8 is ignored")
        << Lines({EncodeText(QStringLiteral("Ann ")), male, june, day, year, EncodeText(QStringLiteral("Ann%FF"))})
        << ReadingFileEntries{"Ann ", "Male", "June", "3", "1950"};
    QTest::newRow("sixth line gives the whole name")
        << Lines({EncodeText(QStringLiteral("Ann ")), male, june, day, year,
                  EncodeText(QStringLiteral("Ann%20%E6%9D%8E"))})
        << ReadingFileEntries{QStringLiteral("Ann 李"), "Male", "June", "3", "1950"};
    // The sex field is kept exactly as read, without changing its case.
    QTest::newRow("lower-case male stays as read")
        << Lines({name, EncodeText(QStringLiteral("male"))}) << ReadingFileEntries{"Ann Lee", "male", {}, {}, {}};
}

void TestReadingFile::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(ReadingFileEntries, expected);
    // Each field is compared separately, so a failure names the field that differs.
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
    // The first MaxReadingFileBytes bytes are all line ends. The "Male" line lies past the limit,
    // so the sex stays empty.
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
    // The save dialog takes the first queued name and the open dialog the second, so both use the
    // same path.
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

    // Rebuilding from the opened entries must give the same birth date, Kua year and Kua number as
    // the saved reading.
    const KuaReading reopened =
        ReadingFor(entries->name, entries->sex == QLatin1String("Male"), qPrintable(entries->day),
                   qPrintable(entries->month), qPrintable(entries->year));
    QCOMPARE(reopened.birthDate, saved.birthDate);
    QCOMPARE(reopened.birthYear, saved.birthYear);
    QCOMPARE(reopened.kuaNumber, saved.kuaNumber);

    // The two dialogs are recorded in call order, save first.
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
    // As these rows show, the dot is not needed but the case of the suffix matters.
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
        // A refused file gives one stop message with only an Ok button.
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
    // Each dialog is recorded once, in order, and nothing else happens after a cancel.
    QCOMPARE(platform.events, QStringList({"save-dialog", "open-dialog"}));
}

void TestReadingFile::dialogRulesJudgeWhatThisUserMayWrite_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");    // inside the prepared folder; an absolute path as it is
    QTest::addColumn<QString>("refusal"); // {folder} stands for the prepared folder
    // An empty refusal means the choice is accepted.
    QTest::newRow("save: new file") << true << "new.kua" << QString();
    QTest::newRow("save: file this user may write") << true << "open.kua" << QString();
    QTest::newRow("save: missing folder") << true << "missing/new.kua"
                                          << "the folder {folder}/missing does not exist.";
    QTest::newRow("save: write-protected folder") << true << "locked/new.kua"
                                                  << "you may not save in the folder {folder}/locked.";
    QTest::newRow("save: read-only file") << true << "read-only.kua"
                                          << "the file read-only.kua is read-only.";
    QTest::newRow("save: file of another user") << true << "others.kua"
                                                << "the file others.kua is read-only.";
    QTest::newRow("save: pipe") << true << "pipe.kua"
                                << "the name pipe.kua is taken by something that is not a file.";
    QTest::newRow("save: link to a pipe") << true << "pipe-link.kua"
                                          << "the name pipe-link.kua is taken by something that is not a file.";
    QTest::newRow("save: link to nothing") << true << "dangling.kua"
                                           << "the name dangling.kua is taken by something that is not a file.";
    // An absolute name is used as given, and the message names only its last part.
    QTest::newRow("save: device") << true << "/dev/null"
                                  << "the name null is taken by something that is not a file.";
    QTest::newRow("open: file this user may write") << false << "open.kua" << QString();
    QTest::newRow("open: read-only file") << false << "read-only.kua"
                                          << "the file read-only.kua is read-only.";
    QTest::newRow("open: file of another user") << false << "others.kua"
                                                << "the file others.kua is read-only.";
}

void TestReadingFile::dialogRulesJudgeWhatThisUserMayWrite() {
    QFETCH(bool, save);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QTemporaryDir temporary;
    const QString folder = temporary.path();
    const auto at = [&folder](const char* file) -> QString { return folder + QLatin1Char('/') + QLatin1String(file); };
    // The child runs as an unprivileged user, so the folder must be open to it.
    QVERIFY(OpenToEveryone(folder));
    QVERIFY(QDir().mkdir(at("locked")));
    // Mode 0555 lets the child enter the folder but not create files in it.
    QVERIFY(chmod(QFile::encodeName(at("locked")).constData(), 0555) == 0);
    for (const char* file : {"open.kua", "read-only.kua", "others.kua"})
        QVERIFY(WriteAll(at(file), "x"));
    // Mode 0666 lets any user write open.kua.
    QVERIFY(chmod(QFile::encodeName(at("open.kua")).constData(), 0666) == 0);
    QVERIFY(chmod(QFile::encodeName(at("read-only.kua")).constData(), 0444) == 0);
    // Writable by its owner only: the owner bit alone would let anybody through.
    QVERIFY(chmod(QFile::encodeName(at("others.kua")).constData(), geteuid() == 0 ? 0644 : 0400) == 0);
    QCOMPARE(mkfifo(QFile::encodeName(at("pipe.kua")).constData(), 0666), 0);
    QVERIFY(QFile::link(at("pipe.kua"), at("pipe-link.kua")));
    // The link points into a folder that does not exist, so it leads nowhere.
    QVERIFY(QFile::link(at("nowhere/nothing.kua"), at("dangling.kua")));

    const QString path = name.startsWith(QLatin1Char('/')) ? name : folder + QLatin1Char('/') + name;
    // The choice is judged in an unprivileged child, where permission bits apply. Each refusal
    // function returns an empty text when it accepts the path.
    const QString judged =
        InChild({.unprivileged = true}, [&] { return save ? SaveChoiceRefusal(path) : OpenChoiceRefusal(path); });
    // The placeholder is replaced by the folder in native separators, matching how the messages
    // print folders.
    QCOMPARE(judged, QString(refusal).replace(QLatin1String("{folder}"), QDir::toNativeSeparators(folder)));
}

void TestReadingFile::failedSaveLeavesTheFileAndSaysWhy_data() {
    QTest::addColumn<QString>("target");    // file name in the folder
    QTest::addColumn<bool>("unprivileged"); // saved by a user without privileges
    QTest::addColumn<int>("sizeLimit");     // bytes a file may grow to; 0 for none
    QTest::addColumn<QString>("cause");     // {folder} stands for the folder
    QTest::addColumn<bool>("dialogRefuses");
    QTest::newRow("disk refuses the bytes (file size limit)")
        << "reading.kua" << false << 16 << "the file would be larger than this disk allows." << false;
    QTest::newRow("folder does not exist")
        << "missing/reading.kua" << false << 0 << "the folder {folder}/missing does not exist." << true;
    QTest::newRow("file is read-only for this user")
        << "reading.kua" << true << 0 << "the file reading.kua is read-only." << true;
    QTest::newRow("target is a pipe") << "pipe.kua" << false << 0
                                      << "the name pipe.kua is taken by something that is not a file." << true;
}

void TestReadingFile::failedSaveLeavesTheFileAndSaysWhy() {
    QFETCH(QString, target);
    QFETCH(bool, unprivileged);
    QFETCH(int, sizeLimit);
    QFETCH(QString, cause);
    QFETCH(bool, dialogRefuses);
    QTemporaryDir temporary;
    const QString folder = temporary.path();
    QVERIFY(OpenToEveryone(folder));
    const QString existing = folder + QLatin1String("/reading.kua");
    const QByteArray before = FormatReadingFile({"Earlier Person", "Male", "May", "7", "1984"});
    QVERIFY(WriteAll(existing, before));
    // Its owner may write it; the bits say nothing about what another user may.
    QVERIFY(chmod(QFile::encodeName(existing).constData(), geteuid() == 0 ? 0644 : 0444) == 0);
    const QString pipe = folder + QLatin1String("/pipe.kua");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    // A different person, so any change to the existing file would make it differ from before.
    const KuaReading reading = ReadingFor(QStringLiteral("Someone Else Entirely"), false, "2", "June", "1990");

    // Once through the dialog as the user meets it, once past a dialog that lets everything through,
    // as when the disk changes after the choice.
    const ChildLimits limits{unprivileged, sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY};
    const QString outcome = InChild(limits, [&] {
        QStringList said;
        // With rules on, the dialog refuses what the rules refuse. With rules off, every name
        // passes, so the save itself must fail and report why.
        for (const bool rules : {true, false}) {
            RecordingPlatform platform;
            platform.dialogsApplyRules = rules;
            platform.nextFileNames = {folder + QLatin1Char('/') + target};
            if (SaveReadingFile(platform, reading, nullptr))
                said << QStringLiteral("saved");
            for (const QString& event : std::as_const(platform.events)) {
                // Only dialog refusals and shown messages are kept from the event list.
                if (event.startsWith(QLatin1String("dialog-refused: ")) || event.startsWith(QLatin1String("message: ")))
                    said << event;
            }
            for (const auto& message : std::as_const(platform.messages))
                said << QLatin1String(message.icon == MessageIcon::Stop ? "stop" : "other");
        }
        return said.join(QLatin1Char('\n'));
    });

    cause.replace(QLatin1String("{folder}"), QDir::toNativeSeparators(folder));
    const QString notSaved = QLatin1String("message: Your reading was not saved: ") + cause;
    // When the dialog refuses, the first pass gives only the refusal as a sentence. Otherwise it
    // gives the not-saved message and a stop icon, as in the size-limit row. The second pass
    // always gives the message and the stop.
    const QStringList first = dialogRefuses ? QStringList{QLatin1String("dialog-refused: ") + AsSentence(cause)}
                                            : QStringList{notSaved, QStringLiteral("stop")};
    QCOMPARE(outcome.split(QLatin1Char('\n')), first + QStringList({notSaved, QStringLiteral("stop")}));
    // The earlier file must be unchanged byte for byte.
    QCOMPARE(ReadAll(existing), before);
    QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
    // Only the two prepared names remain, so no new or leftover file was created.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList({"pipe.kua", "reading.kua"}));
}

void TestReadingFile::writeFailuresInPlainWords_data() {
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QFileDevice::FileError>("error");
    QTest::addColumn<QString>("cause");
    // ENOSPC and EDQUOT both read as a full disk, and so does Qt's ResourceError when no system
    // error is given.
    QTest::newRow("disk full") << ENOSPC << QFileDevice::ResourceError << "the disk is full.";
    QTest::newRow("quota used up") << EDQUOT << QFileDevice::WriteError << "the disk is full.";
    QTest::newRow("disk full, said only by Qt") << 0 << QFileDevice::ResourceError << "the disk is full.";
    QTest::newRow("read-only disk") << EROFS << QFileDevice::OpenError << "the disk is read-only.";
    // With no known cause, the fallback wording is used.
    QTest::newRow("no cause given") << 0 << QFileDevice::UnspecifiedError << "the file could not be written.";
}

void TestReadingFile::writeFailuresInPlainWords() {
    QFETCH(int, systemError);
    QFETCH(QFileDevice::FileError, error);
    QFETCH(QString, cause);
    // The system error is passed first and Qt's error second.
    QCOMPARE(WriteFailureCause(systemError, error), cause);
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
