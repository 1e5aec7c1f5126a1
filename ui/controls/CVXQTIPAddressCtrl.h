// IPv4 address field: a read-only frame holding four octet editors separated by dots; typing
// moves between the octets. Read and written as four bytes or one 32-bit number.
// GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QLineEdit>

class IPFieldItem;
class QLabel;

class CVXQTIPAddressCtrl : public QLineEdit, public CVXIPAddressCtrl
{
    Q_OBJECT

public:
    explicit CVXQTIPAddressCtrl(IVXIPAddressCtrlEvent* sink);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetAddress(ULONG value) override;
    void SetAddress(uchar b1, uchar b2, uchar b3, uchar b4) override;
    int GetAddress(ULONG& value) override;
    int GetAddress(uchar& b1, uchar& b2, uchar& b3, uchar& b4) override;
    void ClearAddress() override;
    void EnableWindow(int enable) override;

    IPFieldItem* Octet(int i) const { return m_octets[i]; }
    QLabel* Dot(int i) const { return m_dots[i]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nCtrlID = -1;
    IPFieldItem* m_octets[4] = {};
    QLabel* m_dots[3] = {};
};
