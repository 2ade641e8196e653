#include "RecordingPlatform.h"

#include "app/MainWindow.h"
#include "platform/Branding.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"
#include "ui/AboutWindow.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"
#include "ui/PictureBox.h"
#include "ui/ProgramIcon.h"
#include "widgets/LinkLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

enum class Window { Main, Details, Report, About, ExitScreen };

KuaReading MarySmith() {
    return MakeReading({"Mary Smith", false, "15", "January", "1970"});
}

std::unique_ptr<QWidget> MakeWindow(Window kind, Platform& platform) {
    switch (kind) {
    case Window::Main:
        return std::make_unique<MainWindow>(platform);
    case Window::Details:
        return std::make_unique<DetailsWindow>(platform, MarySmith());
    case Window::Report:
        return std::make_unique<ReportWindow>(platform, MarySmith());
    case Window::About:
        return std::make_unique<AboutWindow>(platform);
    case Window::ExitScreen:
        return std::make_unique<ExitScreen>(platform);
    }
    return nullptr;
}

// The controls the Tab key reaches in a shown window. A widget that hands its focus to another
// (a tab control to its tab row) is left out for the one that takes it.
QList<QWidget*> FocusChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            chain.append(widget);
    }
    return chain;
}

// The name a screen reader announces a control by. Qt reports a drop-down list's selected item
// as its name on Unix and its own name elsewhere; so a list needs a name of its own, and for Unix
// its caption as a label relation or a description, or it is announced only as "January".
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        return {};
    if (!qobject_cast<QComboBox*>(widget))
        return interface->text(QAccessible::Name);
    // A frame's caption counts as a label too, but it is shared by everything in the frame.
    bool toldOnUnix = !interface->text(QAccessible::Description).isEmpty();
    for (const auto& [label, relation] : interface->relations(QAccessible::Label))
        toldOnUnix = toldOnUnix || qobject_cast<QLabel*>(label->object());
    return toldOnUnix ? widget->accessibleName() : QString();
}

// The links below an accessible object, found the way a screen reader walks the tree.
void CollectLinks(QAccessibleInterface* node, QList<QAccessibleInterface*>& links) {
    if (node->role() == QAccessible::Link)
        links.append(node);
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            CollectLinks(child, links);
    }
}

QString Describe(const QWidget* widget) {
    return QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

// The access keys declared in one scope: a window's buttons, mnemonic labels and menu bar
// titles, or one menu's entries. Each key with the controls that declare it.
QMultiMap<QString, QString> AccessKeys(QWidget* scope) {
    QMultiMap<QString, QString> keys;
    const auto add = [&keys](const QString& text, const QString& owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys.insert(key.toString(), owner);
    };
    if (auto* menu = qobject_cast<QMenu*>(scope)) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                add(action->text(), action->objectName());
        }
        return keys;
    }
    for (QAbstractButton* button : scope->findChildren<QAbstractButton*>()) {
        if (button->window() == scope && !button->isHidden())
            add(button->text(), button->objectName());
    }
    for (QLabel* label : scope->findChildren<QLabel*>()) {
        if (label->buddy() && !label->isHidden())
            add(label->text(), label->objectName());
    }
    if (auto* bar = scope->findChild<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->isVisible())
                add(action->text(), action->objectName());
        }
    }
    return keys;
}

} // namespace

// What a screen reader and a keyboard user find in each window.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void focusChainIsNamed_data();
    void focusChainIsNamed();
    void picturesAndLinksDescribed_data();
    void picturesAndLinksDescribed();
    void linksArePressableLinks_data();
    void linksArePressableLinks();
    void accessKeys_data();
    void accessKeys();
};

