// Edit: a frameless QLineEdit reporting every text change and the end of an entry (Return, or
// leaving the field) to IVXEditCtrlEvent; optional letters-and-digits or digits-only filters and
// a password mode. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QLineEdit>
#include <QPixmap>

class CVXQTEditCtrl : public QLineEdit, public CVXEditCtrl
{
    Q_OBJECT

public:
    explicit CVXQTEditCtrl(IVXEditCtrlEvent* sink);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id, bool password) override;
    void SetCursor() override;
    int SetSkin(const wchar_t* name) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetWindowTextW(wchar_t* buf, int size) const override;
    void SetWindowTextW(const wchar_t* text) override;
    void EnableWindow(int enable) override;
    void SetReadOnly(int readOnly) override;
    void GetEditCtrolPos(RECT& rect) override;
    void SetRegExp() override;
    void SetObjectName(const wchar_t* name) override;
    void SetTextColor(ULONG colour) override;
    void SetNumType() override;
    void SetMaxLength(int length) override;

public slots:
    void OnTextChange(QString text);
    void OnKeyPressed();
    void editingFinishe();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ReportEnter();
    void InstallValidator(const QString& pattern);
    void ApplySkin();

    // The skin image as loaded; the palette's texture is it stretched to the edit's size.
    QPixmap m_skinImage;
    bool m_bSkinned = false;

    int m_nCtrlID = -1;
    // Set between Return and the focus loss its own clearFocus causes, which must not report again.
    int m_nEnterCounter = 0;
    ULONG m_nTextColor = 0;
};
