#include "WindowTour.h"

#include "app/Translations.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace velmora::testing;

namespace {

QString TrimEnd(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

// Every caption of every window has the room its text needs, in the fonts this machine has:
// the width of one line, or the height of a wrapped text. A font wider than the one the windows
// were laid out for must not cut a letter off. The windows speak the language of the locale the
// test runs in (ctest runs it in English and in Chinese).
class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFitsItsBox();

private:
    std::unique_ptr<velmora::Translations> m_translations;
};

void TestTextFit::initTestCase() {
    m_translations = std::make_unique<velmora::Translations>();
    if (QLocale().language() == QLocale::Chinese)
        QVERIFY2(m_translations->installed(), "the Chinese translation is missing");
}

void TestTextFit::everyTextFitsItsBox() {
    QStringList clipped;
    int checked = 0;
    VisitEveryView([&](const View& view) {
        for (const ShownText& shown : ShownTexts(view.window)) {
            if (!shown.mustFit)
                continue;
            ++checked;
            // Laid out from the top left corner: a centred text rounds its place, not its size. Blanks at
            // the end take no room that shows.
            const int layout = shown.flags & (Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::TextSingleLine);
            const QSize needed = QFontMetrics(shown.font)
                                     .boundingRect(QRect(0, 0, shown.box.width(), 100000), layout, TrimEnd(shown.text))
                                     .size();
            if (needed.width() <= shown.space.width() && needed.height() <= shown.space.height())
                continue;
            clipped.append(QStringLiteral("%1: %2 \"%3\" in %4 %5 pt needs %6 x %7 px, has %8 x %9")
                               .arg(view.name, shown.key, shown.text.left(60), QFontInfo(shown.font).family())
                               .arg(shown.font.pointSizeF())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(shown.space.width())
                               .arg(shown.space.height()));
        }
    });
    // The walk saw the windows' captions at all.
    QVERIFY2(checked > 500, qPrintable(QString::number(checked)));
    for (const QString& line : std::as_const(clipped))
        qWarning().noquote() << line;
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 texts are cut off, listed above").arg(clipped.size())));
}

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
