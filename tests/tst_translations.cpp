/*
 * Checks the shipped translations and what the program shows under them. Helpers read .ts files
 * with QXmlStreamReader into TsMessage records, turn them into sorted context | source | comment
 * keys, and pick out placeholders, access keys and Latin letters. The first slots compare each
 * shipped file with its own contents and with a fresh lupdate run. The later slots construct a
 * Translations object for a locale and inspect ShownWord results, DetailsWindow widgets, the
 * report text and the reading that MainWindow emits. englishShowsTheReckoningsTextsAsTheyAre
 * constructs no Translations object and expects the texts unchanged.
 */
#include "RecordingPlatform.h"

#include "app/MainWindow.h"
#include "app/Translations.h"
#include "platform/WebLinks.h"
#include "reckoning/DirectionColours.h"
#include "reckoning/DirectionMap.h"
#include "reckoning/ElementPortrait.h"
#include "reckoning/KuaProfile.h"
#include "reckoning/Reckoning.h"
#include "report/LinkDetection.h"
#include "report/ReadingFile.h"
#include "report/ReportDocument.h"
#include "ui/DetailsWindow.h"
#include "widgets/QtText.h"
#include "widgets/ReadingWords.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

// One message of a .ts file.
struct TsMessage {
    // The name of the enclosing context, taken from the last name element read before this
    // message.
    QString context;
    QString source;
    QString comment; // the disambiguation, part of the key
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished translation
};

// Returns every message in file order, or an empty list when the file cannot be opened or the XML
// is malformed, so an empty result means failure.
QList<TsMessage> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    // Each message inherits this value until the next name element replaces it.
    QString context;
    while (!xml.atEnd()) {
        // Only start elements matter here; text, end tags and the document header are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            TsMessage message{context, {}, {}, {}, {}};
            // readNextStartElement walks the message's direct children and returns false at the
            // message's end tag, so the outer loop resumes after it.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // The type attribute is read before readElementText, which moves the reader
                    // past the start element and its attributes.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    // Any other child is skipped with its whole subtree, so the loop stays at the
                    // message's own level.
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    // A parse error anywhere discards everything read so far rather than returning a partial list.
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

// Builds the identity of each message from its context, source and disambiguation, joined by " |
// ", then sorts the list so two files compare regardless of order. Example: context MainWindow,
// source &Proceed and no comment give "MainWindow | &Proceed | ".
QStringList Keys(const QList<TsMessage>& messages) {
    QStringList keys;
    for (const TsMessage& message : messages)
        keys.append(message.context + QLatin1String(" | ") + message.source + QLatin1String(" | ") + message.comment);
    keys.sort();
    return keys;
}

// Collects %-markers as a sorted list, so a translation may reorder them but not drop, add or
// repeat one: "%1 of %2" and "%2 … %1" both give [%1, %2]. Only one digit is taken, so %10 counts
// as %1.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// An access key: an ampersand before a letter or digit ("&&" is a literal one).
bool HasAccessKey(const QString& text) {
    // The lookbehind and lookahead reject an ampersand next to another, so "&&Save" has no key
    // while "Save &As" has one at A.
    static const QRegularExpression key(QStringLiteral("(?<!&)&(?!&)\\w"));
    return key.match(text).hasMatch();
}

// Any ASCII letter counts as leftover English, so Chinese text that carries a Latin name or
// address fails unless the caller exempts it.
bool HasLatinLetter(const QString& text) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return latin.match(text).hasMatch();
}

// The LANGUAGES macro is a comma-separated list of language codes; each one names a .ts file
// through TsPath.
QStringList Languages() {
    return QStringLiteral(LANGUAGES).split(QLatin1Char(','));
}

// Example: "zh_CN" gives TRANSLATIONS_DIR followed by /velmora_zh_CN.ts.
QString TsPath(const QString& language) {
    return QStringLiteral(TRANSLATIONS_DIR "/velmora_") + language + QLatin1String(".ts");
}