void TestAccessibility::focusChainIsNamed_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("tab"); // the details window's page; -1 elsewhere
    QTest::addColumn<QStringList>("someNames");

    QTest::newRow("main window") << Window::Main << -1
                                 << QStringList{QStringLiteral("Name"), QStringLiteral("Birth day"),
                                                QStringLiteral("Birth month"), QStringLiteral("Birth year")};
    QTest::newRow("details, Feng Shui Elements") << Window::Details << 0 << QStringList{QStringLiteral("Save")};
    QTest::newRow("details, Feng Shui Directions")
        << Window::Details << 1
        << QStringList{QStringLiteral("Good Direction Map"), QStringLiteral("Your Success (Sheng Chi) Direction"),
                       QStringLiteral("Your Worst or Total Loss (Chueh Ming) Direction")};
    QTest::newRow("details, Feng Shui Personal Colors") << Window::Details << 2 << QStringList{QStringLiteral("Back")};
    QTest::newRow("report window") << Window::Report << -1 << QStringList{QStringLiteral("Report")};
    QTest::newRow("about window") << Window::About << -1 << QStringList{QStringLiteral("OK")};
    QTest::newRow("exit screen") << Window::ExitScreen << -1
                                 << QStringList{QStringLiteral("Your Name"), QStringLiteral("Friend's Email Address"),
                                                QStringLiteral("Your Message")};
}

// Every control the Tab key reaches has a name of its own: none unnamed, none that only repeats
// its frame's caption shared with its neighbours.
void TestAccessibility::focusChainIsNamed() {
    QFETCH(Window, window);
    QFETCH(int, tab);
    QFETCH(QStringList, someNames);

    RecordingPlatform platform;
    const std::unique_ptr<QWidget> shown = MakeWindow(window, platform);
    if (tab >= 0)
        shown->findChild<QTabWidget*>(QStringLiteral("SSTab"))->setCurrentIndex(tab);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    const QList<QWidget*> chain = FocusChain(shown.get());
    QVERIFY(!chain.isEmpty());
    QHash<QString, QString> owners;
    for (QWidget* widget : chain) {
        const QString name = SpokenName(widget).trimmed();
        QVERIFY2(!name.isEmpty(), qPrintable(Describe(widget) + QLatin1String(" has no accessible name")));
        QVERIFY2(!owners.contains(name), qPrintable(Describe(widget) + QLatin1String(" shares its name \"") + name +
                                                    QLatin1String("\" with ") + owners.value(name)));
        owners.insert(name, Describe(widget));
    }
    for (const QString& name : std::as_const(someNames))
        QVERIFY2(owners.contains(name), qPrintable(name));
}

void TestAccessibility::picturesAndLinksDescribed_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("links");

    QTest::newRow("main window") << Window::Main << 4;
    QTest::newRow("details window") << Window::Details << 3;
    QTest::newRow("report window") << Window::Report << 4;
    QTest::newRow("about window") << Window::About << 2;
    QTest::newRow("exit screen") << Window::ExitScreen << 2; // the visit box and the family link
}

// Pictures are named after what they show; every link tells the address it opens, and that is
// the address a click opens.
void TestAccessibility::picturesAndLinksDescribed() {
    QFETCH(Window, window);
    QFETCH(int, links);

    RecordingPlatform platform;
    const std::unique_ptr<QWidget> shown = MakeWindow(window, platform);

    for (QWidget* picture : shown->findChildren<QWidget*>()) {
        if (qobject_cast<PictureBox*>(picture) || qobject_cast<ProgramIcon*>(picture))
            QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(picture->objectName()));
    }

    int described = 0;
    for (QWidget* link : shown->findChildren<QWidget*>()) {
        if (!link->testAttribute(Qt::WA_SetCursor) || link->cursor().shape() != Qt::PointingHandCursor)
            continue;
        const QString description = link->accessibleDescription();
        QVERIFY2(description.startsWith(QLatin1String(branding::UrlScheme) + QLatin1String("://")),
                 qPrintable(link->objectName()));
        platform.openedUrls.clear();
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, link->height() / 2));
        QCOMPARE(platform.openedUrls, QStringList{description});
        ++described;
    }
    QCOMPARE(described, links);
}

