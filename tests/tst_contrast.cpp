#include "RecordingPlatform.h"
#include "WindowTour.h"

#include "reckoning/Reckoning.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace velmora::testing;

namespace {

// A dark desktop palette of the kind a dark colour scheme sets: light grey text on charcoal.
QPalette DarkDesktopPalette() {
    const QColor window(0x31, 0x36, 0x3b);
    const QColor base(0x23, 0x26, 0x29);
    const QColor text(0xef, 0xf0, 0xf1);
    QPalette palette(text, window, window.lighter(130), window.darker(160), window.darker(120), text, text, base,
                     window);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    palette.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x21, 0x24, 0x27));
    return palette;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QColor colour) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor one, QColor other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Figure {
    double ratio = 0;
    QColor text;
    QColor ground;
    bool enabled = true;
};

// What is painted where the letters are: the ground is the colour most of the pixels there have,
// the text the pixel that stands out most from it (antialiased edges stand out less).
Figure Measure(const QImage& image, const ShownText& shown) {
    QHash<QRgb, int> counts;
    for (const QRect& rect : shown.drawn) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    Figure figure;
    figure.enabled = shown.enabled;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            figure.ground = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = Contrast(QColor(it.key()), figure.ground);
        if (ratio > figure.ratio) {
            figure.ratio = ratio;
            figure.text = QColor(it.key());
        }
    }
    return figure;
}

// Every shown text of every window, by view and key.
QHash<QString, Figure> MeasureEveryText() {
    QHash<QString, Figure> figures;
    VisitEveryView([&figures](const View& view) {
        const QImage image = view.window->grab().toImage();
        for (const ShownText& shown : ShownTexts(view.window))
            figures.insert(view.name + QLatin1String(": ") + shown.key, Measure(image, shown));
    });
    return figures;
}

QString Describe(const QString& key, const Figure& figure) {
    return QStringLiteral("%1 %2:1 (%3 on %4)")
        .arg(key)
        .arg(figure.ratio, 0, 'f', 2)
        .arg(figure.text.name(), figure.ground.name());
}

// The control a key names: the texts of one menu bar, one tab row.
QString ControlOf(const QString& key) {
    return key.left(key.indexOf(QLatin1Char(' '), key.indexOf(QLatin1String(": ")) + 2));
}

} // namespace

// On a dark desktop every window stays as readable as it is on the light design it was drawn
// for: each text keeps the contrast it has there, or 4.5:1 where the design has at least that.
// A disabled entry stays dimmer than its enabled neighbours.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void darkDesktopKeepsTheDesignedContrast();
    void windowsFollowTheDesktopWhileOpen();
};

void TestContrast::darkDesktopKeepsTheDesignedContrast() {
    const QPalette desktop = QApplication::palette();
    const QHash<QString, Figure> light = MeasureEveryText();
    QApplication::setPalette(DarkDesktopPalette());
    const QHash<QString, Figure> dark = MeasureEveryText();
    QApplication::setPalette(desktop);
    QVERIFY2(light.size() > 500, qPrintable(QString::number(light.size())));

    // The faintest enabled text of each control, to compare its disabled entries with.
    QHash<QString, double> dimmestEnabled;
    for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
        if (it->enabled) {
            const QString control = ControlOf(it.key());
            dimmestEnabled[control] = std::min(dimmestEnabled.value(control, 21.0), it->ratio);
        }
    }

    QStringList faults;
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
        const Figure designed = it.value();
        if (!dark.contains(it.key())) {
            faults.append(it.key() + QLatin1String(" is not shown on the dark desktop"));
            continue;
        }
        const Figure seen = dark.value(it.key());
        if (!designed.enabled) {
            const double enabled = dimmestEnabled.value(ControlOf(it.key()), 21.0);
            if (seen.ratio < 1.2 || seen.ratio > enabled / 2)
                faults.append(Describe(it.key(), seen) + QLatin1String(" does not look disabled beside ") +
                              QString::number(enabled, 'f', 2) + QLatin1String(":1"));
            continue;
        }
        // A pixel's rounding is no loss of contrast.
        const double needed = std::min(designed.ratio, 4.5) * 0.98;
        if (seen.ratio < needed)
            faults.append(Describe(it.key(), seen) + QLatin1String(", designed ") +
                          QString::number(designed.ratio, 'f', 2) + QLatin1String(":1"));
    }
    faults.sort();
    for (const QString& fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts lose contrast, listed above").arg(faults.size())));
}

// A desktop that turns dark while the program runs gets the light windows too, and one that turns
// light again gets its own palette back; the windows' own colours stay throughout.
void TestContrast::windowsFollowTheDesktopWhileOpen() {
    const QPalette desktop = QApplication::palette();
    RecordingPlatform platform;
    velmora::ExitScreen exitScreen(platform);
    const velmora::KuaReading reading = velmora::MakeReading({"Mary Smith", false, "15", "January", "1970"});
    velmora::DetailsWindow details(platform, reading);
    const auto* menu = details.findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu);
    const QColor white(255, 255, 255);
    const QColor standardText = exitScreen.style()->standardPalette().color(QPalette::WindowText);

    // The windows hear of the change through an event posted to each.
    const auto switchTo = [](const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::sendPostedEvents();
    };
    switchTo(DarkDesktopPalette());
    QCOMPARE(exitScreen.palette().color(QPalette::WindowText), standardText);
    QCOMPARE(exitScreen.palette().color(QPalette::Window), white);
    QCOMPARE(menu->palette().color(QPalette::Window), exitScreen.style()->standardPalette().color(QPalette::Window));

    QPalette tintedLight = desktop;
    tintedLight.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x40));
    switchTo(tintedLight);
    QCOMPARE(exitScreen.palette().color(QPalette::WindowText), QColor(0x20, 0x20, 0x40));
    QCOMPARE(exitScreen.palette().color(QPalette::Window), white);
    QCOMPARE(menu->palette().color(QPalette::WindowText), QColor(0x20, 0x20, 0x40));
    switchTo(desktop);
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
