#include "ui/VXWindowSkin.h"

#include "ui/VXFramework.h"
#include "ui/VXSkinStyles.h"
#include "ui/VXSkinText.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace {

enum FramePiece { TL, T, TR, LU, LM, LL, RU, RM, RL, BL, B, BR };

QPixmap* LoadSkinImage(const std::wstring& strName)
{
    if (strName.empty())
        return nullptr;
    auto* pImage = new QPixmap;
    if (!pImage->load(VXSkinFile(strName), "png")) {
        delete pImage;
        return nullptr;
    }
    return pImage;
}

void ReplaceImage(QPixmap*& pSlot, QPixmap* pNew)
{
    delete pSlot;
    pSlot = pNew;
}

bool IsValid(const QRect& r)
{
    return r.right() >= r.left() && r.bottom() >= r.top();
}

QRect PrimaryWorkArea()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

}  // namespace

QBitmap VXRoundCornerMask(int nWidth, int nHeight, int rx, int ry)
{
    QBitmap mask(qMax(nWidth, 1), qMax(nHeight, 1));
    mask.fill(Qt::white);
    rx = qMax(rx, 0);
    ry = qMax(ry, 0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.moveTo(rx, 0);
    path.arcTo(QRectF(0, 0, 2 * rx, 2 * ry), 90, 90);
    path.lineTo(0, nHeight - ry);
    path.arcTo(QRectF(0, nHeight - 2 * ry, 2 * rx, 2 * ry), 180, 90);
    path.lineTo(nWidth - rx, nHeight);
    path.arcTo(QRectF(nWidth - 2 * rx, nHeight - 2 * ry, 2 * rx, 2 * ry), 270, 90);
    path.lineTo(nWidth, ry);
    path.arcTo(QRectF(nWidth - 2 * rx, 0, 2 * rx, 2 * ry), 0, 90);
    path.lineTo(rx, 0);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.drawPath(path);
    return mask;
}

QPoint VXCenterPoint(QSize remembered, QSize actual, QSize skin, const QRect& workArea, const QRect& placeArea)
{
    const int wantedW = remembered.width() < 0 ? actual.width() : remembered.width();
    const int wantedH = remembered.height() < 0 ? actual.height() : remembered.height();
    const int w = wantedW <= workArea.width() ? wantedW : qMax(workArea.width(), skin.width());
    const int h = wantedH <= workArea.height() ? wantedH : qMax(workArea.height(), skin.height());
    if (wantedW <= workArea.width() && wantedH <= workArea.height())
        return QPoint(placeArea.left() + (placeArea.width() - w) / 2, placeArea.top() + (placeArea.height() - h) / 2);
    return placeArea.topLeft();
}

CVXWindowSkin::CVXWindowSkin(QWidget* pWindow, Kind kind) : m_pWindow(pWindow), m_kind(kind)
{
    if (m_kind == MainWindowKind) {
        // The main window's rectangles start at zero until SetSkin reads them.
        m_frameRects.fill(QRect(0, 0, 0, 0));
        m_btnSource.fill(QRect(0, 0, 0, 0));
        m_btnRects.fill(QRect(0, 0, 0, 0));
        m_titleBar = QRect(0, 0, 0, 0);
    }
}

CVXWindowSkin::~CVXWindowSkin()
{
    delete m_pFrame;
    delete m_pFill;
    for (QPixmap*& p : m_btnImages) {
        delete p;
        p = nullptr;
    }
    // The caption label is a Qt child of the window and goes with it.
}

void CVXWindowSkin::SetRadii(int rx, int ry)
{
    m_rx = rx;
    m_ry = ry;
}

void CVXWindowSkin::Load(const DialogStyle& style, bool bHasWindowSize, QSize windowSize)
{
    const auto radii = SizeFromText(style.strRoundCorner);
    SetRadii(radii.first, radii.second);
    m_bgColor = HexTextToQColor(style.strBgColor);
    ReplaceImage(m_pFill, LoadSkinImage(style.strFillImage));
    ReplaceImage(m_pFrame, LoadSkinImage(style.strFrameImage));

    if (bHasWindowSize)
        m_skinSize = windowSize;
    else if (m_pFrame)
        m_skinSize = m_pFrame->size();

    const std::wstring* frameTexts[12] = {&style.strTopLeft,    &style.strTop,         &style.strTopRight,
                                          &style.strLeftUpper,  &style.strLeftMiddle,  &style.strLeftLower,
                                          &style.strRightUpper, &style.strRightMiddle, &style.strRightLower,
                                          &style.strBottomLeft, &style.strBottom,      &style.strBottomRight};
    for (int i = 0; i < 12; ++i)
        m_frameRects[i] = RectFromText(*frameTexts[i]);

    for (int i = 0; i < 12; ++i)
        m_btnSource[i] = RectFromText(*style.TextAt(28 + i));
    for (int i = 0; i < 4; ++i)
        m_btnRects[i] = RectFromText(*style.TextAt(41 + i));
    m_titleBar = RectFromText(style.strTitleBar);

    if (m_kind == DialogKind) {
        for (int i = 0; i < 12; ++i)
            ReplaceImage(m_btnImages[i], LoadSkinImage(*style.TextAt(58 + i)));
        if (style.strCaptionAlign == L"left")
            m_nAlign = 0;
        else if (style.strCaptionAlign == L"center")
            m_nAlign = 1;
        else if (style.strCaptionAlign == L"right")
            m_nAlign = 2;
        else
            m_nAlign = 0;
        m_captionColor = HexTextToQColor(style.strCaptionColor);
    }
}

bool CVXWindowSkin::Resize(int nWidth, int nHeight, int nOldWidth)
{
    if (!HasFrame())
        return false;
    m_titleBar = QRect(0, 0, nWidth, m_titleBar.height());
    for (QRect& r : m_btnRects) {
        if (!IsValid(r))
            continue;
        if (r.left() < 0)
            r.moveLeft(nWidth + r.left());
        else
            r.translate(nWidth - nOldWidth, 0);
    }
    if (m_kind == MainWindowKind && m_pFrame->width() >= nWidth && m_pFrame->height() >= nHeight)
        m_composed = m_pFrame->copy(0, 0, nWidth, nHeight);
    else
        Compose(nWidth, nHeight);
    return true;
}

void CVXWindowSkin::Compose(int W, int H)
{
    QPixmap image(qMax(W, 1), qMax(H, 1));
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (m_pFill && !m_pFill->isNull())
        p.drawPixmap(QRect(0, 0, W, H), *m_pFill);
    else
        p.fillRect(QRect(0, 0, W, H), m_bgColor);

    const QPixmap& frame = *m_pFrame;
    auto piece = [&](FramePiece k, int x, int y) {
        const QRect& r = m_frameRects[k];
        if (IsValid(r))
            p.drawPixmap(x, y, frame, r.x(), r.y(), r.width(), r.height());
    };
    const auto& R = m_frameRects;
    auto w = [&](FramePiece k) { return IsValid(R[k]) ? R[k].width() : 0; };
    auto h = [&](FramePiece k) { return IsValid(R[k]) ? R[k].height() : 0; };

    piece(TL, 0, 0);
    if (w(T) > 0)
        for (int x = w(TL); x < W - w(TR); x += w(T))
            piece(T, x, 0);
    piece(TR, W - w(TR), 0);

    piece(LU, 0, h(TL));
    if (h(LM) > 0)
        for (int y = h(TL) + h(LU); y < H - h(LL) - h(BL); y += h(LM))
            piece(LM, 0, y);
    piece(LL, 0, H - h(LL) - h(BL));

    // The right side is placed by the heights of the left corners.
    piece(RU, W - w(RU), h(TL));
    if (h(RM) > 0)
        for (int y = h(TL) + h(RU); y < H - h(RL) - h(BL); y += h(RM))
            piece(RM, W - w(RM), y);
    piece(RL, W - w(RL), H - h(RL) - h(BL));

    piece(BL, 0, H - h(BL));
    if (w(B) > 0)
        for (int x = w(BL); x < W - w(BR); x += w(B))
            piece(B, x, H - h(B));
    piece(BR, W - w(BR), H - h(BR));
    p.end();
    m_composed = image;
}

int CVXWindowSkin::ButtonIndex(Button b) const
{
    switch (b) {
    case FourthButton: return 0;
    case MinButton: return 1;
    case MaxButton: return 2;
    case CloseButton: return 3;
    default: return -1;
    }
}

QRect CVXWindowSkin::ButtonRect(Button b) const
{
    const int k = ButtonIndex(b);
    return k < 0 ? QRect() : m_btnRects[k];
}

void CVXWindowSkin::Paint()
{
    if (m_composed.isNull())
        return;
    QPainter p(&m_composed);
    for (Button b : {CloseButton, MaxButton, MinButton, FourthButton}) {
        const int k = ButtonIndex(b);
        // Images are ordered close, min, max, fourth.
        const int img = b == CloseButton ? 0 : b == MinButton ? 1 : b == MaxButton ? 2 : 3;
        QPixmap* pNormal = m_btnImages[img * 3];
        const QRect& target = m_btnRects[k];
        if (!IsValid(target) && !pNormal)
            continue;
        int state = StateNormal;
        if (m_nHot == b && (m_nState == StateHover || m_nState == StatePressed))
            state = m_nState;
        if (pNormal) {
            QPixmap* pImage = m_btnImages[img * 3 + state];
            if (pImage)
                p.drawPixmap(target, *pImage);
            else
                p.drawPixmap(target, *m_pFrame, m_btnSource[k * 3 + state]);
        } else if (m_pFrame && IsValid(m_btnSource[k * 3 + state])) {
            p.drawPixmap(target, *m_pFrame, m_btnSource[k * 3 + state]);
        }
    }
}

bool CVXWindowSkin::TouchesButtons(const QRegion& region) const
{
    for (const QRect& r : m_btnRects)
        if (IsValid(r) && region.intersects(r))
            return true;
    return false;
}

void CVXWindowSkin::ApplyMask()
{
    m_pWindow->setMask(VXRoundCornerMask(m_pWindow->width(), m_pWindow->height(), m_rx, m_ry));
}

void CVXWindowSkin::SetCaption(const QString& strText)
{
    const QFontMetrics fm(m_pWindow->font());
    const int tw = fm.horizontalAdvance(strText);
    const int th = fm.height();
    int x = 15;
    int y = 5;
    if (m_kind == MainWindowKind) {
        y = 8;
    } else if (m_nAlign == 1) {
        x = (m_pWindow->width() - 1 - tw) / 2;
    } else if (m_nAlign == 2) {
        x = m_pWindow->width() - 1 - tw;
    }
    const QRect geometry(x, y, tw + 2, th + 2);
    if (!m_pCaption) {
        m_pCaption = new QLabel(m_pWindow);
        QPalette palette = m_pCaption->palette();
        const QColor colour = m_kind == MainWindowKind ? QColor(0, 0, 0) : m_captionColor;
        palette.setColor(QPalette::All, QPalette::WindowText, colour);
        m_pCaption->setPalette(palette);
        m_pCaption->setAutoFillBackground(false);
    }
    m_pCaption->setText(strText);
    m_pCaption->setGeometry(geometry);
    m_pCaption->show();
}

CVXWindowSkin::Button CVXWindowSkin::ButtonAt(const QPoint& pos) const
{
    for (Button b : {CloseButton, MaxButton, MinButton, FourthButton}) {
        const QRect& r = m_btnRects[ButtonIndex(b)];
        if (IsValid(r) && r.contains(pos))
            return b;
    }
    return NoButton;
}

void CVXWindowSkin::RepaintButton(Button b)
{
    const QRect r = ButtonRect(b);
    if (IsValid(r))
        m_pWindow->update(r);
}

void CVXWindowSkin::MousePress(const QMouseEvent& event, bool bAllowDrag)
{
    const QPoint pos = event.position().toPoint();
    if (IsValid(m_titleBar) && m_titleBar.contains(pos) && bAllowDrag) {
        m_bDragging = true;
        m_dragOffset = event.globalPosition().toPoint() - m_pWindow->pos();
    }
    const Button b = ButtonAt(pos);
    if (b != NoButton) {
        m_nHot = b;
        m_nState = StatePressed;
        m_bDragging = false;
        RepaintButton(b);
    } else {
        m_nHot = NoButton;
        m_nState = StateNormal;
    }
}

void CVXWindowSkin::MouseMoveWithLeft(const QMouseEvent& event, bool bAllowDrag)
{
    if (m_bDragging && bAllowDrag) {
        QPoint target = event.globalPosition().toPoint() - m_dragOffset;
        const QRect area = PrimaryWorkArea();
        if (area.isValid() && target.y() < area.top())
            target.setY(area.top());
        m_pWindow->move(target);
    }
    const Button b = ButtonAt(event.position().toPoint());
    if (b != NoButton) {
        m_nHot = b;
        m_nState = StateHover;
        RepaintButton(b);
    } else {
        m_nHot = NoButton;
        m_nState = StateNormal;
    }
}

void CVXWindowSkin::MouseMoveWithoutButton(const QMouseEvent& event)
{
    const Button b = ButtonAt(event.position().toPoint());
    if (b != NoButton) {
        m_nHot = b;
        m_nState = StateHover;
        RepaintButton(b);
    } else if (m_nHot != NoButton) {
        const Button old = static_cast<Button>(m_nHot);
        m_nHot = NoButton;
        m_nState = StateNormal;
        RepaintButton(old);
    }
}

void CVXWindowSkin::CorrectDragEnd()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect area = pScreen->availableGeometry();
    // Keep the title bar reachable: below the work area's top, above its bottom,
    // and a grip of the window inside it horizontally.
    const int grip = qMax(m_titleBar.height(), 20);
    QPoint pos = m_pWindow->pos();
    const QPoint old = pos;
    if (pos.y() < area.top())
        pos.setY(area.top());
    if (pos.y() > area.bottom() - grip)
        pos.setY(qMax(area.top(), area.bottom() - grip));
    if (pos.x() + m_pWindow->width() < area.left() + grip)
        pos.setX(area.left() + grip - m_pWindow->width());
    if (pos.x() > area.right() - grip)
        pos.setX(area.right() - grip);
    if (pos != old)
        m_pWindow->move(pos);
}

