// Number spinner: a frameless QSpinBox behind CVXNumSpiner, skinned by a style sheet built
// from ImageNumSpinerStyle, reporting every value change to IVXNumSpinerEvent. GUI thread only.
#pragma once

#include "ui/VXNumSpiner.h"

#include <QSpinBox>

class CVXQTNumSpiner : public QSpinBox, public CVXNumSpiner {
    Q_OBJECT

public:
    explicit CVXQTNumSpiner(IVXNumSpinerEvent* pSink);

    int Create(const wchar_t* pszTitle, const RECT& rect, void* pParent, UINT nID) override;
    void SetRange(int nMin, int nMax) override;
    void GetRange(int& nMin, int& nMax) override;
    void SetStep(int nStep) override;
    int GetStep() override;
    void SetCurrentNum(int nValue) override;
    int GetCurrentNum() override;
    void StepUp() override;
    void StepDown() override;
    int SetSkin(ImageNumSpinerStyle* pStyle) override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void EnableWindow(int bEnable) override;
    void SetCircleStep(int bCircle) override;
    void SetOriginStyle(int bOrigin) override;

    // The style sheet SetSkin applies for a record.
    static QString StyleSheetFor(const ImageNumSpinerStyle& style);

public slots:
    void OnValueChanged(int nValue);

private:
    int m_nCtrlID = -1;
    int m_nOriginStyle = 0;
};
