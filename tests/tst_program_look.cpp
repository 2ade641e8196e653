/*
 * Checks the program-wide look that UseProgramLook installs. ProgramStyle must paint group boxes
 * exactly as Qt's Fusion style does, and fonts must be chosen by kind of widget. initTestCase
 * records the application font before UseProgramLook runs, so dialogs and menus can later be
 * compared with that desktop font. Each group-box row renders one box twice, once under Fusion and
 * once under ProgramStyle, and requires identical images.
 */
#include "widgets/Fonts.h"
#include "widgets/ProgramLook.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

// Renders the box under the given style into an image of the box's own size. The white fill gives
// both renders the same background, so only what the style paints can differ.
QImage Drawn(QGroupBox& box, QStyle* style) {
    box.setStyle(style);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

} // namespace

class TestProgramLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void groupBoxFramesLookAsFusionDrawsThem_data();
    void groupBoxFramesLookAsFusionDrawsThem();
    void windowsTakeTheProgramFontAndQtDialogsTheDesktops();

private:
    QFont m_desktopFont;
};

void TestProgramLook::initTestCase() {
    // Read before UseProgramLook runs, because that call may change the application font; the
    // later tests treat this value as the desktop font.
    m_desktopFont = QApplication::font();
    UseProgramLook();
}

void TestProgramLook::groupBoxFramesLookAsFusionDrawsThem_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("points");

    // The rows vary the caption, checkability, size and point size, including a box only 9 pixels
    // wide and a 1200 by 900 box.
    QTest::newRow("caption") << QStringLiteral("Your Details Please") << false << QSize(323, 113) << 8.25;
    QTest::newRow("large caption") << QStringLiteral("Your Kua Number is: ") << false << QSize(233, 97) << 27.75;
    QTest::newRow("no caption") << QString() << false << QSize(323, 81) << 8.25;
    QTest::newRow("checkable without caption") << QString() << true << QSize(120, 60) << 8.25;
    QTest::newRow("smaller than its corners") << QStringLiteral("x") << false << QSize(9, 30) << 8.25;
    QTest::newRow("wide and tall") << QStringLiteral("Frame") << false << QSize(1200, 900) << 9.75;
}

void TestProgramLook::groupBoxFramesLookAsFusionDrawsThem() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QSize, size);
    QFETCH(qreal, points);

    QGroupBox box(title);
    box.setCheckable(checkable);
    box.setFont(Verdana(points, {.bold = true}));
    box.resize(size);
    // QStyleFactory::create returns a new style that nothing else owns, so the unique_ptr deletes
    // it at the end of the test.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ProgramStyle programStyle;
    const QImage expected = Drawn(box, fusion.get());
    // Both renders use the same box with the same title, font and size, so any pixel difference
    // comes from the style alone.
    const QImage drawn = Drawn(box, &programStyle);
    // The box was declared before both styles and is destroyed after them, so it is reset to the
    // application style before they go away.
    box.setStyle(nullptr);
    QCOMPARE(drawn, expected);
}

void TestProgramLook::windowsTakeTheProgramFontAndQtDialogsTheDesktops() {
    QVERIFY(qobject_cast<ProgramStyle*>(QApplication::style()));

    // Fonts by kind of widget apply once a widget is polished, as it is before it is shown.
    QMainWindow window;
    window.ensurePolished();
    // A plain main window takes the program font, bold off, at 8.25 points.
    QCOMPARE(window.font(), Verdana(8.25));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"));
    box.ensurePolished();
    QCOMPARE(box.font(), m_desktopFont);
    QFileDialog dialog;
    // Forces the Qt-drawn dialog, whose widget font is the one being checked.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.ensurePolished();
    QCOMPARE(dialog.font(), m_desktopFont);
    QMenu menu(&window);
    menu.ensurePolished();
    QCOMPARE(menu.font(), m_desktopFont);
}

QTEST_MAIN(TestProgramLook)
#include "tst_program_look.moc"
