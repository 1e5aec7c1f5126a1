// One cell of the video window: a plain frame placed at its pane's rectangle, inset by 2
// pixels, that owns the video pane. Mouse events go on to the video window. GUI thread only.
#pragma once

#include <QColor>
#include <QWidget>

class CVXQTVideoWindowPlayWnd;

class CVXQTVideoWindowSubWnd : public QWidget
{
    Q_OBJECT

public:
    // Inclusive rectangle in the video window's coordinates.
    struct Box {
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
        bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    };

    CVXQTVideoWindowSubWnd();

    int Create(const wchar_t* title, int left, int top, int right, int bottom, QWidget* parent, int id,
               int propWidth, int propHeight);
    void MoveTo(int left, int top, int right, int bottom);
    Box GetRect() const { return m_rect; }
    CVXQTVideoWindowPlayWnd* GetPlayWnd() const { return m_pPlayWnd; }
    void SetProportion(int width, int height);
    void GetProportion(int& width, int& height) const;
    void SetBkColor(const QColor& colour);
    void SetVideo(int on);
    int IsVideo() const { return m_nVideo; }
    void SetUpdatesEnabled(int on);
    void SetFocus();
    int ID() const { return m_nID; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void PlaceInset();

    int m_nID = -1;
    Box m_rect;
    QColor m_bkColor{92, 101, 118};
    int m_nVideo = 0;
    CVXQTVideoWindowPlayWnd* m_pPlayWnd = nullptr;
};