// Every text of the reckoning's tables that a window or the report shows, with its kind.
std::vector<std::pair<ReadingWord, std::string>> ReckoningTexts() {
    std::vector<std::pair<ReadingWord, std::string>> texts;
    // Each text is paired with the ReadingWord kind that ShownWord uses to look it up, because one
    // English word can belong to several kinds (see East below).
    const auto add = [&texts](ReadingWord kind, std::string_view text) { texts.emplace_back(kind, text); };
    for (const KuaProfileRow& row : KuaProfileTable) {
        add(ReadingWord::Group, row.group);
        add(ReadingWord::Element, row.element);
        add(ReadingWord::Trigram, row.trigram);
        add(ReadingWord::Colour, row.colour);
        // All eight direction fields of a row are looked up as Direction words.
        for (const std::string_view direction : {row.success, row.health, row.relationships, row.personal, row.mishaps,
                                                 row.fiveGhosts, row.sixKillings, row.totalLoss})
            add(ReadingWord::Direction, direction);
    }
    for (const std::string_view direction : DirectionMapNames)
        add(ReadingWord::Direction, direction);
    for (const std::string_view caption : DirectionMapCaptions) {
        // An empty caption has nothing to translate and would fail the non-blank check, so it is
        // left out.
        if (!caption.empty())
            add(ReadingWord::MapCaption, caption);
    }
    for (const std::string_view month : MonthNames)
        add(ReadingWord::Month, month);
    for (const DirectionColoursRow& row : DirectionColoursTable) {
        add(ReadingWord::ColourList, row.colours.ColoursToWear);
        add(ReadingWord::ColourList, row.colours.ColoursToAvoid);
    }
    for (const std::string_view prefix : {ColoursToWearPrefix, ColoursToAvoidPrefix})
        add(ReadingWord::ColourLine, std::string(prefix) + "%1");
    for (const ElementPortraitRow& row : ElementPortraitTable) {
        add(ReadingWord::ElementText, row.portrait);
        add(ReadingWord::ElementText, row.compatible);
        add(ReadingWord::ElementText, row.incompatible);
    }
    for (const std::string_view sex : {"Male", "Female"})
        add(ReadingWord::NameLine, NameLine(sex, "%1"));
    return texts;
}

// Builds a reading the way the program does from entered values: name, sex, then day, month name
// and year as strings.
KuaReading ReckonedReading(const std::string& name, bool male, const std::string& day, const std::string& month,
                           const std::string& year) {
    return MakeReading({name, male, day, month, year});
}

// The locale expected to install a translation; Chinese for Taiwan is expected not to.
const QLocale Chinese(QLocale::Chinese, QLocale::China);

} // namespace

// The shipped translations are complete and current, English stays as written, and in Chinese every
// window, the reading and the report speak Chinese while reading files keep their English format.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyShippedLanguageIsFinished_data();
    void everyShippedLanguageIsFinished();
    void everyShippedLanguageHoldsEveryMarkedText_data();
    void everyShippedLanguageHoldsEveryMarkedText();
    void englishAndUnknownLanguagesLoadNothing_data();
    void englishAndUnknownLanguagesLoadNothing();
    void chineseBringsQtsOwnTexts();
    void everyReckoningTextIsShownInChinese();
    void englishShowsTheReckoningsTextsAsTheyAre();
    void detailsWindowShowsTheWholeReadingInChinese();
    void reportIsChineseAndKeepsItsLinesAndLinks();
    void readingFilesKeepTheirEnglishFormat();
};

