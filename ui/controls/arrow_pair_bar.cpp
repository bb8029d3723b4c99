/*
 * Draws a horizontal QScrollBar as two push-button bevels with arrows, and steps its value by one
 * single step for each click on either half. DrawingFor splits the widget's size into a left and a
 * right half. paintEvent draws from that layout, and mousePressEvent hit-tests against the same
 * left button rectangle, so what is drawn and what is clicked agree. pressed_ is set on a press
 * and cleared on release, and each change calls update so the pressed half is redrawn sunken.
 * Wheel, context-menu and non-arrow key events are ignored, so Qt passes them on to the parent.
 */
#include "controls/arrow_pair_bar.h"

#include <QAbstractSlider>
#include <QColor>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>
#include <QWidget>
#include <Qt>

#include <array>

namespace ui {

namespace {

// The arrow sits 3 pixels inside the button, and the triangle a further pixel inside that. For
// example, a 16 x 17 button gives an arrow box at (3,3) of 10 x 11 and a triangle from x 4 to 12,
// with its tip at y 8.5. The outline loses a pixel on the right and bottom because a one-pixel pen
// draws a rectangle one pixel wider and taller than its size.
ArrowPairDrawing::Half DrawingOfHalf(const QRect& button, bool pointsLeft) {
    const QRect arrow = button.adjusted(3, 3, -3, -3);
    const QRectF area = QRectF(arrow).adjusted(1, 1, -1, -1);
    const double tip = pointsLeft ? area.left() : area.right();
    const double base = pointsLeft ? area.right() : area.left();
    return {.button = button,
            .arrow = arrow,
            .outline = button.adjusted(0, 0, -1, -1),
            .triangle = {QPointF(tip, area.center().y()), QPointF(base, area.top()),
                         QPointF(base, area.bottom())}};
}

} // namespace

ArrowPairDrawing DrawingFor(QSize size) {
    // On an odd width the right half takes the spare pixel: 33 pixels split into 16 and 17.
    const int leftWidth = size.width() / 2;
    return {.left = DrawingOfHalf(QRect(0, 0, leftWidth, size.height()), true),
            .right =
                DrawingOfHalf(QRect(leftWidth, 0, size.width() - leftWidth, size.height()), false),
            .focus = QRect({0, 0}, size).adjusted(1, 1, -1, -1)};
}

ArrowPairBar::ArrowPairBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // QScrollBar inverts its keys by default, which would send the right arrow key to the left.
    setInvertedControls(false);
}

void ArrowPairBar::DrawInTextColour(bool inTextColour) {
    inTextColour_ = inTextColour;
    update();
}

void ArrowPairBar::paintEvent(QPaintEvent* /*event*/) {
    const ArrowPairDrawing drawing = DrawingFor(size());
    QStylePainter painter(this);
    for (const Half half : {Half::Left, Half::Right}) {
        const ArrowPairDrawing::Half& part = half == Half::Left ? drawing.left : drawing.right;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = part.button;
        // With pressed_ at None, both halves draw raised.
        button.state |= pressed_ == half ? QStyle::State_Sunken : QStyle::State_Raised;
        // The focus frame is drawn once for the whole bar after the loop, not on each button.
        button.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_PushButtonBevel, button);

        if (!inTextColour_) {
            QStyleOption arrow;
            arrow.initFrom(this);
            arrow.direction = Qt::LeftToRight; // each points at the box it fills, mirrored or not
            arrow.rect = part.arrow;
            painter.drawPrimitive(half == Half::Left ? QStyle::PE_IndicatorArrowLeft
                                                     : QStyle::PE_IndicatorArrowRight,
                                  arrow);
            continue;
        }
        const QColor text = palette().color(QPalette::WindowText);
        painter.setPen(QPen(text, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(part.outline);
        // Only the triangle is antialiased, so the outline's one-pixel lines stay crisp.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(text);
        painter.drawPolygon(part.triangle.data(), static_cast<int>(part.triangle.size()));
        painter.setRenderHint(QPainter::Antialiasing, false); // the next frame's lines stay sharp
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = drawing.focus;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void ArrowPairBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (focusPolicy() & Qt::ClickFocus) {
        setFocus(Qt::MouseFocusReason);
    }
    // Any press outside the left button counts as the right half.
    pressed_ = DrawingFor(size()).left.button.contains(event->position().toPoint()) ? Half::Left
                                                                                    : Half::Right;
    update();
    // Mirrored, the decimal box that the value 0 fills is on the right.
    const Half towardsZero = isRightToLeft() ? Half::Right : Half::Left;
    triggerAction(pressed_ == towardsZero ? SliderSingleStepSub : SliderSingleStepAdd);
}

void ArrowPairBar::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A release anywhere clears the press, even if the pointer has left the bar.
    pressed_ = Half::None;
    update();
}

// Dragging means nothing here: there is no slider to drag.
void ArrowPairBar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ArrowPairBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Only these four keys reach QScrollBar's handling, so Page Up, Page Down, Home and End
        // leave the value alone.
        QScrollBar::keyPressEvent(event);
        break;
    default:
        event->ignore();
        break;
    }
}

void ArrowPairBar::wheelEvent(QWheelEvent* event) {
    // Ignored so that the wheel never changes the value and scrolls the parent instead.
    event->ignore();
}

void ArrowPairBar::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();
}

} // namespace ui
