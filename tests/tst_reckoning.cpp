/*
 * Qt Test cases for the reckoning library, which turns a person's details into a Kua reading. They
 * check the Kua number taken from a two-digit year and the sex, the January and February year
 * shift in MakeReading, and the profile rows that FillKuaProfile copies into a KuaReading. They
 * also check the colour lines and direction map built from those rows, element descriptions,
 * picture keys, the checks run on details before a reading, and name trimming and cleaning. Most
 * tests build a KuaReading either with MakeReading or CaptureReading from raw text fields, or with
 * FillKuaProfile and a number, then pass it to DescribeElement or ShowProfilePictures, which read
 * the fields FillKuaProfile wrote.
 */
#include "reckoning/DetailsCheck.h"
#include "reckoning/DirectionColours.h"
#include "reckoning/DirectionMap.h"
#include "reckoning/ElementPortrait.h"
#include "reckoning/KuaNumber.h"
#include "reckoning/KuaProfile.h"
#include "reckoning/ProfilePictures.h"
#include "reckoning/Reckoning.h"

#include <QTest>

#include <set>

using namespace velmora;

namespace {

// Converts the library's std::string results to QString so QCOMPARE can compare them with
// QStringLiteral values and print both sides when they differ.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Builds a reading through MakeReading with a fixed name; male selects the man's rule, and day,
// month and year go in as text, with the month as an English name.
KuaReading ReadingFor(const char* day, const char* month, const char* year, bool male) {
    return MakeReading({"Person", male, day, month, year});
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row.
class TestReckoning : public QObject {
    Q_OBJECT

private slots:
    void kuaNumberByYearAndSex_data();
    void kuaNumberByYearAndSex();
    void yearRuleMovesOnlyJanuaryAndFebruary_data();
    void yearRuleMovesOnlyJanuaryAndFebruary();
    void kuaNumberNeedsTwoDigits();
    void fiveIsARowOfItsOwn();
    void profileRowsWriteEveryField();
    void colourLinesFollowTheDirections();
    void colourLookupIsExact();
    void directionMap_data();
    void directionMap();
    void laterReadingLeavesNoEarlierHighlight();
    void elementPortraits_data();
    void elementPortraits();
    void unknownTextsLeaveResultsAlone();
    void picturesByExactKey();
    void everyProfileTextHasAPicture();
    void checkDetails_data();
    void checkDetails();
    void captureTrimsAndKeepsTheTrueBirthDate();
    void cleanNameRemovesOnlyWhatBreaksALine_data();
    void cleanNameRemovesOnlyWhatBreaksALine();
    void nameLine_data();
    void nameLine();
};

void TestReckoning::kuaNumberByYearAndSex_data() {
    QTest::addColumn<QString>("kuaYear");
    QTest::addColumn<int>("man");
    QTest::addColumn<int>("woman");
    // Only the last two digits matter: 1899 and 1999, and 1900 and 2000, each give 1 for a man and
    // 5 for a woman, and 1950 and 2050 both give 5 and 1.
    QTest::newRow("1899") << "1899" << 1 << 5;
    QTest::newRow("1900") << "1900" << 1 << 5;
    QTest::newRow("1950") << "1950" << 5 << 1;
    QTest::newRow("1969") << "1969" << 4 << 2;
    QTest::newRow("1970") << "1970" << 3 << 3;
    QTest::newRow("1979") << "1979" << 3 << 3;
    QTest::newRow("1999") << "1999" << 1 << 5;
    QTest::newRow("2000") << "2000" << 1 << 5;
    QTest::newRow("2005") << "2005" << 5 << 1;
    QTest::newRow("2050") << "2050" << 5 << 1;
    // These rows fix the years where a result is 5: a year ending 14 gives a man 5, and years
    // ending 09 or 45 give a woman 5.
    QTest::newRow("man 5: ends 14") << "1914" << 5 << 1;
    QTest::newRow("woman 5: ends 09") << "2009" << 1 << 5;
    QTest::newRow("ends 45") << "1945" << 1 << 5;
}

void TestReckoning::kuaNumberByYearAndSex() {
    QFETCH(QString, kuaYear);
    QFETCH(int, man);
    QFETCH(int, woman);
    // KuaYearDigits must return exactly the last two characters of a four-digit year, e.g. "1969"
    // becomes "69", and only those digits reach CalculateKuaNumber.
    const std::string digits = KuaYearDigits(kuaYear.toStdString());
    QCOMPARE(digits, kuaYear.toStdString().substr(2));
    QCOMPARE(CalculateKuaNumber(digits, "Male"), std::optional<int>(man));
    QCOMPARE(CalculateKuaNumber(digits, "Female"), std::optional<int>(woman));
    // Only the exact word takes the man's rule.
    QCOMPARE(CalculateKuaNumber(digits, "male"), std::optional<int>(woman));
}

void TestReckoning::yearRuleMovesOnlyJanuaryAndFebruary_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("kuaYear");
    QTest::addColumn<QString>("manKua");
    QTest::addColumn<QString>("womanKua");
    // clang-format off
    QTest::newRow("15 February 1970") << "15" << "February" << "1970" << "1969" << "4" << "2";
    // A leap day moves back a year like any other February date: 29 February 1972 counts as 1971,
    // giving a man 2 and a woman 4.
    QTest::newRow("29 February 1972") << "29" << "February" << "1972" << "1971" << "2" << "4";
    QTest::newRow("1 January 1970")   << "1"  << "January"  << "1970" << "1969" << "4" << "2";
    QTest::newRow("31 January 2000")  << "31" << "January"  << "2000" << "1999" << "1" << "5";
    // The shift crosses the century, so 1 January 1900 counts as 1899 and matches that year's 1
    // and 5 from the previous table.
    QTest::newRow("1 January 1900")   << "1"  << "January"  << "1900" << "1899" << "1" << "5";
    // From March on the year stays, so 1 March 1970 keeps the 3 and 3 that year 70 gives.
    QTest::newRow("1 March 1970")     << "1"  << "March"    << "1970" << "1970" << "3" << "3";
    QTest::newRow("31 December 2050") << "31" << "December" << "2050" << "2050" << "5" << "1";
    // clang-format on
}

void TestReckoning::yearRuleMovesOnlyJanuaryAndFebruary() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, kuaYear);
    QFETCH(QString, manKua);
    QFETCH(QString, womanKua);
    const KuaReading man = ReadingFor(qPrintable(day), qPrintable(month), qPrintable(year), true);
    const KuaReading woman = ReadingFor(qPrintable(day), qPrintable(month), qPrintable(year), false);
    // birthYear holds the shifted Kua year, while birthDate keeps the calendar year entered, as
    // the last check confirms.
    QCOMPARE(Q(man.birthYear), kuaYear);
    QCOMPARE(Q(man.kuaNumber), manKua);
    QCOMPARE(Q(woman.kuaNumber), womanKua);
    QVERIFY(man.birthDate.has_value());
    QCOMPARE(man.birthDate->year, year.toInt());
}