CVXWindowSkin::Action CVXWindowSkin::MouseRelease(const QMouseEvent& event)
{
    if (m_bDragging) {
        CorrectDragEnd();
        m_bDragging = false;
    }
    const QPoint pos = event.position().toPoint();
    const Qt::WindowStates state = m_pWindow->windowState();
    auto hit = [&](Button b) {
        const QRect r = ButtonRect(b);
        return IsValid(r) && r.contains(pos);
    };
    auto restoreIfMaximized = [&]() { return state == Qt::WindowMaximized ? NormalAction : NoAction; };
    if (hit(CloseButton)) {
        m_nHot = CloseButton;
        m_nState = StateHover;
        RepaintButton(CloseButton);
        return CloseAction;
    }
    if (hit(MaxButton)) {
        m_nHot = MaxButton;
        m_nState = StateHover;
        RepaintButton(MaxButton);
        return state == Qt::WindowNoState ? MaximizeAction : restoreIfMaximized();
    }
    if (hit(MinButton)) {
        m_nHot = MinButton;
        m_nState = StateHover;
        RepaintButton(MinButton);
        return state == Qt::WindowNoState ? MinimizeAction : restoreIfMaximized();
    }
    if (hit(FourthButton)) {
        m_nHot = FourthButton;
        m_nState = StateHover;
        RepaintButton(FourthButton);
        return NoAction;
    }
    m_nHot = NoButton;
    m_nState = StateNormal;
    return NoAction;
}

void CVXWindowSkin::ResetButtons()
{
    for (Button b : {CloseButton, MaxButton, MinButton, FourthButton})
        RepaintButton(b);
    m_nHot = NoButton;
    m_nState = StateNormal;
}