void TestAccessibility::linksArePressableLinks_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("covered"); // the offer behind the one in front

    const QStringList header{QStringLiteral("Label14")};
    const QStringList offers{QStringLiteral("lblCobrand"), QStringLiteral("lblFullBrand")};
    QTest::newRow("main window") << Window::Main << header + QStringList{QStringLiteral("Label3")} + offers
                                 << QStringList{QStringLiteral("lblCobrand")};
    QTest::newRow("details window") << Window::Details << header + offers
                                    << QStringList{QStringLiteral("lblFullBrand")};
    QTest::newRow("report window") << Window::Report << header + QStringList{QStringLiteral("Label1")} + offers
                                   << QStringList{QStringLiteral("lblFullBrand")};
    QTest::newRow("about window") << Window::About
                                  << QStringList{QStringLiteral("lblHomePage"), QStringLiteral("lblCoBrand")}
                                  << QStringList{};
    QTest::newRow("exit screen") << Window::ExitScreen << QStringList{QStringLiteral("lblGoToHome")} << QStringList{};
}

// A screen reader walking a window finds every link label as a link, named by its text and
// described by its address, and its press action opens that address. The offer that lies behind
// the other is invisible to it, as it is on the screen. The links stay out of the Tab order.
void TestAccessibility::linksArePressableLinks() {
    QFETCH(Window, window);
    QFETCH(QStringList, links);
    QFETCH(QStringList, covered);

    RecordingPlatform platform;
    const std::unique_ptr<QWidget> shown = MakeWindow(window, platform);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    QList<QAccessibleInterface*> found;
    CollectLinks(QAccessible::queryAccessibleInterface(shown.get()), found);
    QCOMPARE(found.size(), shown->findChildren<LinkLabel*>().size());

    QStringList names;
    QStringList invisible;
    for (QAccessibleInterface* interface : std::as_const(found)) {
        auto* link = qobject_cast<LinkLabel*>(interface->object());
        QVERIFY(link);
        names.append(link->objectName());
        QCOMPARE(interface->text(QAccessible::Name), link->text());
        QCOMPARE(interface->text(QAccessible::Description), link->accessibleDescription());
        QVERIFY(interface->state().linked);
        QVERIFY(!interface->state().focusable);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        if (interface->state().invisible)
            invisible.append(link->objectName());

        QAccessibleActionInterface* actions = interface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        platform.openedUrls.clear();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(platform.openedUrls, QStringList{link->accessibleDescription()});
    }
    names.sort();
    links.sort();
    QCOMPARE(names, links);
    QCOMPARE(invisible, covered);
}

void TestAccessibility::accessKeys_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("menu"); // empty: the window itself
    QTest::addColumn<QStringList>("keys");

    const auto keys = [](const char* letters) {
        QStringList list;
        for (const char letter : std::string_view(letters))
            list.append(QLatin1String("Alt+") + QLatin1Char(letter));
        return list;
    };
    QTest::newRow("main window") << Window::Main << QString() << keys("OP");
    // The menu bar and the buttons answer Alt in one window, so they share one set of keys.
    QTest::newRow("details window") << Window::Details << QString() << keys("BDFHOSX");
    QTest::newRow("details, File") << Window::Details << QStringLiteral("mnuFile") << keys("BSX");
    QTest::newRow("details, Help") << Window::Details << QStringLiteral("mnuHelp") << keys("AOUV");
    QTest::newRow("report window") << Window::Report << QString() << keys("PS");
    QTest::newRow("about window") << Window::About << QString() << QStringList{};
    QTest::newRow("exit screen") << Window::ExitScreen << QString() << keys("NX");
}

// The access keys of each window and menu are the ones laid out, and no key is declared twice in
// one scope (a second one would only move the focus between the two, pressing neither).
void TestAccessibility::accessKeys() {
    QFETCH(Window, window);
    QFETCH(QString, menu);
    QFETCH(QStringList, keys);

    RecordingPlatform platform;
    const std::unique_ptr<QWidget> shown = MakeWindow(window, platform);
    QWidget* scope = menu.isEmpty() ? shown.get() : shown->findChild<QMenu*>(menu);
    QVERIFY(scope);

    const QMultiMap<QString, QString> declared = AccessKeys(scope);
    for (const QString& key : declared.uniqueKeys()) {
        const QStringList owners = declared.values(key);
        QVERIFY2(owners.size() == 1,
                 qPrintable(key + QLatin1String(" is declared by ") + owners.join(QLatin1String(", "))));
    }
    QCOMPARE(declared.uniqueKeys(), keys);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