void TestReckoning::kuaNumberNeedsTwoDigits() {
    // A non-digit in either position, or an empty string, gives no number at all rather than a
    // partial one.
    QCOMPARE(CalculateKuaNumber("6x", "Male"), std::nullopt);
    QCOMPARE(CalculateKuaNumber("", "Male"), std::nullopt);
    // An unreadable year comes back unchanged even for January, so it is not moved back a year.
    QCOMPARE(ApplyYearRule("19x0", "January"), std::string("19x0"));
    // A year that yields no number leaves every result at the window's initial text.
    const KuaReading reading = MakeReading({"A", true, "1", "March", "19ab"});
    QCOMPARE(Q(reading.kuaNumber), QStringLiteral("9"));
    QCOMPARE(Q(reading.element), QStringLiteral("Label9"));
}

void TestReckoning::fiveIsARowOfItsOwn() {
    KuaReading two;
    KuaReading five;
    FillKuaProfile(two, 2);
    FillKuaProfile(five, 5);
    QCOMPARE(Q(five.kuaNumber), QStringLiteral("5"));
    QCOMPARE(Q(five.colour), QStringLiteral("Orange"));
    QCOMPARE(Q(two.colour), QStringLiteral("Black"));
    // Once colour and kuaNumber are copied from Kua 2, every remaining field of Kua 5 must match
    // Kua 2's, so number and colour are the only fields where the two rows differ.
    five.colour = two.colour;
    five.kuaNumber = two.kuaNumber;
    QCOMPARE(Q(five.group), QStringLiteral("West"));
    QCOMPARE(Q(five.trigram), QStringLiteral("Kun"));
    // Adding the std::strings concatenates the eight directions in field order, so one comparison
    // covers all of them.
    QCOMPARE(five.success + five.health + five.relationships + five.personal + five.mishaps + five.fiveGhosts +
                 five.sixKillings + five.totalLoss,
             two.success + two.health + two.relationships + two.personal + two.mishaps + two.fiveGhosts +
                 two.sixKillings + two.totalLoss);
}

