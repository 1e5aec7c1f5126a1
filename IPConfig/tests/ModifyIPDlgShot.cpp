// Renders the modify-IP dialog to PNG files for a look at it:
// ipconfig_dialog_shot <program dir> <out dir>  writes modify_ip_static.png and modify_ip_dhcp.png.
#include "IPConfig/CModifyIPFileDlg.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "persist/LanguagePack.h"
#include "ui/VXFramework.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXRadioBox.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <memory>

namespace {

bool Grab(CModifyIPFileDlg& dialog, const QString& path)
{
    auto* window = static_cast<QWidget*>(dialog.GetUIWnd());
    window->show();
    window->setFocus();
    QApplication::processEvents();
    return window->grab().save(path, "png");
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
    // Style sheets name skin images relative to the program directory.
    QDir::setCurrent(dir);
    SetVXStyleSheet((dir + "/Style.css").toStdWString());
    SetVXSkinPath((dir + "/Skin/").toStdWString().c_str());

    auto view = std::make_shared<CFakeModifyIPView>();
    auto dialog = CModifyIPFileDlg::CreateInstance(view);
    if (!dialog->GetDialog())
        return 1;
    dialog->SetDeviceCount(12);
    dialog->SetSameIPMode(false);
    dialog->GetStartIPCtrl()->SetAddress(192, 168, 1, 20);
    dialog->GetMaskCtrl()->SetAddress(255, 255, 255, 0);
    dialog->GetGatewayCtrl()->SetAddress(192, 168, 1, 1);
    bool ok = Grab(*dialog, out + "/modify_ip_static.png");

    dialog->GetDHCPRadio()->SetCheck(1);
    dialog->RADIO_OnClicked(1, CModifyIPFileDlg::IDC_RADIO_DHCP, POINT{0, 0});
    ok = Grab(*dialog, out + "/modify_ip_dhcp.png") && ok;
    return ok ? 0 : 1;
}
