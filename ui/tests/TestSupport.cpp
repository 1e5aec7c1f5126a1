#include "tests/TestSupport.h"

#include "ui/VXFramework.h"

#include <QImage>

CTestSkinFolder::CTestSkinFolder()
{
    const std::wstring prefix = Path().toStdWString();
    SetVXSkinPath(prefix.c_str());
}

CTestSkinFolder::~CTestSkinFolder()
{
    SetVXSkinPath(L"");
}

void CTestSkinFolder::AddImage(const QString& name, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(Path() + name, "png");
}

DialogStyle TestDialogStyle()
{
    DialogStyle s;
    s.strFrameImage = L"Frame.png";
    s.strBgColor = L"FFFFFF";
    s.strTopLeft = L"0,0,10,27";
    s.strTop = L"30,0,1,27";
    s.strTopRight = L"138,0,10,27";
    s.strLeftUpper = L"0,27,1,80";
    s.strLeftMiddle = L"0,110,1,20";
    s.strLeftLower = L"0,110,1,20";
    s.strBottomLeft = L"0,139,10,1";
    s.strBottom = L"10,139,1,1";
    s.strBottomRight = L"138,139,10,1";
    s.strRightLower = L"147,110,1,20";
    s.strRightMiddle = L"147,110,1,20";
    s.strRightUpper = L"147,27,1,80";
    s.strCloseBtnNormal = L"11,41,23,14";
    s.strCloseBtnHover = L"41,41,23,14";
    s.strCloseBtnPressed = L"71,41,23,14";
    s.strCloseBtnRect = L"-28,7,23,14";
    s.strCaptionColor = L"FFFFFF";
    s.strCaptionAlign = L"left";
    s.strTitleBar = L"10,0,1000,27";
    s.strClientRect = L"0,0,-1,-1";
    s.bFlag = 1;
    return s;
}