void TestReckoning::profileRowsWriteEveryField() {
    KuaReading six;
    FillKuaProfile(six, 6);
    QCOMPARE(Q(six.colour), QStringLiteral("Gray"));
    QCOMPARE(Q(six.element), QStringLiteral("Metal"));
    QCOMPARE(Q(six.trigram), QStringLiteral("Chien"));
    // The expected directions follow the field order success, health, relationships, personal,
    // mishaps, fiveGhosts, sixKillings, totalLoss; for Kua 6 that runs from West to South.
    QCOMPARE(QStringList({Q(six.success), Q(six.health), Q(six.relationships), Q(six.personal), Q(six.mishaps),
                          Q(six.fiveGhosts), Q(six.sixKillings), Q(six.totalLoss)}),
             QStringList({"West", "North East", "South West", "North West", "South East", "East", "North", "South"}));

    KuaReading nine;
    FillKuaProfile(nine, 9);
    // Joining four fields with "|" lets one comparison report group, element, trigram and colour
    // together for Kua 9.
    QCOMPARE(Q(nine.group + "|" + nine.element + "|" + nine.trigram + "|" + nine.colour),
             QStringLiteral("East|Fire|Li|Purple"));

    // Every row names eight different directions, the four good ones shared within a group.
    const std::set<std::string_view> eastGood{"North", "South", "East", "South East"};
    const std::set<std::string_view> westGood{"North East", "South West", "West", "North West"};
    // The loop covers the whole KuaProfileTable, so rows added later are held to the same rules; a
    // set of size 8 means no direction repeats within a row.
    for (const KuaProfileRow& row : KuaProfileTable) {
        const std::set<std::string_view> all{row.success, row.health,     row.relationships, row.personal,
                                             row.mishaps, row.fiveGhosts, row.sixKillings,   row.totalLoss};
        QCOMPARE(all.size(), std::size_t(8));
        const std::set<std::string_view> good{row.success, row.health, row.relationships, row.personal};
        // The first four fields must equal the group's set of good directions, in any order; a row
        // whose group is not exactly "East" is compared with the West set.
        QVERIFY(good == (row.group == "East" ? eastGood : westGood));
    }
}

void TestReckoning::colourLinesFollowTheDirections() {
    KuaReading one;
    FillKuaProfile(one, 1);
    // Each colour line is the prefix "Colors To Wear: " or "Colors To Avoid: " followed by the
    // colour text for that field's direction, compared character for character, punctuation
    // included.
    QCOMPARE(Q(one.colourToWearSuccess), QStringLiteral("Colors To Wear: Green; Brown; Blue; Black; Purple"));
    QCOMPARE(Q(one.colourToAvoidPersonal), QStringLiteral("Colors To Avoid: Yellow; Beige; Earth Tones; Green; Brown"));
    QCOMPARE(Q(one.colourToWearHealth), QStringLiteral("Colors To Wear: Green; Brown Blue; Black; Purple"));

    KuaReading eight;
    FillKuaProfile(eight, 8);
    QCOMPARE(Q(eight.colourToWearSuccess),
             QStringLiteral("Colors To Wear: Beige; Yellow; Earth Tones Red; Maroon; Coral; Pink; Orange"));
    QCOMPARE(Q(eight.colourToWearRelationships),
             QStringLiteral("Colors To Wear: Metallic; White; Gold; Silver; Grey Beige; Yellow"));
    QCOMPARE(Q(eight.colourToAvoidRelationships),
             QStringLiteral("Colors To Avoid: Red; Orange; Coral; Maroon; Pink Blue; Black; Purple"));
}

