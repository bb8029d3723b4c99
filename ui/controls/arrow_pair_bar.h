#pragma once

#include <QPointF>
#include <QRect>
#include <QScrollBar>
#include <QSize>

#include <array>
#include <cstdint>

namespace ui {

// Where a bar of a given size draws each part, in its own pixels.
struct ArrowPairDrawing {
    struct Half {
        QRect button;  // the half's button, which a click anywhere in it presses
        QRect arrow;   // the style's arrow
        QRect outline; // the frame in the text's colour, its right and bottom lines inside
        // In the text's colour, the tip first, at the side of the box the half fills.
        std::array<QPointF, 3> triangle;
    };
    Half left;
    Half right;
    QRect focus; // the focus frame, just inside the bar's edge
};

ArrowPairDrawing DrawingFor(QSize size);

// A horizontal scroll bar drawn as a left and a right arrow button side by side, which reads far
// better than a whole scroll bar at 33 x 17 pixels. Value, range, steps and change reports are
// QScrollBar's own. Only a click on either half, or an arrow key while it has the focus, moves the
// value one step that way: the wheel, the scroll-bar menu and the page keys do nothing.
class ArrowPairBar final : public QScrollBar {
    Q_OBJECT

public:
    explicit ArrowPairBar(QWidget* parent = nullptr);

    // Draws each half's frame and arrow in the text's own colour, for a learner who asks the
    // desktop for more contrast; the style draws both faintly.
    void DrawInTextColour(bool inTextColour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Half : std::uint8_t { None, Left, Right };

    Half pressed_ = Half::None;
    bool inTextColour_ = false;
};

} // namespace ui
