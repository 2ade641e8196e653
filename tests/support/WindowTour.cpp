/*
 * Shows every window of the program in each state worth checking and gathers each text it shows,
 * with where that text is laid out and which pixels it covers. VisitEveryView builds the windows
 * against a RecordingPlatform, with long names and one reading per Kua number, shows each and
 * hands it to the caller's visit. ShownTexts walks one window's visible controls, and a Collect
 * function per control type asks the style for the rectangle its text is laid out in. The
 * Collector then stores each text in window coordinates, clipped to what is visible.
 */
#include "WindowTour.h"

#include "RecordingPlatform.h"

#include "app/MainWindow.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"
#include "ui/AboutWindow.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"
#include "widgets/OfferStrip.h"
#include "widgets/QtText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <map>

namespace velmora::testing {

namespace {

// Long, but a name people have; "Mr. " goes before it on the details window.
constexpr char LongName[] = "Maximiliane Konstantina Oppenheimer-Vasconcelos";

// One person for every Kua number, so every element portrait, colour line and map is shown.
QList<KuaReading> ReadingForEveryKuaNumber() {
    // Keyed by Kua number, so emplace keeps the first year found for each number, and the readings
    // come out in the key's string order. The search stops at nine distinct numbers or after 1989.
    std::map<std::string, KuaReading> byNumber;
    for (int year = 1970; year < 1990 && byNumber.size() < 9; ++year) {
        const std::string yearText = std::to_string(year);
        const KuaReading reading = MakeReading({LongName, true, "28", "September", yearText});
        byNumber.emplace(reading.kuaNumber, reading);
    }
    QList<KuaReading> readings;
    for (const auto& [number, reading] : byNumber)
        readings.append(reading);
    return readings;
}

// A window that never becomes exposed marks the running test as failed, and the visit still goes
// ahead. processEvents first lets pending layout and painting happen.
void Show(QWidget* window, const QString& name, const std::function<void(const View&)>& visit) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        QTest::qFail(qPrintable(name + QLatin1String(" was never shown")), __FILE__, __LINE__);
    QCoreApplication::processEvents();
    visit({name, window});
}

// Names run from the window down, with unnamed widgets given by class name, for example
// "Frame1/QLabel", so that keys are the same from run to run.
QString ObjectPath(const QWidget* control, const QWidget* window) {
    QStringList parts;
    for (const QWidget* widget = control; widget && widget != window; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        parts.prepend(name.isEmpty() ? QLatin1String(widget->metaObject()->className()) : name);
    }
    return parts.join(QLatin1Char('/'));
}

// "&&" is a literal ampersand and a single "&" marks an access key: "Save && &Quit" becomes "Save
// & Quit". The \x01 holds the literal ampersands while the marks are removed.
QString WithoutAccessKeyMarks(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

class Collector {
public:
    explicit Collector(QWidget* window)
        : m_window(window) {}

    // A text laid out in a rectangle of the control (its own coordinates).
    void add(QWidget* control, const QString& part, const QString& text, const QRect& space, int flags, bool mustFit,
             bool enabled = true) {
        if (text.trimmed().isEmpty())
            return;
        ShownText shown = make(control, part, text);
        shown.flags = flags;
        shown.mustFit = mustFit;
        // A text counts as enabled only if both it and its control are.
        shown.enabled = enabled && control->isEnabled();
        // The bounding rectangle is the room the letters need with these flags, and it may reach
        // beyond the space when the text does not fit.
        insert(control, shown, space, QFontMetrics(shown.font).boundingRect(space, flags, text));
    }

    // Letters that the control lays out itself, where they are (its own coordinates).
    void addRegion(QWidget* control, const QString& part, const QString& text, const QRegion& letters) {
        // For letters given as a region, the space is the region's bounding rectangle.
        insert(control, make(control, part, text), letters.boundingRect(), letters);
    }

    QList<ShownText> texts() const { return m_texts; }

private:
    ShownText make(QWidget* control, const QString& part, const QString& text) const {
        ShownText shown;
        shown.key = ObjectPath(control, m_window) + part;
        shown.control = control;
        shown.text = text;
        shown.font = control->font();
        return shown;
    }

    void insert(QWidget* control, ShownText shown, const QRect& box, const QRegion& letters) {
        // Only what is visible of the space counts: a text hidden behind other widgets or scrolled
        // away entirely is not recorded.
        const QRegion seen = control->visibleRegion().intersected(box);
        if (seen.isEmpty())
            return;
        // box is the whole space, space is its visible part, and drawn is the part of the letters
        // inside that visible part, all moved into window coordinates.
        const QPoint offset = control->mapTo(m_window, QPoint());
        shown.box = box.translated(offset);
        shown.space = seen.boundingRect().translated(offset);
        shown.drawn = seen.intersected(letters).translated(offset);
        m_texts.append(shown);
    }

    QWidget* m_window;
    QList<ShownText> m_texts;
};

void CollectLabel(Collector& collector, QLabel* label) {
    // A label showing a picture has no text to lay out.
    if (!label->pixmap().isNull())
        return;
    int flags = int(label->alignment());
    QString text = label->text();
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // Only a label with a buddy treats "&" as an access key mark.
    if (label->buddy()) {
        flags |= Qt::TextShowMnemonic;
        text = WithoutAccessKeyMarks(text);
    }
    const int margin = label->margin();
    const QRect space = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    collector.add(label, QString(), text, space, flags, true);
}

void CollectButton(Collector& collector, QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.iconSize = button->iconSize();
    // Each button kind lays its caption in its own style part, with its own alignment. Other
    // kinds, such as tool buttons, are not collected.
    QStyle::SubElement contents;
    int alignment;
    if (qobject_cast<QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QPushButton*>(button)) {
        contents = QStyle::SE_PushButtonContents;
        alignment = Qt::AlignCenter;
    } else {
        return;
    }
    // The style's contents rectangle for a check box or option lies beside its indicator.
    const QRect space = button->style()->subElementRect(contents, &option, button);
    collector.add(button, QString(), WithoutAccessKeyMarks(button->text()), space,
                  alignment | Qt::TextShowMnemonic | Qt::TextSingleLine, true);
}

void CollectFrameCaption(Collector& collector, QGroupBox* frame) {
    if (frame->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    // The option mirrors the group box's own state, so the style places the caption where it is
    // painted.
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect space = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    collector.add(frame, QStringLiteral(" caption"), WithoutAccessKeyMarks(frame->title()), space,
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, true);
}

void CollectTabCaptions(Collector& collector, QTabBar* bar) {
    for (int index = 0; index < bar->count(); ++index) {
        QStyleOptionTab option;
        option.initFrom(bar);
        // Each tab gets its own option with its rectangle, and its key carries the tab's index.
        option.rect = bar->tabRect(index);
        option.text = bar->tabText(index);
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        const QRect space = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        collector.add(bar, QStringLiteral(" tab %1").arg(index), WithoutAccessKeyMarks(bar->tabText(index)), space,
                      Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, true);
    }
}

// The bar gives each entry the room of its caption.
void CollectMenuBar(Collector& collector, QMenuBar* bar) {
    for (QAction* action : bar->actions()) {
        // Separators and hidden entries take no room on the bar.
        if (action->isSeparator() || !action->isVisible())
            continue;
        // Not required to fit, since the bar sizes each entry to its caption; a disabled entry is
        // recorded as not enabled.
        collector.add(bar, QLatin1Char(' ') + action->objectName(), WithoutAccessKeyMarks(action->text()),
                      bar->actionGeometry(action), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, false,
                      action->isEnabled());
    }
}

void CollectLineEdit(Collector& collector, QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    // A framed box loses the style's frame width from its contents.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect space = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // A box scrolls its text: it need not fit.
    collector.add(box, QString(), box->displayText(), space, int(box->alignment()) | Qt::TextSingleLine, false);
}

void CollectList(Collector& collector, QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    // The current text sits in the edit field, clear of the arrow.
    const QRect space = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    collector.add(list, QString(), list->currentText(), space, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                  true);
}

// The document's letters, one region for each text colour, in the viewport's coordinates.
void CollectDocument(Collector& collector, QTextEdit* edit) {
    QWidget* viewport = edit->viewport();
    // The scroll bars' values are subtracted so that the letters land in the viewport's
    // coordinates.
    const QPoint scrolled(edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value());
    std::map<QRgb, QRegion> byColour;
    const QColor defaultColour = viewport->palette().color(QPalette::Text);
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = layout->position() - QPointF(scrolled);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (piece.text().trimmed().isEmpty())
                continue;
            const QBrush brush = piece.charFormat().foreground();
            // Fragments with no foreground of their own are drawn in the palette's Text colour.
            const QRgb colour = (brush.style() == Qt::NoBrush ? defaultColour : brush.color()).rgb();
            const int start = piece.position() - block.position();
            const int end = start + piece.length();
            // A fragment may run over several lines, and each line contributes its overlap as a
            // rectangle: characters 10 to 30 on a line holding 0 to 20 give 10 to 20.
            for (int index = 0; index < layout->lineCount(); ++index) {
                const QTextLine line = layout->lineAt(index);
                const int from = qMax(start, line.textStart());
                const int to = qMin(end, line.textStart() + line.textLength());
                if (from >= to)
                    continue;
                const qreal left = line.cursorToX(from);
                const qreal right = line.cursorToX(to);
                const QRectF letters(origin.x() + left, origin.y() + line.y(), right - left, line.height());
                // Letters outside the viewport are not on screen.
                byColour[colour] += letters.toAlignedRect().intersected(viewport->rect());
            }
        }
    }
    // Where two colours meet, the pixels belong to neither; the text cursor is no letter.
    for (const auto& [colour, region] : byColour) {
        QRegion own = region - edit->cursorRect().adjusted(-1, 0, 1, 0);
        for (const auto& [other, elsewhere] : byColour) {
            if (other != colour)
                own -= elsewhere;
        }
        // Each colour gets its own key, and all carry the first 40 characters of the whole
        // document as their text.
        collector.addRegion(viewport, QStringLiteral(" text in %1").arg(QColor(colour).name()),
                            edit->toPlainText().left(40), own);
    }
}

} // namespace