void TestReckoning::colourLookupIsExact() {
    // Direction lookup is case-sensitive: "North" finds its entry, while "north" yields a
    // DirectionColours with both fields empty.
    const DirectionColours north = GetDirectionColours("North");
    QCOMPARE(north.ColoursToWear, std::string_view("Blue; Black; Purple; Metallic; White; Gold; Silver; Grey"));
    const DirectionColours lower = GetDirectionColours("north");
    QVERIFY(lower.ColoursToWear.empty() && lower.ColoursToAvoid.empty());

    // A direction that matches nothing still gets its prefixes, with nothing after them.
    KuaReading reading;
    reading.success = "Up";
    // Kua 0 still sets kuaNumber to "0", so the number is written even when the direction gives no
    // colours.
    FillKuaProfile(reading, 0);
    QCOMPARE(Q(reading.kuaNumber), QStringLiteral("0"));
    QCOMPARE(Q(reading.colourToWearSuccess), QStringLiteral("Colors To Wear: "));
    QCOMPARE(Q(reading.colourToAvoidSuccess), QStringLiteral("Colors To Avoid: "));
}

void TestReckoning::directionMap_data() {
    QTest::addColumn<int>("kua");
    // Each row lists the directionMap cells expected to carry the success, health, relationships
    // and personal highlights, in that order; every other cell must be BrightWhite.
    QTest::addColumn<QList<int>>("cyanGreenMagentaYellow");
    QTest::newRow("Kua 1") << 1 << QList<int>{7, 4, 6, 1};
    QTest::newRow("Kua 2") << 2 << QList<int>{2, 3, 0, 5};
    // Kua 5 lights the same four cells as Kua 2, since its directions match Kua 2's.
    QTest::newRow("Kua 5") << 5 << QList<int>{2, 3, 0, 5};
    QTest::newRow("Kua 7") << 7 << QList<int>{0, 5, 2, 3};
    QTest::newRow("Kua 9") << 9 << QList<int>{4, 7, 1, 6};
}

void TestReckoning::directionMap() {
    QFETCH(int, kua);
    QFETCH(QList<int>, cyanGreenMagentaYellow);
    KuaReading reading;
    FillKuaProfile(reading, kua);
    const Rgb highlights[4] = {SuccessHighlight, HealthHighlight, RelationshipsHighlight, PersonalHighlight};
    for (int cell = 0; cell < DirectionMapCells; ++cell) {
        // indexOf gives the cell's position in the row's list, which selects the highlight; -1
        // means the cell is not listed.
        const qsizetype which = cyanGreenMagentaYellow.indexOf(cell);
        const Rgb expected = which < 0 ? BrightWhite : highlights[which];
        // The cell index is the failure message, so a mismatch names the cell.
        QVERIFY2(reading.directionMap[static_cast<std::size_t>(cell)] == expected, qPrintable(QString::number(cell)));
    }
}

void TestReckoning::laterReadingLeavesNoEarlierHighlight() {
    KuaReading reading;
    FillKuaProfile(reading, 1);
    // Filling Kua 2 over Kua 1's reading must reset the whole map: afterwards exactly four cells
    // are coloured.
    FillKuaProfile(reading, 2);
    int coloured = 0;
    for (const Rgb& cell : reading.directionMap)
        coloured += cell == BrightWhite ? 0 : 1;
    QCOMPARE(coloured, 4);
    // Cell 7 is Kua 1's success cell in the table above, so finding it BrightWhite shows the
    // earlier highlight was cleared.
    QVERIFY(reading.directionMap[7] == BrightWhite);
    QVERIFY(reading.directionMap[8] == BrightWhite);
}

