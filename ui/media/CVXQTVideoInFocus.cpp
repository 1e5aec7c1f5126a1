/*
 * Stores integer samples and paints them as a line chart scaled to the largest one. The mode
 * decides where AddPointY puts a value: mode 1 extends the curve, any other mode replaces the
 * single current value that mode 2 draws across it. paintEvent rebuilds the whole picture from
 * this stored state.
 */
#include "ui/media/CVXQTVideoInFocus.h"

#include "ui/VXFramework.h"
#include "ui/controls/ControlSupport.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cmath>

CVXQTVideoInFocus::CVXQTVideoInFocus(QWidget* parent) : QWidget(parent) {}

int CVXQTVideoInFocus::Create(const wchar_t* name, ULONG style, const RECT& rect, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent));
    setWindowTitle(QStringFromWide(name));
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

// Returns 0 only when the curve already holds kMaxPoints values. A repeat of the last value is
// dropped but still returns 1: 5, 5, 7 is kept as 5, 7.
int CVXQTVideoInFocus::AddPointY(int value)
{
    if (m_nMode == 1) {
        const int n = m_points.size();
        if (n >= kMaxPoints)
            return 0;
        if (n > 0 && value == m_points.last())
            return 1;
        // n is the slot the value is about to take, so this must precede the append. Of equal
        // maxima the first keeps its index.
        if (value > m_nMaxValue) {
            m_nMaxValue = value;
            m_nMaxIndex = n;
        }
        m_points.append(value);
    } else {
        m_nCurrentValue = value;
        m_bHasCurrent = true;
    }
    update();
    return 1;
}

void CVXQTVideoInFocus::SetMode(int mode)
{
    if (mode == 0)
        m_nMaxValue = 0;
    m_nMode = mode;
    update();
}

void CVXQTVideoInFocus::ClearPointY()
{
    m_nMaxValue = 0;
    m_points.clear();
}

void CVXQTVideoInFocus::SetString(const wchar_t* text, int which)
{
    if (which != 0)
        m_text1 = QStringFromWide(text);
    else
        m_text0 = QStringFromWide(text);
    update();
}

void CVXQTVideoInFocus::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::black);
    painter.setPen(Qt::green);
    const int step = (r.right() - r.left() + 1) / 100;
    // The peak lands 49 pixels below the top. At 300 pixels high with a maximum of 500, the bottom
    // is 299, the scale 0.5, and a value of 200 lies at y 199.
    const double plotHeight = r.bottom() - r.top() - 49;
    // With nothing recorded yet the curve lies on the bottom edge.
    const double scale = m_nMaxValue > 0 ? plotHeight / m_nMaxValue : 0.0;
    auto y = [&](int v) { return static_cast<int>(std::trunc(r.bottom() - scale * v)); };
    const int n = m_points.size();
    auto segment = [&](int from, int x0, int x1) {
        painter.drawLine(x0, y(m_points[from]), x1, y(m_points[from + 1]));
    };
    auto drawRecent = [&]() {
        // Shows the last 100 points, so a longer curve scrolls: 150 points are drawn from index 50
        // to 149.
        if (n > 99) {
            for (int k = 0; k < 99; ++k)
                segment(n - 100 + k, r.left() + step * (k + 1), r.left() + step * (k + 2));
        } else if (n >= 2) {
            for (int k = 0; k < n - 1; ++k)
                segment(k, r.left() + step * k, r.left() + step * (k + 1));
        }
    };

    switch (m_nMode) {
    case 0: {
        QLabel label(m_text1);
        const QFontMetrics metrics(label.font());
        const int tw = metrics.horizontalAdvance(m_text1);
        const int th = metrics.height();
        painter.setFont(label.font());
        painter.drawText((r.right() - r.left() - tw + 1) / 2, (r.bottom() - r.top() - th + 1) / 2, m_text1);
        break;
    }
    case 1:
        drawRecent();
        break;
    case 2: {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 51), Qt::darkGray);
        painter.drawText(r.right() - 100, r.top() + 30, m_text0);
        if (n > 99) {
            // Centres the window on the maximum but keeps it inside the data. With 300 points, a
            // maximum at 120 starts it at 70, one at 20 at 0, and one at 280 at 200.
            int first = std::max(0, m_nMaxIndex - 50);
            if (m_nMaxIndex + 50 > n - 1)
                first = n - 100;
            for (int k = 0; first < n - 1 && first + k + 1 <= n - 1 && k < 100; ++k)
                segment(first + k, r.left() + step * (k + 1), r.left() + step * (k + 2));
        } else {
            drawRecent();
        }
        // No line until a current value has been given.
        if (m_bHasCurrent) {
            painter.setPen(Qt::red);
            painter.drawLine(r.left(), y(m_nCurrentValue), r.right(), y(m_nCurrentValue));
        }
        break;
    }
    default:
        break;
    }
}