void VisitEveryView(const std::function<void(const View&)>& visit) {
    RecordingPlatform platform;
    const QList<KuaReading> readings = ReadingForEveryKuaNumber();

    // The main window is shown once with each offer in front, so both offers' texts get laid out.
    for (const auto front : {OfferStrip::Front::FullBrand, OfferStrip::Front::CoBrand}) {
        MainWindow main(platform);
        main.setEntries(QLatin1String(LongName), true, QStringLiteral("September"), QStringLiteral("28"),
                        QStringLiteral("1970"));
        main.findChild<OfferStrip*>()->bringForward(front);
        Show(&main,
             front == OfferStrip::Front::FullBrand ? QStringLiteral("main window, full-branding offer")
                                                   : QStringLiteral("main window, co-branding offer"),
             visit);
    }

    for (const KuaReading& reading : readings) {
        DetailsWindow details(platform, reading);
        auto* tabs = details.findChild<QTabWidget*>(QStringLiteral("SSTab"));
        // Each tab page is shown on its own, since only the current page's controls are visible.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            Show(&details, QStringLiteral("details, Kua %1, %2").arg(ToQString(reading.kuaNumber), tabs->tabText(page)),
                 visit);
        }
    }

    {
        // The report is shown for the first reading only.
        ReportWindow report(platform, readings.front());
        Show(&report, QStringLiteral("report"), visit);
    }
    {
        AboutWindow about(platform);
        Show(&about, QStringLiteral("about window"), visit);
    }
    for (int message = 0; message < 4; ++message) {
        // Each exit screen gets a single random value: 0.125, 0.375, 0.625 and 0.875, the middles
        // of four equal quarters of [0, 1).
        platform.randomValues = {(float(message) + 0.5F) / 4};
        ExitScreen exitScreen(platform);
        Show(&exitScreen, QStringLiteral("exit screen, support message %1").arg(message), visit);
    }
}

QList<ShownText> ShownTexts(QWidget* window) {
    Collector collector(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Controls of other top-level windows, such as popups, belong to those windows and are
        // skipped.
        if (!control->isVisible() || control->window() != window)
            continue;
        // The first matching type wins, so each control is collected at most once.
        if (auto* label = qobject_cast<QLabel*>(control))
            CollectLabel(collector, label);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            CollectButton(collector, button);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            CollectFrameCaption(collector, frame);
        else if (auto* bar = qobject_cast<QTabBar*>(control))
            CollectTabCaptions(collector, bar);
        else if (auto* menuBar = qobject_cast<QMenuBar*>(control))
            CollectMenuBar(collector, menuBar);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            CollectLineEdit(collector, box);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            CollectList(collector, list);
        else if (auto* document = qobject_cast<QTextEdit*>(control))
            CollectDocument(collector, document);
    }
    return collector.texts();
}

} // namespace velmora::testing