void TestReckoning::elementPortraits_data() {
    QTest::addColumn<int>("kua");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Each row checks the text's opening words and its ending; Kua 2 and 8 share the Earth text
    // and Kua 3 and 4 the Wood text.
    QTest::newRow("Kua 1 Water") << 1 << "You will flow like water."
                                 << "personality.\r\n\r\nElement Water is compatible with elements Tree and Metal."
                                    "\r\n\r\nElement Water is not compatible with elements Fire and Soil";
    QTest::newRow("Kua 2 Earth") << 2 << "You are grounded"
                                 << "\r\n\r\nElement Earth is not compatible with elements Wood and Water.";
    QTest::newRow("Kua 8 Earth") << 8 << "You are grounded"
                                 << "Wood and Water.";
    // The expected Metal ending includes four trailing spaces, which endsWith requires too.
    QTest::newRow("Kua 6 Metal") << 6 << "You are a deep thinker"
                                 << "\r\n\r\nElement Metal is not compatible with elements Fire and Wood.    ";
    QTest::newRow("Kua 3 Wood") << 3 << "You are committed"
                                << "\r\n\r\nElement Wood is compatible with elements Water and Fire.\r\n\r\n"
                                   "Element Wood is not compatible with elements Metal and Soil.";
    QTest::newRow("Kua 4 Wood") << 4 << "You are committed"
                                << "Metal and Soil.";
    QTest::newRow("Kua 9 Fire") << 9 << "You have a lot of passion"
                                << "\r\n\r\nElement Fire is not compatible with elements Water and Metal.";
}

void TestReckoning::elementPortraits() {
    QFETCH(int, kua);
    QFETCH(QString, start);
    QFETCH(QString, end);
    KuaReading reading;
    FillKuaProfile(reading, kua);
    DescribeElement(reading);
    const QString text = Q(reading.elementDescription);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // The text must hold exactly two blank-line breaks, which separate the portrait from the
    // compatible and incompatible lines.
    QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 2);
}

void TestReckoning::unknownTextsLeaveResultsAlone() {
    KuaReading reading;
    // Lookups are case-sensitive: lowercase "water" finds no portrait, so elementDescription keeps
    // the "element" a default KuaReading holds.
    reading.element = "water";
    DescribeElement(reading);
    QCOMPARE(Q(reading.elementDescription), QStringLiteral("element"));
    reading.colour = "gray";
    reading.trigram = "kun";
    // Lowercase colour and trigram likewise find nothing, and the picture fields of a default
    // reading stay empty.
    ShowProfilePictures(reading);
    QVERIFY(reading.elementPicture.empty() && reading.colourPicture.empty() && reading.trigramPicture.empty());
}

void TestReckoning::picturesByExactKey() {
    KuaReading six = ReadingFor("1", "March", "1976", true); // 76: 13 -> 4, man 6
    QCOMPARE(Q(six.kuaNumber), QStringLiteral("6"));
    // MakeReading also fills the pictures; each expected key is a prefix plus the lowercase
    // profile text, as Gray gives "colour-gray".
    QCOMPARE(Q(six.colourPicture), QStringLiteral("colour-gray"));
    QCOMPARE(Q(six.elementPicture), QStringLiteral("element-metal"));
    QCOMPARE(Q(six.trigramPicture), QStringLiteral("trigram-chien"));

    KuaReading reading;
    FillKuaProfile(reading, 2);
    ShowProfilePictures(reading);
    FillKuaProfile(reading, 5);
    reading.element = "earth"; // differs only in case: the earlier picture stays
    ShowProfilePictures(reading);
    // Kua 5's Orange replaces the colour picture, while the element picture keeps Kua 2's value.
    QCOMPARE(Q(reading.elementPicture), QStringLiteral("element-earth"));
    QCOMPARE(Q(reading.colourPicture), QStringLiteral("colour-orange"));
}

void TestReckoning::everyProfileTextHasAPicture() {
    // Every row of KuaProfileTable must yield all three pictures, so a new element, colour or
    // trigram text needs a picture entry.
    for (const KuaProfileRow& row : KuaProfileTable) {
        KuaReading reading;
        FillKuaProfile(reading, row.kua);
        ShowProfilePictures(reading);
        QVERIFY(!reading.elementPicture.empty() && !reading.colourPicture.empty() && !reading.trigramPicture.empty());
    }
}