void TestTranslations::everyShippedLanguageIsFinished_data() {
    QTest::addColumn<QString>("language");
    // One row per language in LANGUAGES, named by its code.
    for (const QString& language : Languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyShippedLanguageIsFinished() {
    QFETCH(QString, language);
    const QList<TsMessage> messages = ReadTs(TsPath(language));
    QVERIFY2(!messages.isEmpty(), qPrintable(TsPath(language)));
    QStringList problems;
    for (const TsMessage& message : messages) {
        // Each problem names the context and the first 50 characters of the source, so the message
        // can be found.
        const QString where = message.context + QLatin1String(": \"") + message.source.left(50) + QLatin1Char('"');
        // Only the first failing check is reported for a message, tried in this order: a
        // translation type such as unfinished or vanished, then a blank translation, then
        // differing placeholders, then an access key in only one of the two texts.
        if (!message.type.isEmpty())
            problems.append(where + QLatin1String(" is ") + message.type);
        else if (message.translation.trimmed().isEmpty())
            problems.append(where + QLatin1String(" has an empty translation"));
        else if (Placeholders(message.translation) != Placeholders(message.source))
            problems.append(where + QLatin1String(" has other placeholders in its translation"));
        else if (HasAccessKey(message.source) != HasAccessKey(message.translation))
            problems.append(where + QLatin1String(" has an access key in only one language"));
    }
    // Every problem is printed before the assertion, so one run lists all unfinished messages
    // rather than the first.
    for (const QString& problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 translations are not finished").arg(problems.size())));

    // The program has it built in.
    const Translations translations{QLocale(language)};
    // Constructing Translations from the language code must report installed(), so each .ts file
    // has a counterpart that the program loads.
    QVERIFY(translations.installed());
}

void TestTranslations::everyShippedLanguageHoldsEveryMarkedText_data() {
    // Reuses the same rows, one per shipped language.
    everyShippedLanguageIsFinished_data();
}

// What lupdate finds in the sources now is exactly what the .ts file holds: a new or changed text
// shows up here until "cmake --build build --target update_translations" has brought it in and it
// is translated; a text that is gone leaves the file.
void TestTranslations::everyShippedLanguageHoldsEveryMarkedText() {
    QFETCH(QString, language);
    // lupdate writes its fresh .ts file into a temporary folder, so the shipped file is never
    // touched.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("velmora_") + language + QLatin1String(".ts"));
    QProcess lupdate;
    // "-locations none" keeps file and line references out of the output; SOURCE_DIR is both the
    // include path and the tree that is scanned.
    lupdate.start(QStringLiteral(LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                            QStringLiteral("none"), QStringLiteral("-I"), QStringLiteral(SOURCE_DIR),
                                            QStringLiteral(SOURCE_DIR), QStringLiteral("-ts"), fresh});
    // Waits at most 60 seconds; a hang or a non-zero exit fails, with lupdate's standard error as
    // the message.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    // Both sides go through ReadTs and Keys, so only context, source and disambiguation are
    // compared, not translations or order.
    const QStringList found = Keys(ReadTs(fresh));
    const QStringList shipped = Keys(ReadTs(TsPath(language)));
    // A floor on the count stops the test from passing when both reads come back empty, which
    // would otherwise show no differences.
    QVERIFY(found.size() > 200);
    // Sets give quick lookups in each direction; a key that appears twice in one file still counts
    // as present.
    const std::set<QString> inFile(shipped.begin(), shipped.end());
    const std::set<QString> inSources(found.begin(), found.end());
    QStringList differences;
    for (const QString& key : found) {
        if (!inFile.count(key))
            differences.append(QLatin1String("not in the .ts file: ") + key);
    }
    for (const QString& key : shipped) {
        if (!inSources.count(key))
            differences.append(QLatin1String("no longer in the sources: ") + key);
    }
    for (const QString& difference : std::as_const(differences))
        qWarning().noquote() << difference;
    QVERIFY2(differences.isEmpty(), "the .ts file is not up to date: build the update_translations target");
}

void TestTranslations::englishAndUnknownLanguagesLoadNothing_data() {
    // Locales that must load nothing: the C locale, two English variants, a language with no
    // translation, and Chinese for Taiwan, which differs from the shipped Chinese by country.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("de_DE, no translation") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("zh_TW, traditional characters") << QLocale(QLocale::Chinese, QLocale::Taiwan);
}

void TestTranslations::englishAndUnknownLanguagesLoadNothing() {
    QFETCH(QLocale, locale);
    const Translations translations(locale);
    QVERIFY(!translations.installed());
    // With nothing installed, a marked text comes back unchanged.
    QCOMPARE(QCoreApplication::translate("velmora::MainWindow", "&Proceed"), QStringLiteral("&Proceed"));
}

void TestTranslations::chineseBringsQtsOwnTexts() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's own Chinese catalogue may not be installed, so its absence skips the test rather than
    // failing it.
    if (!QFile::exists(folder + QLatin1String("/qtbase_zh_CN.qm")))
        QSKIP("Qt's own Chinese texts are not installed (qt6-translations-l10n)");
    // Before construction the Qt text is still English, which shows that the change below comes
    // from this Translations object.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    const Translations translations(Chinese);
    QVERIFY(translations.installed());
    // The buttons of the message boxes and file dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

void TestTranslations::everyReckoningTextIsShownInChinese() {
    const Translations translations(Chinese);
    QVERIFY(translations.installed());
    for (const auto& [kind, text] : ReckoningTexts()) {
        const QString shown = ShownWord(kind, text);
        // Every reckoning text must map to something non-blank with no Latin letter, so an entry
        // without a translation shows up as its English original.
        QVERIFY2(!shown.trimmed().isEmpty() && !HasLatinLetter(shown), text.c_str());
    }
    // A text that is none of the reckoning's of its kind stays as it is.
    QCOMPARE(ShownWord(ReadingWord::Group, "North"), QStringLiteral("North"));
    // The same word East gives different results as a Direction and as a Group, which is why
    // ReckoningTexts records a kind with each text.
    QCOMPARE(ShownWord(ReadingWord::Direction, "East"), QStringLiteral("东"));
    QCOMPARE(ShownWord(ReadingWord::Group, "East"), QStringLiteral("东四命"));
}

void TestTranslations::englishShowsTheReckoningsTextsAsTheyAre() {
    // No Translations object is constructed here, so ShownWord must return each text only
    // converted to QString.
    for (const auto& [kind, text] : ReckoningTexts())
        QCOMPARE(ShownWord(kind, text), ToQString(text));
}

void TestTranslations::detailsWindowShowsTheWholeReadingInChinese() {
    const Translations translations(Chinese);
    RecordingPlatform platform;
    // Men and women born in these years have every Kua number between them.
    for (const char* year : {"1970", "1971", "1972", "1973", "1974", "1975", "1976", "1977", "1978"}) {
        for (const bool male : {true, false}) {
            // The name stays Latin: the checks below exempt lblName and instead compare it
            // exactly, with an ending chosen by sex.
            const KuaReading reading = ReckonedReading("Mary Smith", male, "10", "June", year);
            DetailsWindow window(platform, reading);
            // Prefix for failure messages that names the year and sex of the failing case.
            const QString person = QStringLiteral("%1 %2: ").arg(QLatin1String(year), male ? "man" : "woman");
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblName"))->text(),
                     male ? QStringLiteral("Mary Smith先生") : QStringLiteral("Mary Smith女士"));
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                // The name, and the tagline with the site's address.
                if (label->objectName() != QLatin1String("lblName") && label->objectName() != QLatin1String("Label14"))
                    QVERIFY2(!HasLatinLetter(label->text()), qPrintable(person + label->text()));
            }
            // The window's line edits must hold no Latin letter either.
            for (const QLineEdit* box : window.findChildren<QLineEdit*>())
                QVERIFY2(!HasLatinLetter(box->text()), qPrintable(person + box->text()));
        }
    }
}

void TestTranslations::reportIsChineseAndKeepsItsLinesAndLinks() {
    const Translations translations(Chinese);
    const KuaReading reading = ReckonedReading("Mary Smith", false, "15", "January", "1970");
    // ComposeReport takes the locale separately; the date in lines.at(4) comes out in that
    // locale's format.
    const QString text = ReportText(ComposeReport(reading, Chinese));
    // The report separates lines with CRLF; splitting on it must give exactly 59 entries, so any
    // change of layout changes the count.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 59);
    QCOMPARE(lines.at(0), QStringLiteral("姓名：Mary Smith"));
    // The date as the locale writes it.
    QCOMPARE(lines.at(4), QStringLiteral("出生日期：1970/1/15"));
    QCOMPARE(lines.at(12), QStringLiteral("命组：西四命"));
    QCOMPARE(lines.at(28), QStringLiteral("生气（成功方位）：东北"));
    const QString credit = ReportCreditLine();
    QCOMPARE(credit, QStringLiteral("本报告由 %1 生成").arg(HomePageAddress()));
    // Fifteen items, four lines apart: the line at item * 4 must hold no Latin letter (except the
    // first, which carries the name), and the line at item * 4 + 2 is the credit. The last index
    // checked, 14 * 4 + 2 = 58, is the last line.
    for (qsizetype item = 0; item < 15; ++item) {
        QVERIFY2(!HasLatinLetter(lines.at(item * 4)) || item == 0, qPrintable(lines.at(item * 4)));
        QCOMPARE(lines.at(item * 4 + 2), credit);
    }
    // Every credit line's address is still a link to the home page, and nothing else is one.
    const QList<LinkRange> links = FindLinks(text);
    // The count equals the number of credit lines checked above, so a link found anywhere else
    // would raise it.
    QCOMPARE(links.size(), 15);
    for (const LinkRange& link : links) {
        QCOMPARE(text.mid(link.start, link.length), HomePageAddress());
        QCOMPARE(link.target, HomePageAddress());
    }
}

// The month list shows Chinese months and the options Chinese captions, but Proceed takes the
// English month and sex, so a reading file written in Chinese is the same file as in English.
void TestTranslations::readingFilesKeepTheirEnglishFormat() {
    // Translations lives for the whole test, so MainWindow is built with Chinese texts in its
    // month list and option buttons.
    const Translations translations(Chinese);
    RecordingPlatform platform;
    MainWindow window(platform);
    const auto* months = window.findChild<QComboBox*>(QStringLiteral("cboMonth"));
    QCOMPARE(months->itemText(0), QStringLiteral("一月"));
    QCOMPARE(window.findChild<QRadioButton*>(QStringLiteral("optSex_1"))->text(), QStringLiteral("女"));

    // Holds the reading sent by readingReady; it stays empty if proceed sends none.
    std::optional<KuaReading> reading;
    connect(&window, &MainWindow::readingReady, this, [&reading](const KuaReading& ready) { reading = ready; });
    // setEntries takes the English month name and selects the matching translated item, as the
    // check of currentText shows.
    window.setEntries(QStringLiteral("Mary Smith"), false, QStringLiteral("March"), QStringLiteral("15"),
                      QStringLiteral("1970"));
    QCOMPARE(months->currentText(), QStringLiteral("三月"));
    window.proceed();
    QVERIFY(reading);
    // The reading carries the English month and sex, although the widgets showed Chinese.
    QCOMPARE(reading->birthMonth, std::string("March"));
    QCOMPARE(reading->sex, std::string("Female"));

    // The file from the Chinese session must be byte for byte the one built from English values,
    // and it must parse back to English words.
    const QByteArray file = FormatReadingFile(EntriesFromReading(*reading));
    QCOMPARE(file, FormatReadingFile(EntriesFromReading(ReckonedReading("Mary Smith", false, "15", "March", "1970"))));
    const ReadingFileEntries back = ParseReadingFile(file);
    QCOMPARE(back.sex, QStringLiteral("Female"));
    QCOMPARE(back.month, QStringLiteral("March"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
