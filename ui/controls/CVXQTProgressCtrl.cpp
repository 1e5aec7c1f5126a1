/*
 * Puts the control interface on top of QProgressBar: Qt holds the value and range and does the
 * drawing, while the methods here pass positions and ranges on to it. SetSkin changes the look
 * through a style sheet, and Create gives the bar its parent, place and first visibility.
 */
#include "ui/controls/CVXQTProgressCtrl.h"

#include "ui/controls/ControlSupport.h"

CVXQTProgressCtrl::CVXQTProgressCtrl(IVXProgressCtrlEvent* sink)
    : QProgressBar(nullptr), CVXProgressCtrl(sink)
{
    hide();
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setTextVisible(true);
    setAutoFillBackground(true);
}

int CVXQTProgressCtrl::Create(ULONG style, const RECT& rect, void* parent, UINT id)
{
    m_nCtrlID = static_cast<int>(id);
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    // Comes after setParent, which hides the widget.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CVXQTProgressCtrl::SetCursor() {}

int CVXQTProgressCtrl::SetSkin(ImageProgressCtrlStyle* skin)
{
    if (!skin)
        return 0;
    // String 1 of the skin record is the background image and string 0 the image of the filled
    // part.
    setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid grey;border-radius: 5px;background-image: url(")
                  + vxctl::SkinFile(vxctl::SkinText(*skin, 1))
                  + QStringLiteral(");} QProgressBar::chunk {background-image: url(")
                  + vxctl::SkinFile(vxctl::SkinText(*skin, 0)) + QStringLiteral(");}"));
    return 1;
}

void CVXQTProgressCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTProgressCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTProgressCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
int CVXQTProgressCtrl::ModifyStyleEx(ULONG, ULONG, UINT) { return 1; }
int CVXQTProgressCtrl::GetPos() { return value(); }

void CVXQTProgressCtrl::GetRange(int& minimum, int& maximum)
{
    minimum = this->minimum();
    maximum = this->maximum();
}

// QProgressBar ignores a value outside its range, so SetRange has to come before a position that
// needs the new range.
void CVXQTProgressCtrl::SetPos(int pos) { setValue(pos); }
void CVXQTProgressCtrl::SetRange(int minimum, int maximum) { setRange(minimum, maximum); }
int CVXQTProgressCtrl::SetStep(int) { return 0; }
int CVXQTProgressCtrl::StepIt() { return 0; }
void CVXQTProgressCtrl::SetTextVisible(int visible) { setTextVisible(visible != 0); }