void TestReckoning::checkDetails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sexChosen");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("problem");
    // The DetailsProblem values are stored as ints because the problem column is an int.
    const int none = int(DetailsProblem::None);
    const int noName = int(DetailsProblem::MissingName);
    const int noSex = int(DetailsProblem::MissingSex);
    const int bad = int(DetailsProblem::ImpossibleDate);
    const int bad31 = int(DetailsProblem::ImpossibleThirtyFirst);
    // One problem is reported at a time, in order name, sex, date, as the rows with two faults
    // show.
    QTest::newRow("empty name and no sex: the name first") << "" << false << 1 << 1 << "1970" << noName;
    // A name of blanks counts as given here, although CaptureReading later trims it to empty.
    QTest::newRow("blanks pass as a name") << "   " << true << 1 << 1 << "1970" << none;
    QTest::newRow("no sex") << "Ann" << false << 1 << 1 << "1970" << noSex;
    QTest::newRow("no sex before a bad date") << "Ann" << false << 31 << 2 << "1970" << noSex;
    // Gregorian leap rule: 1904, 2000 and 2048 allow 29 February; 1900, divisible by 100 but not
    // 400, and 1901 do not.
    QTest::newRow("29 Feb 1904") << "Ann" << true << 29 << 2 << "1904" << none;
    QTest::newRow("29 Feb 2000") << "Ann" << true << 29 << 2 << "2000" << none;
    QTest::newRow("29 Feb 2048") << "Ann" << true << 29 << 2 << "2048" << none;
    QTest::newRow("29 Feb 1900 is no date") << "Ann" << true << 29 << 2 << "1900" << bad;
    QTest::newRow("28 Feb 1900") << "Ann" << true << 28 << 2 << "1900" << none;
    QTest::newRow("29 Feb 1901") << "Ann" << true << 29 << 2 << "1901" << bad;
    // Days past the end of February give ImpossibleDate, while the 31st of a 30-day month gives
    // ImpossibleThirtyFirst.
    QTest::newRow("30 Feb leap") << "Ann" << true << 30 << 2 << "1972" << bad;
    QTest::newRow("31 Feb") << "Ann" << true << 31 << 2 << "1971" << bad;
    QTest::newRow("31 Apr") << "Ann" << true << 31 << 4 << "1970" << bad31;
    QTest::newRow("31 Jun") << "Ann" << true << 31 << 6 << "1970" << bad31;
    QTest::newRow("31 Sep") << "Ann" << true << 31 << 9 << "1970" << bad31;
    QTest::newRow("31 Nov") << "Ann" << true << 31 << 11 << "1970" << bad31;
    QTest::newRow("30 Apr") << "Ann" << true << 30 << 4 << "1970" << none;
    // addRow formats the row name, so each of the seven 31-day months gets its own row.
    for (int month : {1, 3, 5, 7, 8, 10, 12})
        QTest::addRow("31 of month %d", month) << "Ann" << true << 31 << month << "1970" << none;
}

void TestReckoning::checkDetails() {
    QFETCH(QString, name);
    QFETCH(bool, sexChosen);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(int, problem);
    // CheckDetails takes zero-based day and month, so the table's values are decremented: 31 April
    // goes in as day 30, month 3.
    QCOMPARE(int(CheckDetails(name.toStdString(), sexChosen, day - 1, month - 1, year.toStdString())), problem);
}

void TestReckoning::captureTrimsAndKeepsTheTrueBirthDate() {
    // The tab goes with the other controls, then the blanks around the name.
    const KuaReading reading = CaptureReading({"  John Smith \t ", true, "15", "January", "1970"});
    QCOMPARE(Q(reading.personName), QStringLiteral("John Smith"));
    // The CR LF after the name is removed as control characters, while the UTF-8 no-break space
    // before it stays.
    QCOMPARE(Q(CaptureReading({"\xC2\xA0"
                               "Ann\r\n",
                               true, "1", "May", "1970"})
                   .personName),
             QStringLiteral("\u00A0Ann")); // only the blank character is trimmed
    QCOMPARE(Q(reading.sex), QStringLiteral("Male"));
    // CaptureReading keeps birthYear as entered, 1970 here for a January date, unlike MakeReading,
    // which moves such dates back a year.
    QCOMPARE(Q(reading.birthYear), QStringLiteral("1970"));
    QVERIFY(reading.birthDate == (CalendarDate{1970, 1, 15}));
    // A name of blanks trims to empty, and false for male records "Female".
    QCOMPARE(Q(CaptureReading({"   ", false, "1", "March", "1970"}).personName), QString());
    QCOMPARE(Q(CaptureReading({"A", false, "1", "March", "1970"}).sex), QStringLiteral("Female"));
    // ParseBirthDate applies the same leap rule: no date for 29 February 1900, one for 2000.
    QVERIFY(!ParseBirthDate("29", "February", "1900").has_value());
    QVERIFY(ParseBirthDate("29", "February", "2000").has_value());
}

