// The window as a learner meets it, on Qt's offscreen platform.
#include "controls/arrow_pair_bar.h"
#include "controls/command_button.h"
#include "controls/control_table.h"
#include "controls/fitting_label.h"
#include "controls/framed_box.h"
#include "controls/verdict_colours.h"
#include "desktop/colour_scheme.h"
#include "desktop/screen_fit.h"
#include "desktop/text_scale.h"
#include "desktop/window_room.h"
#include "language/quiz_texts.h"

#include <quiz/quiz.h>
#include <quiz/quiz_round.h>
#include <quiz/random_source.h>
#include <ui/form1.h>
#include <ui/translations.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPolygonF>
#include <QProxyStyle>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QValidator>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kTwipsPerPixel = 15;

enum class Kind { Button, Label, TextBox, ScrollBar };

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Button:
        return "QPushButton";
    case Kind::Label:
        return "QLabel";
    case Kind::TextBox:
        return "QLineEdit";
    case Kind::ScrollBar:
        return "QScrollBar";
    }
    return "";
}

// Input that reaches the window, for the table of what acts on it and what does not.
enum class Input {
    KeypadEnterOnSelect,
    WheelOnBar,
    ContextMenuOnBar,
    EndKeyOnBar,
    RightKeyRightToLeft
};

// The faces a text is drawn in, fallbacks included; false where one of its characters has none.
bool DrawnIn(const QString& text, const QFont& font, std::set<QString>& faces) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces.insert(run.rawFont().familyName());
        if (run.glyphIndexes().contains(0)) {
            return false;
        }
    }
    return true;
}

// The columns of a label's drawing that hold any ink.
int InkWidth(QLabel* label) {
    const QImage drawn = label->grab().toImage();
    const QRgb ground = label->palette().color(label->backgroundRole()).rgb();
    int inked = 0;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixel(x, y) != ground) {
                ++inked;
                break;
            }
        }
    }
    return inked;
}

// Counts the times a control is drawn.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A style of known measures: frames `frame` pixels wide and a title bar 20 pixels high.
class FixedMetrics final : public QProxyStyle {
public:
    explicit FixedMetrics(int frame) : QProxyStyle(QStringLiteral("Fusion")), frame_(frame) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_DefaultFrameWidth:
        case PM_MdiSubWindowFrameWidth:
            return frame_;
        case PM_TitleBarHeight:
            return 20;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    int frame_;
};

