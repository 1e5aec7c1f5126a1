// Renders a skinned dialog with its title bar, two edits, two address fields (enabled and
// disabled) and two buttons to a PNG, for a look at the skin:
// ui_dialog_snapshot <program dir> <out.png>
#include "ui/VXEditCtrl.h"
#include "ui/VXFactory.h"
#include "ui/VXFramework.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXQTDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

class CSnapshotSink : public IVXDialogEvent {
public:
    void Dlg_OnInit(int) override {}
};

QString ButtonSheet()
{
    return "QPushButton { border-image: url(" + VXSkinFile(QString("btn_nor.png")) +
           "); border: none; min-height: 25px; }"
           "QPushButton:hover { border-image: url(" + VXSkinFile(QString("btn_over.png")) + "); }"
           "QPushButton:pressed { border-image: url(" + VXSkinFile(QString("btn_down.png")) + "); }"
           "QPushButton:disabled { border-image: url(" + VXSkinFile(QString("btn_dis.png")) + "); color: #a9b2bc; }";
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    SetWorkingDirToAppDir(&app);
    SetVXStyleSheet((dir + "/Style.css").toStdWString());
    SetVXSkinPath((dir + "/Skin/").toStdWString().c_str());

    DialogStyle style;
    style.strFrameImage = L"Frame.png";
    style.strFillImage = L"bgColorWhite.png";
    style.strBgColor = L"000000";
    style.strTopLeft = L"0,0,10,27";
    style.strTop = L"30,0,1,27";
    style.strTopRight = L"138,0,10,27";
    style.strLeftUpper = L"0,27,1,80";
    style.strLeftMiddle = L"0,110,1,20";
    style.strLeftLower = L"0,110,1,20";
    style.strBottomLeft = L"0,139,10,1";
    style.strBottom = L"10,139,1,1";
    style.strBottomRight = L"138,139,10,1";
    style.strRightLower = L"147,110,1,20";
    style.strRightMiddle = L"147,110,1,20";
    style.strRightUpper = L"147,27,1,80";
    style.strCloseBtnNormal = L"11,41,23,14";
    style.strCloseBtnHover = L"41,41,23,14";
    style.strCloseBtnPressed = L"71,41,23,14";
    style.strCloseBtnRect = L"-28,7,23,14";
    style.strCaptionColor = L"FFFFFF";
    style.strCaptionAlign = L"left";
    style.strTitleBar = L"10,0,1000,27";
    style.strClientRect = L"0,0,-1,-1";
    style.bFlag = 1;

    CSnapshotSink sink;
    CVXDialog* pDialog = CreateVXDialog(&sink, nullptr, 0);
    pDialog->SetSkin(&style);
    pDialog->SetDrawBackGround(1);
    pDialog->Create(L"Device Details", nullptr);
    const int width = 480, height = 240;
    pDialog->MoveWindow(0, 0, width, height);
    auto* pWindow = static_cast<QWidget*>(sink.GetUIWnd());

    // Children of the dialog, deleted with it.
    auto* pText = new QLabel("The device configuration was saved.\nRestart the device to apply the new address.",
                             pWindow);
    pText->setGeometry(30, 40, 420, 44);

    // Edits wider and as wide as their skin image, and the address field in both states.
    const RECT edits[] = {{30, 92, 230, 117}, {250, 92, 400, 117}};
    for (const RECT& rect : edits) {
        CVXEditCtrl* pEdit = CreateVXEditCtrl(nullptr);
        pEdit->Create(0x10000000, rect, pWindow, 0, false);
        pEdit->SetSkin(L"bg_edit.png");
        pEdit->SetWindowTextW(L"8000");
    }
    for (int enabled = 1; enabled >= 0; --enabled) {
        CVXIPAddressCtrl* pAddress = CreateVXIPAddressCtrl(nullptr);
        const int left = enabled ? 30 : 250;
        pAddress->Create(0x10000000, RECT{left, 135, left + 200, 160}, pWindow, 0);
        pAddress->SetAddress(192, 168, 1, 100);
        pAddress->EnableWindow(enabled);
    }
    auto* pOk = new QPushButton("OK", pWindow);
    auto* pCancel = new QPushButton("Cancel", pWindow);
    pOk->setStyleSheet(ButtonSheet());
    pCancel->setStyleSheet(ButtonSheet());
    pOk->setGeometry(width - 172, height - 40, 72, 25);
    pCancel->setGeometry(width - 90, height - 40, 72, 25);

    pWindow->show();
    const bool saved = pWindow->grab().save(out, "png");
    DestroyVXDialog(pDialog);
    return saved ? 0 : 1;
}