void TestReckoning::cleanNameRemovesOnlyWhatBreaksALine_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("clean");
    // Letters of every script, marks, symbols, the right-to-left mark and emoji stay as they are.
    const QByteArray letters = QStringLiteral("Zo\u00EB \u674E \u03A9mega \u05D3\u200F\u00A0\uFFFD\uFDCF\uFDF0 "
                                              "\U0001F600\u2065\u206A\u2027\u202F")
                                   .toUtf8();
    // A name with nothing to remove must come back byte for byte, the no-break space and U+FFFD
    // included.
    QTest::newRow("clean name, byte for byte") << letters << letters;
    QTest::newRow("CR, LF and tab") << QByteArray("Ann\r\n\r\nReport\tBy") << QByteArray("AnnReportBy");
    // The length 9 counts every byte; the control bytes go, but the printable "[31m" after the
    // escape byte stays.
    QTest::newRow("other C0 controls and DEL") << QByteArray("A\x01\x1B[31mB\x7F", 9) << QByteArray("A[31mB");
    QTest::newRow("C1 controls") << QStringLiteral("A\u0080B\u0085C\u009F").toUtf8() << QByteArray("ABC");
    QTest::newRow("bidi embedding, override and isolate")
        << QStringLiteral("a\u202A\u202B\u202C\u202D\u202Eb\u2066\u2067\u2068\u2069c").toUtf8() << QByteArray("abc");
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c").toUtf8() << QByteArray("abc");
    // Noncharacters are removed both in the U+FDD0 to U+FDEF block and as the last two code points
    // of the planes shown.
    QTest::newRow("noncharacters in every plane")
        << QStringLiteral("a\uFDD0\uFDEF\uFFFE\uFFFFb\U0001FFFE\U0001FFFF\U0010FFFEc\U0010FFFF").toUtf8()
        << QByteArray("abc");
    // Each malformed sequence is removed whole while the letters between them survive, including a
    // sequence cut off at the very end.
    QTest::newRow("malformed UTF-8 is dropped") << QByteArray("\xC0\xAF"
                                                              "A"
                                                              "\xED\xA0\x80"
                                                              "B"
                                                              "\xF4\x90\x80\x80"
                                                              "C"
                                                              "\x80\xFF"
                                                              "D"
                                                              "\xE2\x82")
                                                << QByteArray("ABCD");
}

void TestReckoning::cleanNameRemovesOnlyWhatBreaksALine() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, clean);
    // The string_view is built with the QByteArray's explicit size, so CleanName receives every
    // byte of the row.
    const std::string cleaned = CleanName(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    // Hex dumps are compared so that a failure prints the exact differing bytes instead of
    // unreadable text.
    QCOMPARE(QByteArray::fromStdString(cleaned).toHex(' '), clean.toHex(' '));
}

void TestReckoning::nameLine_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("man")          << "Male"   << "John Smith" << "Mr. John Smith";
    QTest::newRow("woman")        << "Female" << "Jane Smith" << "Ms. Jane Smith";
    // The title depends on the exact sex text: anything but "Male", even "male", gets "Ms. ".
    QTest::newRow("case differs") << "male"   << "Jo"         << "Ms. Jo";
    // An empty name still gets the title and its trailing space.
    QTest::newRow("empty name")   << "Male"   << ""           << "Mr. ";
    // clang-format on
}

void TestReckoning::nameLine() {
    QFETCH(QString, sex);
    QFETCH(QString, name);
    QFETCH(QString, line);
    QCOMPARE(Q(NameLine(sex.toStdString(), name.toStdString())), line);
}

// Runs the tests without creating a QApplication, as none of them use widgets or an event loop.
QTEST_APPLESS_MAIN(TestReckoning)
#include "tst_reckoning.moc"