// English texts in a window that a translation turns right to left, as Arabic's does.
class RightToLeft final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return qstrcmp(source, "LTR") == 0 ? QStringLiteral("RTL") : QString();
    }
};

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Translations> translations_;
    ui::Form1* form_ = nullptr;

    template <typename T> T* Find(const QString& name) const {
        auto* control = form_->findChild<T*>(name);
        if (control == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return control;
    }
    QLabel* Label(const QString& name) const { return Find<QLabel>(name); }
    QLabel* Verdict(int i) const { return Label(QStringLiteral("lblSolution(%1)").arg(i)); }
    QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
    QScrollBar* Bar(int row) const {
        return Find<QScrollBar>(QStringLiteral("HScroll1(%1)").arg(row));
    }

    QList<bool> VisibleVerdicts() const {
        QList<bool> visible;
        for (int i = 0; i < 4; ++i) {
            visible << Verdict(i)->isVisible();
        }
        return visible;
    }

    static void ClickHalf(QScrollBar* bar, bool left) {
        const int x = left ? bar->width() / 4 : bar->width() * 3 / 4;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
    }

private slots:
    void init() {
        // As the program does: English in the C locale, whatever LANGUAGE says, as ctest sets it.
        translations_ = std::make_unique<ui::Translations>(ui::MessagesLocale());
        form_ = new ui::Form1;
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }
    void cleanup() {
        delete form_;
        form_ = nullptr;
        translations_.reset();
    }

    void controlsStandWhereTheTableSays_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text"); // at creation; empty where the quiz replaces it
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("alignment"); // Qt::AlignmentFlag horizontal part, 0 for none

        const QString comic = QStringLiteral("Comic Sans MS");
        const QString sans = QStringLiteral("MS Sans Serif");
        const int left = Qt::AlignLeft;
        const int centre = Qt::AlignHCenter;
        auto row = [](const char* name, Kind kind, const char* text, QRect twips,
                      const QString& family, qreal points, int alignment) {
            QTest::newRow(name) << kind << QString::fromLatin1(text) << twips << family << points
                                << alignment;
        };
        row("cmdQuestion(0)", Kind::Button, "New Type 1", {840, 240, 2655, 735}, comic, 17.25, 0);
        row("cmdQuestion(1)", Kind::Button, "New Type 2", {3960, 240, 2655, 735}, comic, 17.25, 0);
        row("cmdQuestion(2)", Kind::Button, "New Type 3", {7080, 240, 2655, 735}, comic, 17.25, 0);
        row("lblQuestion", Kind::Label, "", {360, 1320, 10215, 615}, comic, 20.25, left);
        row("lblAQuestion", Kind::Label, "", {1920, 2160, 6855, 735}, comic, 29.25, centre);
        const char* letters[] = {"a) ", "b) ", "c) ", "d) "};
        for (int i = 0; i < 4; ++i) {
            const int top = 3600 + 840 * i;
            const QByteArray n = QByteArray::number(i);
            row("Label2(" + n + ")", Kind::Label, letters[i], {480, top, 615, 735}, comic, 29.25,
                left);
            row("lblAnsA(" + n + ")", Kind::Label, "", {1560, top, 5415, 735}, comic, 29.25, left);
            row("Command2(" + n + ")", Kind::Button, "Select", {7320, top, 1215, 615}, comic, 17.25,
                0);
            row("lblSolution(" + n + ")", Kind::Label, "", {8880, top, 2055, 615}, comic, 19.5,
                left);
        }
        for (int r = 0; r < 2; ++r) {
            const int top = 7860 + 600 * r;
            const QByteArray n = QByteArray::number(r);
            row("txtDecimal(" + n + ")", Kind::TextBox, "255.255.255.255", {480, top, 3135, 495},
                sans, 13.5, centre);
            row("HScroll1(" + n + ")", Kind::ScrollBar, "", {3840, top + 120, 495, 255}, {}, 0, 0);
            row("txtBinary(" + n + ")", Kind::TextBox, "00000000.00000000.00000000.00000000",
                {4560, top, 6195, 495}, sans, 13.5, centre);
        }
    }

    void controlsStandWhereTheTableSays() {
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(int, alignment);

        auto* control = Find<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control->inherits(KindName(kind)));
        QCOMPARE(control->geometry(),
                 QRect(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
                       twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel));
        QVERIFY(control->isEnabled());
        if (!family.isEmpty()) {
            // The family itself where it is installed, and otherwise an installed face.
            const QStringList installed = QFontDatabase::families();
            const QString asked = control->font().family();
            QVERIFY2(asked == family || (!installed.contains(family) && installed.contains(asked)),
                     qPrintable(asked));
            QCOMPARE(control->font().pointSizeF(), points);
            QCOMPARE(control->font().weight(), QFont::Normal);
            QVERIFY(!control->font().italic() && !control->font().underline());
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute),
                     alignment);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
            QVERIFY(box->maxLength() > 1'000'000);
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QVERIFY(!button->isDefault());
            QVERIFY(button->shortcut().isEmpty());
        }
        if (auto* bar = qobject_cast<QScrollBar*>(control)) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 2);
            QCOMPARE(bar->value(), 1);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 1);
        }
        if (!text.isEmpty()) {
            const QString shown = kind == Kind::Button ? qobject_cast<QPushButton*>(control)->text()
                                  : kind == Kind::TextBox
                                      ? qobject_cast<QLineEdit*>(control)->text()
                                      : qobject_cast<QLabel*>(control)->text();
            QCOMPARE(shown, text);
        }
    }

    void windowHasItsCaptionAndClientArea() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Orwin's Bramblet"));
        QCOMPARE(form_->size(), QSize(762, 616));
        QCOMPARE(form_->windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    }

    void startsWithAHiddenMatchingQuestionAndFocusOnNewType1() {
        QCOMPARE(Label("lblQuestion")->text(),
                 QStringLiteral("Which of these IP addresses matches:"));
        QVERIFY(Label("lblAQuestion")->text().contains('/'));
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, false, false, false}));
        QCOMPARE(QApplication::focusWidget(), Button("cmdQuestion(0)"));
    }

    void tabVisitsTheControlsInTheirOrder() {
        const QStringList expected = {
            "Command2(0)",    "Command2(1)",   "Command2(2)",   "Command2(3)", "cmdQuestion(1)",
            "cmdQuestion(2)", "txtDecimal(0)", "txtBinary(0)",  "HScroll1(0)", "HScroll1(1)",
            "txtBinary(1)",   "txtDecimal(1)", "cmdQuestion(0)"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void selectRevealsOneVerdictAndAQuestionButtonHidesThemAll() {
        QTest::mouseClick(Button("Command2(2)"), Qt::LeftButton);
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, false, true, false}));
        QTest::mouseClick(Button("Command2(2)"), Qt::LeftButton);
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, false, true, false}));

        const QString verdict = Verdict(2)->text();
        QVERIFY(QStringList({"True", "Too Small", "Too Big"}).contains(verdict));
        const QColor colour = Verdict(2)->palette().color(QPalette::WindowText);
        QCOMPARE(colour, verdict == "True" ? QColor(0, 128, 0) : QColor(128, 0, 0));

        QTest::mouseClick(Button("cmdQuestion(2)"), Qt::LeftButton);
        QCOMPARE(Label("lblQuestion")->text(),
                 QStringLiteral("How many IP addresses are contained in the range:"));
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, false, false, false}));
    }

    void eachQuestionButtonPosesItsType_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("New Type 1") << "cmdQuestion(0)"
                                    << "Which of these IP addresses matches:";
        QTest::newRow("New Type 2") << "cmdQuestion(1)"
                                    << "Which of these ranges includes:";
        QTest::newRow("New Type 3") << "cmdQuestion(2)"
                                    << "How many IP addresses are contained in the range:";
    }

    void eachQuestionButtonPosesItsType() {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QCOMPARE(Label("lblQuestion")->text(), question);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!Label(QStringLiteral("lblAnsA(%1)").arg(i))->text().isEmpty());
        }
    }

    void spaceAndEnterClickTheFocusedButtonButEnterInABoxDoesNothing() {
        Button("Command2(1)")->setFocus();
        QTest::keyClick(Button("Command2(1)"), Qt::Key_Space);
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, true, false, false}));
        Button("Command2(3)")->setFocus();
        QTest::keyClick(Button("Command2(3)"), Qt::Key_Return);
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, true, false, true}));

        const QString line = Label("lblAQuestion")->text();
        Box("txtDecimal(0)")->setFocus();
        QTest::keyClick(Box("txtDecimal(0)"), Qt::Key_Return);
        QTest::keyClick(Box("txtDecimal(0)"), Qt::Key_Escape);
        QCOMPARE(VisibleVerdicts(), QList<bool>({false, true, false, true}));
        QCOMPARE(Label("lblAQuestion")->text(), line);
    }

    void convertersStartUnconvertedAndALeftArrowConvertsItsRowOnly() {
        QCOMPARE(Box("txtDecimal(1)")->text(), QStringLiteral("255.255.255.255"));
        ClickHalf(Bar(1), true);
        QCOMPARE(Box("txtDecimal(1)")->text(), QStringLiteral("0.0.0.0"));
        QCOMPARE(Bar(1)->value(), 1);
        QCOMPARE(Box("txtDecimal(0)")->text(), QStringLiteral("255.255.255.255"));
        QCOMPARE(Box("txtBinary(0)")->text(),
                 QStringLiteral("00000000.00000000.00000000.00000000"));

        // Back at rest, the same arrow converts again at once.
        Box("txtBinary(1)")->setText(QStringLiteral("11000000.10101000.00000000.00000001"));
        ClickHalf(Bar(1), true);
        QCOMPARE(Box("txtDecimal(1)")->text(), QStringLiteral("192.168.0.1"));
        QCOMPARE(Bar(1)->value(), 1);
    }

    // Each half of a bar is a button with an arrow inset in it; in more contrast, a frame just
    // inside the button and a triangle whose tip points at the box the half fills. Each half is
    // its button, its frame, and its triangle's tip and base corners.
    void eachPartOfTheArrowsHasItsPlace_data() {
        QTest::addColumn<QSize>("bar");
        QTest::addColumn<QList<QRect>>("halves");
        QTest::addColumn<QPolygonF>("triangles");
        QTest::addColumn<QRect>("focus");
        QTest::newRow("the table's size, halves of 16 and 17")
            << QSize(33, 17)
            << QList<QRect>{{0, 0, 16, 17}, {0, 0, 15, 16}, {16, 0, 17, 17}, {16, 0, 16, 16}}
            << QPolygonF({{4, 8.5}, {12, 4}, {12, 13}, {29, 8.5}, {20, 4}, {20, 13}})
            << QRect(1, 1, 31, 15);
        QTest::newRow("Large Text, even halves")
            << QSize(50, 26)
            << QList<QRect>{{0, 0, 25, 26}, {0, 0, 24, 25}, {25, 0, 25, 26}, {25, 0, 24, 25}}
            << QPolygonF({{4, 13}, {21, 4}, {21, 22}, {46, 13}, {29, 4}, {29, 22}})
            << QRect(1, 1, 48, 24);
    }

    void eachPartOfTheArrowsHasItsPlace() {
        QFETCH(QSize, bar);
        QFETCH(QList<QRect>, halves);
        QFETCH(QPolygonF, triangles);
        QFETCH(QRect, focus);
        const ui::ArrowPairDrawing drawing = ui::DrawingFor(bar);
        QList<QRect> drawnHalves;
        QPolygonF drawnTriangles;
        for (const auto* half : {&drawing.left, &drawing.right}) {
            drawnHalves << half->button << half->outline;
            drawnTriangles << QList<QPointF>(half->triangle.begin(), half->triangle.end());
        }
        QCOMPARE(drawnHalves, halves);
        QCOMPARE(drawnTriangles, triangles);
        QCOMPARE(drawing.focus, focus);
    }

    // Each arrow points at the box it fills, whether the style draws it or, in more contrast, the
    // bar draws it in the text's colour: a triangle is low at its tip and high at its base.
    void eachArrowPointsAtTheBoxItFills_data() {
        QTest::addColumn<bool>("inTextColour");
        QTest::newRow("as the style draws it") << false;
        QTest::newRow("in the text's colour") << true;
    }

    void eachArrowPointsAtTheBoxItFills() {
        QFETCH(bool, inTextColour);
        auto* bar = qobject_cast<ui::ArrowPairBar*>(Bar(0));
        bar->DrawInTextColour(inTextColour);
        const QImage drawn = bar->grab().toImage();
        const ui::ArrowPairDrawing drawing = ui::DrawingFor(bar->size());
        // How much higher the arrow's rightmost inked column is than its leftmost.
        const auto risesRightwards = [&](const QRect& arrow) {
            QList<int> heights;
            for (int x = arrow.left(); x <= arrow.right(); ++x) {
                int height = 0;
                for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
                    height += qGray(drawn.pixel(x, y)) < 128 ? 1 : 0;
                }
                if (height > 0) {
                    heights << height;
                }
            }
            return heights.isEmpty() ? 0 : heights.constLast() - heights.constFirst();
        };
        QVERIFY2(risesRightwards(drawing.left.arrow) > 0, "the left arrow points left");
        QVERIFY2(risesRightwards(drawing.right.arrow) < 0, "the right arrow points right");
    }

    // The half the mouse holds down is drawn pressed, darker, and the other as it was.
    void aHeldHalfIsDrawnPressed() {
        QScrollBar* bar = Bar(0);
        bar->setFocus();
        const QRect left = ui::DrawingFor(bar->size()).left.button;
        const QRect right = ui::DrawingFor(bar->size()).right.button;
        const QImage idle = bar->grab().toImage();
        QTest::mousePress(bar, Qt::LeftButton, {}, left.center());
        const QImage held = bar->grab().toImage();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, left.center());
        const auto lightness = [](const QImage& image) {
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    sum += qGray(image.pixel(x, y));
                }
            }
            return sum;
        };
        QVERIFY(lightness(held.copy(left)) < lightness(idle.copy(left)));
        QCOMPARE(held.copy(right), idle.copy(right));
        QCOMPARE(bar->grab().toImage(), idle);
    }

    void aRightArrowOrKeyConvertsDecimalToBinary() {
        ClickHalf(Bar(0), false);
        QCOMPARE(Box("txtBinary(0)")->text(),
                 QStringLiteral("11111111.11111111.11111111.11111111"));
        QCOMPARE(Bar(0)->value(), 1);

        Box("txtDecimal(0)")->setText(QStringLiteral("10.1é.7"));
        Bar(0)->setFocus();
        QTest::keyClick(Bar(0), Qt::Key_Right);
        QCOMPARE(Box("txtBinary(0)")->text(), QStringLiteral("00001010.00000001.00000111"));
        QTest::keyClick(Bar(0), Qt::Key_Left);
        QCOMPARE(Box("txtDecimal(0)")->text(), QStringLiteral("10.1.7"));
        QCOMPARE(Bar(0)->value(), 1);
    }

    // Only a click (mouse or keyboard) on a button, and an arrow or arrow key on a bar, do
    // anything.
    void onlyTheListedEventsActOnTheWindow_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("binary");    // of row 0 afterwards
        QTest::addColumn<bool>("verdictShown"); // of option b)
        const QString unchanged = QStringLiteral("00000000.00000000.00000000.00000000");
        const QString converted = QStringLiteral("11111111.11111111.11111111.11111111");
        QTest::newRow("keypad Enter on Select b)")
            << Input::KeypadEnterOnSelect << unchanged << true;
        QTest::newRow("wheel over a bar") << Input::WheelOnBar << unchanged << false;
        QTest::newRow("context menu of a bar") << Input::ContextMenuOnBar << unchanged << false;
        QTest::newRow("End on a bar") << Input::EndKeyOnBar << unchanged << false;
        QTest::newRow("Right on a bar, right to left")
            << Input::RightKeyRightToLeft << converted << false;
    }

    void onlyTheListedEventsActOnTheWindow() {
        QFETCH(Input, input);
        QFETCH(QString, binary);
        QFETCH(bool, verdictShown);
        QScrollBar* bar = Bar(0);
        switch (input) {
        case Input::KeypadEnterOnSelect:
            Button("Command2(1)")->setFocus();
            QTest::keyClick(Button("Command2(1)"), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Input::WheelOnBar:
            for (const int delta : {120, -120}) {
                QWheelEvent wheel(QPointF(8, 8), bar->mapToGlobal(QPointF(8, 8)), {}, {0, delta},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &wheel);
            }
            break;
        case Input::ContextMenuOnBar: {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(8, 8),
                                   bar->mapToGlobal(QPoint(8, 8)));
            bool menuOpened = false;
            QTimer::singleShot(0, [&menuOpened] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    menuOpened = true;
                    popup->close();
                }
            });
            QApplication::sendEvent(bar, &menu);
            QCoreApplication::processEvents();
            QVERIFY(!menuOpened);
            break;
        }
        case Input::EndKeyOnBar:
            bar->setFocus();
            QTest::keyClick(bar, Qt::Key_End);
            QTest::keyClick(bar, Qt::Key_PageDown);
            break;
        case Input::RightKeyRightToLeft:
            delete form_;
            QApplication::setLayoutDirection(Qt::RightToLeft);
            form_ = new ui::Form1;
            QApplication::setLayoutDirection(Qt::LeftToRight);
            form_->show();
            QVERIFY(QTest::qWaitForWindowActive(form_));
            Bar(0)->setFocus();
            QTest::keyClick(Bar(0), Qt::Key_Right);
            break;
        }
        QCOMPARE(Box("txtBinary(0)")->text(), binary);
        QCOMPARE(Box("txtDecimal(0)")->text(), QStringLiteral("255.255.255.255"));
        QCOMPARE(Bar(0)->value(), 1);
        QCOMPARE(Verdict(1)->isVisible(), verdictShown);
    }

    // A box drops the line breaks of what is typed, pasted or dropped into it, and its cursor stays
    // beside the same characters: after what was pasted, or where it was.
    void lineBreaksAreDropped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("a line from a terminal")
            << QStringLiteral("192.168.0.1\r\n") << 13 << QStringLiteral("192.168.0.1") << 11;
        QTest::newRow("lines pasted into the middle")
            << QStringLiteral("1.\n2\n3.1") << 7 << QStringLiteral("1.23.1") << 5;
        QTest::newRow("a break just after the cursor")
            << QStringLiteral("10\n.0") << 2 << QStringLiteral("10.0") << 2;
        QTest::newRow("breaks after the cursor")
            << QStringLiteral("1\n0.0\r\n") << 1 << QStringLiteral("10.0") << 1;
        QTest::newRow("no break") << QStringLiteral("10.0.0.1") << 3 << QStringLiteral("10.0.0.1")
                                  << 3;
    }

    void lineBreaksAreDropped() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, cursorAfter);
        QCOMPARE(Box("txtDecimal(0)")->validator()->validate(text, cursor), QValidator::Acceptable);
        QCOMPARE(text, kept);
        QCOMPARE(cursor, cursorAfter);
    }

    void settingTheValueABarHasReportsNothing() {
        QSignalSpy changes(Bar(0), &QScrollBar::valueChanged);
        Bar(0)->setValue(1);
        QCOMPARE(changes.count(), 0);
        Bar(0)->setValue(2);
        QCOMPARE(changes.count(), 2); // to 2, then back to rest
    }

    // The one scale of the window, in a frame 10 pixels wider and 40 higher than itself: the text
    // size the desktop asks for, where the screen has room for it, with text at the pixel sizes of
    // the layout whatever the font DPI.
    void theWindowScalesAsTheDesktopAndScreenAllow_data() {
        QTest::addColumn<double>("gnomeFactor");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("platform"); // Qt's
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        const QString wayland = QStringLiteral("wayland");
        QTest::newRow("usual") << 1.0 << 96.0 << wayland << QSize(1920, 1200) << 1.0;
        QTest::newRow("Large Text on Wayland")
            << 1.5 << 96.0 << wayland << QSize(1920, 1200) << 1.5;
        // GNOME's settings daemon has written the factor into Xft.dpi already.
        QTest::newRow("Large Text under X")
            << 1.5 << 144.0 << QStringLiteral("xcb") << QSize(1920, 1200) << 1.5;
        QTest::newRow("Large Text on Wayland through XWayland's X")
            << 1.5 << 96.0 << QStringLiteral("wayland-egl") << QSize(1920, 1200) << 1.5;
        QTest::newRow("Plasma's font DPI") << 1.0 << 120.0 << wayland << QSize(1920, 1200) << 1.25;
        QTest::newRow("a laptop's room")
            << 1.5 << 96.0 << wayland << QSize(1280, 800) << (800.0 - 40) / 616;
        QTest::newRow("a narrow screen's room")
            << 1.0 << 96.0 << wayland << QSize(600, 1200) << (600.0 - 10) / 762;
        QTest::newRow("too small to read") << 1.0 << 96.0 << wayland << QSize(160, 120) << 0.25;
    }

    void theWindowScalesAsTheDesktopAndScreenAllow() {
        QFETCH(double, gnomeFactor);
        QFETCH(double, dpi);
        QFETCH(QString, platform);
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        const double wanted =
            ui::DesktopTextScale(gnomeFactor, dpi, ui::DpiCarriesGnomeFactor(platform));
        QCOMPARE(ui::ScaleToFit({762, 616}, {10, 40}, QRect({0, 0}, screen), wanted), scale);
        // A point is dpi / 72 pixels.
        QCOMPARE(12 * ui::DpiCompensation(dpi) * dpi / 72, 16.0);
    }

    // A place at a scale, its edges rounded, so that neighbours still meet.
    void placesScaleByTheirEdges_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("scaled");
        QTest::newRow("Large Text") << QRect(10, 20, 30, 40) << 1.5 << QRect(15, 30, 45, 60);
        QTest::newRow("a left half") << QRect(0, 0, 5, 5) << 1.5 << QRect(0, 0, 8, 8);
        QTest::newRow("the right half beside it") << QRect(5, 0, 5, 5) << 1.5 << QRect(8, 0, 7, 8);
        QTest::newRow("a small screen") << QRect(100, 200, 60, 20) << 0.5 << QRect(50, 100, 30, 10);
    }

    void placesScaleByTheirEdges() {
        QFETCH(QRect, place);
        QFETCH(double, scale);
        QFETCH(QRect, scaled);
        QCOMPARE(ui::Scaled(place, scale), scaled);
    }

    // A text box made too low for its text and frame, as a shrunken window makes it, gets the
    // largest text that fits inside its frame, here 16 - 2 x 3 pixels; one with room keeps the
    // window's font.
    void aLowTextBoxKeepsItsFrame() {
        QLineEdit* full = Box("txtDecimal(0)");
        const QFont font = full->font();
        ui::KeepFrameVisible(full);
        QCOMPARE(full->font(), font);
        FixedMetrics threePixelFrames(3);
        QLineEdit low(form_);
        low.setStyle(&threePixelFrames);
        low.setFont(font);
        low.resize(full->width(), 16);
        ui::KeepFrameVisible(&low);
        QVERIFY(QFontMetrics(low.font()).height() <= 10);
        QFont larger = low.font();
        larger.setPointSizeF(low.font().pointSizeF() * 1.03);
        QVERIFY(QFontMetrics(larger).height() > 10);
        // With no room at all, the text is drawn at the smallest size, one point.
        low.resize(low.width(), 6);
        ui::KeepFrameVisible(&low);
        QVERIFY(low.font().pointSizeF() <= 1);
    }

    // Each verdict colour on each kind of window, as the learner sees it: its text colour, and
    // the window's colour or a white ground of its own. Green has 5.14 : 1 on white, enough for
    // large text; darkened to #006000 it has 7.86 : 1, as more contrast asks.
    void eachVerdictIsPaintedToBeRead_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<bool>("moreContrast");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        const QColor white(Qt::white);
        const QColor grey(0xef, 0xef, 0xef);
        const QColor dark(0x24, 0x24, 0x24); // the window in the program's dark colours
        const QColor green(0, 128, 0);
        const QColor darkRed(128, 0, 0);
        const QColor darkerGreen(0, 96, 0);
        QTest::newRow("green on white") << white << quiz::kGreen << false << green << white;
        QTest::newRow("dark red on white") << white << quiz::kDarkRed << false << darkRed << white;
        QTest::newRow("green on grey, 4.47 : 1") << grey << quiz::kGreen << false << green << grey;
        QTest::newRow("dark red on black, 1.92 : 1")
            << QColor(Qt::black) << quiz::kDarkRed << false << darkRed << white;
        QTest::newRow("green on the dark window, 3.02 : 1, beside dark red")
            << dark << quiz::kGreen << false << green << white;
        QTest::newRow("more contrast on white")
            << white << quiz::kGreen << true << darkerGreen << white;
        QTest::newRow("more contrast, dark red as it was")
            << white << quiz::kDarkRed << true << darkRed << white;
        QTest::newRow("more contrast on grey, 6.84 : 1")
            << grey << quiz::kGreen << true << darkerGreen << white;
        QTest::newRow("more contrast on black")
            << QColor(Qt::black) << quiz::kGreen << true << darkerGreen << white;
    }

    void eachVerdictIsPaintedToBeRead() {
        QFETCH(QColor, window);
        QFETCH(uint, colour);
        QFETCH(bool, moreContrast);
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        QWidget parent;
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, window);
        parent.setPalette(palette);
        QLabel label(&parent);
        ui::PaintVerdict(&label, colour, moreContrast);
        QCOMPARE(label.palette().color(QPalette::WindowText), text);
        QCOMPARE(label.palette().color(QPalette::Window), ground);
        // Text on a ground of its own keeps a little room from its edge.
        QCOMPARE(label.contentsMargins(), ground == window ? QMargins() : QMargins(4, 0, 0, 0));
    }

    // The first of LC_ALL, LC_MESSAGES and LANG that is set decides; where it names C, LANGUAGE
    // (de, as ctest sets it) counts for nothing.
    void messagesLocaleIsCWhereTheFirstSetVariableIs_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("plain");
        QTest::newRow("LANG C.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << true;
        QTest::newRow("LANG POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX") << true;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("LC_MESSAGES C first")
            << QByteArray() << QByteArray("C") << QByteArray("de_DE.UTF-8") << true;
        QTest::newRow("LC_ALL German first")
            << QByteArray("de_DE.UTF-8") << QByteArray() << QByteArray("C") << false;
        QTest::newRow("LANG German")
            << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    }

    void messagesLocaleIsCWhereTheFirstSetVariableIs() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, plain);
        // Without LANGUAGE the rows could not tell the C locale from the system's.
        QVERIFY(QLocale::system().uiLanguages().contains(QStringLiteral("de")));
        const QByteArray names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const QByteArray values[] = {lcAll, lcMessages, lang};
        QByteArray saved[3];
        for (int i = 0; i < 3; ++i) {
            saved[i] = qgetenv(names[i]);
            qputenv(names[i], values[i]);
        }
        const QStringList languages = ui::MessagesLocale().uiLanguages();
        for (int i = 0; i < 3; ++i) {
            qputenv(names[i], saved[i]);
        }
        QCOMPARE(languages, plain ? QLocale::c().uiLanguages() : QLocale::system().uiLanguages());
    }

    // The four letters, and the options, each draw at the one scale the widest of them needs.
    void controlsOfOneArrayShareOneScale() {
        const int before = InkWidth(Label("Label2(0)"));
        const PaintCount firstLetter(Label("Label2(0)"));
        Label("Label2(2)")->setText(QStringLiteral("ccccccccc) "));
        // The member whose text changed has the others drawn again at the new scale.
        QTRY_VERIFY(firstLetter.count > 0);
        QVERIFY(InkWidth(Label("Label2(0)")) < before);
        QVERIFY(InkWidth(Label("Label2(3)")) < InkWidth(Label("Label2(2)")));
        const int option = InkWidth(Label("lblAnsA(1)"));
        Label("lblAnsA(0)")->setText(QStringLiteral("255.255.255.255 255.255.255.255"));
        QVERIFY(InkWidth(Label("lblAnsA(1)")) < option);
    }

    // Right to left every control stands at its mirrored place, each option text beside its
    // letter, and the arrow on the left fills the binary box, now on the left.
    void rightToLeftTheWindowIsMirrored() {
        QHash<QString, QRect> english;
        for (QWidget* control : form_->findChildren<QWidget*>()) {
            english.insert(control->objectName(), control->geometry());
        }
        RightToLeft rightToLeft; // removes itself when it goes
        QCoreApplication::installTranslator(&rightToLeft);
        ui::Form1 mirrored;
        mirrored.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mirrored));
        QVERIFY(mirrored.isRightToLeft());
        for (QWidget* control : mirrored.findChildren<QWidget*>()) {
            QRect place = english.value(control->objectName());
            if (place.isEmpty()) {
                continue;
            }
            place.moveLeft(mirrored.width() - place.right() - 1);
            QCOMPARE(control->geometry(), place);
        }
        auto* option = mirrored.findChild<QLabel*>(QStringLiteral("lblAnsA(0)"));
        const QImage drawn = option->grab().toImage();
        const QRgb ground = option->palette().color(option->backgroundRole()).rgb();
        int inkFromRight = drawn.width();
        for (int x = drawn.width() - 1; x >= 0 && inkFromRight == drawn.width(); --x) {
            for (int y = 0; y < drawn.height(); ++y) {
                if (drawn.pixel(x, y) != ground) {
                    inkFromRight = drawn.width() - 1 - x;
                    break;
                }
            }
        }
        QVERIFY2(inkFromRight < drawn.width() / 10, qPrintable(QString::number(inkFromRight)));
        auto* binary = mirrored.findChild<QLineEdit*>(QStringLiteral("txtBinary(0)"));
        binary->setText(QStringLiteral("00001010.00000000.00000000.00000010"));
        auto* bar = mirrored.findChild<QScrollBar*>(QStringLiteral("HScroll1(0)"));
        ClickHalf(bar, true);
        QCOMPARE(binary->text(), QStringLiteral("11111111.11111111.11111111.11111111"));
    }

    void screenReadersHearWhatTheWindowShows() {
        auto name = [](QWidget* control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        };
        auto invisible = [](QWidget* control) {
            return bool(QAccessible::queryAccessibleInterface(control)->state().invisible);
        };
        QCOMPARE(name(Button("cmdQuestion(2)")), QStringLiteral("New Type 3"));
        QCOMPARE(name(Button("Command2(1)")), "Select b) " + Label("lblAnsA(1)")->text());
        QCOMPARE(name(Box("txtDecimal(0)")), QStringLiteral("Decimal address, row 1"));
        QCOMPARE(name(Box("txtBinary(1)")), QStringLiteral("Binary address, row 2"));
        QCOMPARE(name(Bar(1)), QStringLiteral("Convert direction, row 2"));

        QTest::mouseClick(Button("cmdQuestion(2)"), Qt::LeftButton);
        QCOMPARE(name(Label("lblQuestion")),
                 QStringLiteral("How many IP addresses are contained in the range:"));
        QCOMPARE(name(Label("lblAQuestion")), Label("lblAQuestion")->text());
        QCOMPARE(name(Label("lblAnsA(2)")), "c) " + Label("lblAnsA(2)")->text());

        QVERIFY(invisible(Verdict(3)));
        QTest::mouseClick(Button("Command2(3)"), Qt::LeftButton);
        QVERIFY(!invisible(Verdict(3)));
        QCOMPARE(name(Verdict(3)), "Verdict d) " + Verdict(3)->text());
        // The verdict is announced, not also said as the focused button's new description; the
        // button holds it for the learner's return once the focus has left.
        auto description = [](QWidget* control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
        };
        QCOMPARE(QApplication::focusWidget(), Button("Command2(3)"));
        QCOMPARE(description(Button("Command2(3)")), QString());
        QTest::keyClick(Button("Command2(3)"), Qt::Key_Tab);
        QCOMPARE(description(Button("Command2(3)")), "d) " + Verdict(3)->text());
        // Pressed without the focus, as a screen reader's action may press it, a button has its
        // verdict at once.
        QVERIFY(!Button("Command2(0)")->hasFocus());
        Button("Command2(0)")->click();
        QCOMPARE(description(Button("Command2(0)")), "a) " + Verdict(0)->text());

        // A new question renames the options at once.
        QTest::mouseClick(Button("cmdQuestion(0)"), Qt::LeftButton);
        QCOMPARE(name(Label("lblAnsA(2)")), "c) " + Label("lblAnsA(2)")->text());
        QVERIFY(invisible(Verdict(3)));
    }

    // The display test measures the start-up theme; this is a theme changed under a running window.
    void aThemeChangedWhileRunningBringsAndTakesTheVerdictGround() {
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Verdict(i)->palette().color(QPalette::Window), QColor(Qt::white));
        }
        QApplication::setPalette(light);
        QCoreApplication::processEvents();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Verdict(i)->palette().color(QPalette::Window), light.color(QPalette::Window));
            QCOMPARE(Verdict(i)->contentsMargins(), QMargins());
        }
    }

    // The window's colours for each thing the desktop may ask, on a light platform palette and on
    // a dark one.
    void theWindowTakesTheColoursTheDesktopAsks_data() {
        QTest::addColumn<QColor>("platform"); // the platform's window colour
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("moreContrast");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        const QColor light(0xef, 0xef, 0xef);
        const QColor dim(0x35, 0x35, 0x35);
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        QTest::newRow("light, as it is") << light << false << false << light << black;
        QTest::newRow("dark on a light platform: GNOME's dark colours")
            << light << true << false << QColor(0x24, 0x24, 0x24) << white;
        QTest::newRow("more contrast on light") << light << false << true << white << black;
        QTest::newRow("more contrast, dark") << light << true << true << black << white;
        QTest::newRow("dark on a dark platform, as it is") << dim << true << false << dim << white;
        QTest::newRow("more contrast on a dark platform") << dim << false << true << black << white;
    }

    void theWindowTakesTheColoursTheDesktopAsks() {
        QFETCH(QColor, platform);
        QFETCH(bool, dark);
        QFETCH(bool, moreContrast);
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        const QPalette before = QApplication::palette();
        QPalette theme(platform == QColor(0xef, 0xef, 0xef) ? Qt::black : Qt::white, platform);
        theme.setColor(QPalette::WindowText, platform.lightnessF() > 0.5 ? Qt::black : Qt::white);
        QApplication::setPalette(theme);
        ui::ColourScheme scheme;
        QWidget shown;
        scheme.Follow({.dark = dark, .moreContrast = moreContrast}, &shown);
        QCOMPARE(QApplication::palette().color(QPalette::Window), window);
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), text);
        QCOMPARE(shown.styleSheet().isEmpty(), !moreContrast);
        QApplication::setPalette(before);
    }

    // Where Wayland tells nothing of panels and title bars, room is kept for the larger of
    // GNOME's top bar (32 pixels, growing with its text) and Plasma's panel (44), 4 more, and a
    // title bar of 40; under X the window manager's own figures stand.
    void theRoomKeepsClearOfPanelsNoOneReports_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("styleFrame");
        QTest::addColumn<double>("textScale");
        QTest::addColumn<int>("height"); // of the room, on a screen 1200 high
        QTest::addColumn<QSize>("frame");
        QTest::newRow("under X") << QStringLiteral("xcb") << QSize(8, 30) << 1.5 << 1200
                                 << QSize(8, 30);
        QTest::newRow("Wayland: Plasma's panel")
            << QStringLiteral("wayland") << QSize(8, 30) << 1.0 << 1152 << QSize(8, 40);
        QTest::newRow("Wayland: GNOME's bar, Large Text")
            << QStringLiteral("wayland-egl") << QSize(8, 30) << 1.5 << 1148 << QSize(8, 40);
        QTest::newRow("Wayland: GNOME's bar, text twice as large")
            << QStringLiteral("wayland") << QSize(8, 30) << 2.0 << 1132 << QSize(8, 40);
        QTest::newRow("Wayland: a style's taller title bar")
            << QStringLiteral("wayland") << QSize(8, 50) << 1.0 << 1152 << QSize(8, 50);
    }

    void theRoomKeepsClearOfPanelsNoOneReports() {
        QFETCH(QString, platform);
        QFETCH(QSize, styleFrame);
        QFETCH(double, textScale);
        QFETCH(int, height);
        QFETCH(QSize, frame);
        const ui::WindowRoom room = ui::RoomOn(QRect(0, 0, 1920, 1200), styleFrame,
                                               ui::PanelsAreUnknown(platform), textScale);
        QCOMPARE(room.available, QRect(0, 0, 1920, height));
        QCOMPARE(room.frame, frame);
    }

    // Where the platform reports its panels, the room is the screen's free area, with the style's
    // own frame around the window: here 3 pixels on each side and a title bar of 20.
    void theRoomIsTheScreensFreeAreaInTheStylesFrame() {
        FixedMetrics threePixelFrames(3);
        QWidget window;
        window.setStyle(&threePixelFrames);
        const ui::WindowRoom room = ui::RoomFor(window, 1.0);
        QCOMPARE(room.available, window.screen()->availableGeometry());
        QCOMPARE(room.frame, QSize(6, 26));
    }

    // Buttons of one array draw their captions at the one size the widest caption needs,
    // whichever member holds it.
    void buttonsOfOneArrayShareOneSize_data() {
        QTest::addColumn<int>("widest");
        QTest::newRow("the first") << 0;
        QTest::newRow("the middle") << 1;
        QTest::newRow("the last") << 2;
    }

    void buttonsOfOneArrayShareOneSize() {
        QFETCH(int, widest);
        std::array<ui::CommandButton*, 3> buttons{};
        for (int i = 0; i < 3; ++i) {
            buttons.at(static_cast<std::size_t>(i)) =
                form_->findChild<ui::CommandButton*>(QStringLiteral("cmdQuestion(%1)").arg(i));
        }
        const double points = buttons[0]->font().pointSizeF();
        buttons.at(static_cast<std::size_t>(widest))
            ->setText(QStringLiteral("New Type 2 of the longest kind there is"));
        ui::FitText(std::span<ui::CommandButton* const>(buttons));
        QVERIFY(buttons[0]->font().pointSizeF() < points);
        QCOMPARE(buttons[1]->font(), buttons[0]->font());
        QCOMPARE(buttons[2]->font(), buttons[0]->font());
    }

    // The program's own palette is given back once, and only its own: a theme the desktop brings
    // later stays.
    void theProgramGivesBackOnlyItsOwnPalette() {
        const QPalette platform = QApplication::palette();
        ui::ColourScheme scheme;
        QWidget window;
        scheme.Follow({.dark = true}, &window);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x24, 0x24, 0x24));
        scheme.Follow({}, &window);
        QCOMPARE(QApplication::palette().color(QPalette::Window), platform.color(QPalette::Window));
        QPalette theme = platform;
        theme.setColor(QPalette::Window, Qt::darkCyan);
        QApplication::setPalette(theme);
        scheme.Follow({}, &window);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::darkCyan));
        QApplication::setPalette(platform);
    }

    // The question is said when the window becomes the active one, not when it stops being it.
    void theQuestionIsSaidWhenTheWindowBecomesActive() {
        QSignalSpy activated(form_, &ui::Form1::activated);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!form_->isActiveWindow());
        QCOMPARE(activated.count(), 0);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QCOMPARE(activated.count(), 1);
    }

    // A text is drawn as large as fits its width, down to one point, the smallest; one that fits
    // keeps its font.
    void aTextIsShrunkOnlyAsFarAsItMustBe() {
        const QFont font = Label("lblQuestion")->font();
        const QString text = QStringLiteral("255.255.255.255/32");
        const int wide =
            static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
        QCOMPARE(ui::FittedFont(text, font, wide), font);
        QVERIFY(ui::FittedFont(text, font, wide / 2).pointSizeF() > font.pointSizeF() * 0.4);
        for (int width = 2; width < wide; ++width) {
            const QFont fitted = ui::FittedFont(text, font, width);
            QVERIFY2(QFontMetricsF(fitted).horizontalAdvance(text) <= width - 1 ||
                         fitted.pointSizeF() <= 1,
                     qPrintable(QString::number(width)));
        }
        QCOMPARE(ui::FittedFont(text, font, 2).pointSizeF(), 1.0);
        // Trailing blanks take no ink: letters that fit are drawn at their size, though the blank
        // after them would run past the edge.
        ui::FittingLabel letter(QStringLiteral("a)"), form_);
        letter.setFont(font);
        letter.resize(
            static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(letter.text()))) + 1,
            letter.sizeHint().height());
        const int ink = InkWidth(&letter);
        letter.setText(QStringLiteral("a) "));
        QCOMPARE(InkWidth(&letter), ink);
        // A text drawn smaller stands on the baseline its full size would have had.
        const auto baseline = [](QLabel* label) {
            const QImage drawn = label->grab().toImage();
            const QRgb ground = label->palette().color(label->backgroundRole()).rgb();
            for (int y = drawn.height() - 1; y >= 0; --y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    if (drawn.pixel(x, y) != ground) {
                        return y;
                    }
                }
            }
            return -1;
        };
        letter.setText(QStringLiteral("1111"));
        letter.resize(wide, letter.height());
        const int full = baseline(&letter);
        letter.resize(letter.width() / 8, letter.height());
        QVERIFY(std::abs(baseline(&letter) - full) <= 1); // a pixel for rounding
    }

    // On a screen of 144 DPI the window is drawn 1.5 times as large, its text at the table's
    // point sizes (at 96 DPI, 1.5 times as many pixels). On a screen of less room it shrinks to fit
    // it, and back on the first it is as it was.
    void theWindowFollowsTheScreenItIsOn() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 3) {
            QSKIP("needs the screens of screens.json"); // a ctest run of its own
        }
        const auto moveTo = [&](const char* name) {
            form_->windowHandle()->setScreen(
                *std::ranges::find(screens, QString::fromLatin1(name), &QScreen::name));
        };
        moveTo("usual");
        QCOMPARE(form_->size(), QSize(762, 616));
        moveTo("high DPI");
        QCOMPARE(form_->size(), QSize(1143, 924));
        QCOMPARE(Label("lblQuestion")->font().pointSizeF(), 20.25);
        moveTo("small");
        QVERIFY(form_->height() < 480);
        moveTo("usual");
        QCOMPARE(form_->size(), QSize(762, 616));
        QCOMPARE(Label("lblQuestion")->font().pointSizeF(), 20.25);
    }

    // Each language the program ships: its texts on screen in glyphs of installed faces, none cut
    // at the edge where the text runs out; right to left, every control at its mirrored place,
    // and each arrow filling the box it points at.
    void eachLanguageIsWholeInTheWindow_data() {
        QTest::addColumn<QString>("language");
        const QStringList shipped = QDir(QStringLiteral(":/i18n")).entryList();
        QVERIFY(!shipped.isEmpty());
        for (const QString& file : shipped) {
            const QString language = file.section(u'_', 1).section(u'.', 0, 0);
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void eachLanguageIsWholeInTheWindow() {
        QFETCH(QString, language);
        // Chinese and Japanese share characters that fontconfig draws in faces of the language
        // LANG names, read once for the process.
        if (!qEnvironmentVariable("LANG").startsWith(language)) {
            QSKIP("for a run with LANG in this language, as ctest makes one");
        }
        QCOMPARE(translations_->Language(), language);
        QHash<QString, QRect> english;
        {
            delete form_;
            translations_.reset();
            const ui::Form1 window;
            for (QWidget* control : window.findChildren<QWidget*>()) {
                if (!control->objectName().isEmpty()) {
                    english.insert(control->objectName(), control->geometry());
                }
            }
            translations_ = std::make_unique<ui::Translations>(ui::MessagesLocale());
        }
        form_ = new ui::Form1;
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        const bool mirrored = language == QStringLiteral("ar");
        QCOMPARE(form_->isRightToLeft(), mirrored);

        std::set<QString> faces;
        const QStringList questions{
            QStringLiteral("Which of these IP addresses matches:"),
            QStringLiteral("Which of these ranges includes:"),
            QStringLiteral("How many IP addresses are contained in the range:")};
        for (int type = 0; type < 3; ++type) {
            QTest::mouseClick(Button(QStringLiteral("cmdQuestion(%1)").arg(type)), Qt::LeftButton);
            QVERIFY(Label("lblQuestion")->text() != questions[type]);
            for (int i = 0; i < 4; ++i) {
                QTest::mouseClick(Button(QStringLiteral("Command2(%1)").arg(i)), Qt::LeftButton);
            }
            for (QLabel* label : form_->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty()) {
                    continue;
                }
                QVERIFY2(DrawnIn(label->text(), label->font(), faces), qPrintable(label->text()));
                // A text aligned right runs out on the left, any other on the right.
                const QImage drawn = label->grab().toImage();
                const int end =
                    QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                            Qt::AlignRight
                        ? 0
                        : drawn.width() - 1;
                const QRgb ground = label->palette().color(label->backgroundRole()).rgb();
                for (int y = 0; y < drawn.height(); ++y) {
                    QVERIFY2(drawn.pixel(end, y) == ground,
                             qPrintable(label->objectName() + ": " + label->text()));
                }
            }
        }
        for (QPushButton* button : form_->findChildren<QPushButton*>()) {
            QVERIFY(DrawnIn(button->text(), button->font(), faces));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const int room = button->style()
                                 ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                 .width();
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
                     qPrintable(button->text()));
        }

        for (QWidget* control : form_->findChildren<QWidget*>()) {
            QRect place = english.value(control->objectName());
            if (place.isEmpty()) { // not one of the window's controls
                continue;
            }
            if (mirrored) {
                place.moveLeft(form_->width() - place.right() - 1);
            }
            QCOMPARE(control->geometry(), place);
        }
        // The arrow on the left points at the binary box right to left, the decimal box otherwise.
        QLineEdit* left = mirrored ? Box("txtBinary(0)") : Box("txtDecimal(0)");
        for (const bool key : {false, true}) {
            Box("txtDecimal(0)")->setText(QStringLiteral("10.0.0.1"));
            Box("txtBinary(0)")->setText(QStringLiteral("00001010.00000000.00000000.00000010"));
            if (key) {
                Bar(0)->setFocus();
                QTest::keyClick(Bar(0), Qt::Key_Left);
            } else {
                ClickHalf(Bar(0), true);
            }
            QCOMPARE(left->text(), mirrored ? QStringLiteral("00001010.00000000.00000000.00000001")
                                            : QStringLiteral("10.0.0.2"));
        }
        QVERIFY(!Box("txtBinary(1)")->isRightToLeft());
    }

    // The table that the window translates the quiz's texts by holds every text the quiz writes,
    // and nothing it does not.
    void theQuizTextTableHoldsEveryTextTheQuizWrites() {
        quiz::QuizRound round;
        quiz::PseudoRandomSource random;
        random.Seed(2026);
        std::set<std::string> written;
        for (int i = 0; i < 3000; ++i) {
            quiz::NewQuestion(round, random, static_cast<std::int16_t>(i % 3));
            written.insert(round.questionText);
            for (const quiz::Verdict& verdict : round.verdicts) {
                written.insert(verdict.text);
            }
        }
        const std::set<std::string> table(ui::kQuizTexts.begin(), ui::kQuizTexts.end());
        QCOMPARE(written, table);
    }

    void resizingMovesNothing() {
        const QRect before = Box("txtBinary(1)")->geometry();
        form_->resize(1000, 900);
        QCOMPARE(Box("txtBinary(1)")->geometry(), before);
        form_->resize(300, 200);
        QCOMPARE(Box("txtBinary(1)")->geometry(), before);
        QCOMPARE(Button("cmdQuestion(2)")->geometry(), QRect(472, 16, 177, 49));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
