#include "ui/VXFramework.h"

#include "platform/ModulePath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

QApplication* g_pApp = nullptr;
QString g_strAppDir;
QString g_strSkinPath;
QString g_strStyleSheetPath;

std::wstring ToWide(const QString& s)
{
    return s.toStdWString();
}

}  // namespace

void SetWorkingDirToAppDir(QApplication* pApp)
{
    g_pApp = pApp;
    if (g_pApp)
        QDir::setCurrent(QString::fromStdString(ProgramDirectory()));
}

void VXFrameworkInit() {}

void VXFrameworkExit() {}

std::wstring* GetVXAppDir(std::wstring* pOut)
{
    if (g_pApp)
        g_strAppDir = QString::fromStdString(ProgramDirectory());
    if (pOut)
        *pOut = ToWide(g_strAppDir);
    return pOut;
}

void SetVXStyleSheet(std::wstring strPath)
{
    g_strStyleSheetPath = QString::fromStdWString(strPath);
    if (!g_pApp)
        return;
    QFile file(g_strStyleSheetPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString sheet = QString::fromUtf8(file.readAll());
    g_pApp->setStyleSheet(sheet);
    file.close();
}

void SetVXSkinPath(const wchar_t* pszPrefix)
{
    g_strSkinPath = QStringFromWide(pszPrefix);
}

void GetVXScreenRect(QRect* pOut)
{
    if (!pOut)
        return;
    *pOut = QRect(0, 0, 0, 0);
    if (!g_pApp)
        return;
    if (QScreen* pScreen = QGuiApplication::primaryScreen())
        *pOut = pScreen->geometry();
}

const QString& GetVXSkinPath()
{
    return g_strSkinPath;
}

QString VXSkinFile(const std::wstring& strName)
{
    return g_strSkinPath + QString::fromStdWString(strName);
}

QString VXSkinFile(const QString& strName)
{
    return g_strSkinPath + strName;
}

std::wstring GetSkinFilePath(std::wstring strName)
{
    std::wstring strDir;
    GetVXAppDir(&strDir);
    return strDir + L"/Skin" + strName;
}

QString QStringFromUtf8(const char* pszText)
{
    return pszText ? QString::fromUtf8(pszText) : QString();
}

QString MakeQStringAsciiPlus(const char* pszText, const QString& strTail)
{
    return (pszText ? QString::fromLatin1(pszText) : QString()) + strTail;
}

int Utf8ToLocal(const char* pszUtf8, char* pszOut)
{
    if (!pszOut)
        return 0;
    const QByteArray local = QString::fromUtf8(pszUtf8 ? pszUtf8 : "").toLocal8Bit();
    const size_t n = std::min<size_t>(static_cast<size_t>(local.size()), 255);
    std::memcpy(pszOut, local.constData(), n);
    pszOut[n] = '\0';
    return static_cast<int>(n);
}

QString QStringFromWide(const wchar_t* pszText)
{
    if (!pszText)
        return QString();
    if constexpr (sizeof(wchar_t) == 4) {
        // Texts of the Basic Multilingual Plane, nearly all, are copied unit by unit; the
        // decoder is for the others.
        size_t n = 0;
        bool bmp = true;
        for (; pszText[n]; ++n) {
            const auto c = static_cast<std::uint32_t>(pszText[n]);
            bmp = bmp && (c < 0xD800 || (c >= 0xE000 && c < 0x10000));
        }
        if (bmp) {
            QString text(static_cast<qsizetype>(n), Qt::Uninitialized);
            QChar* out = text.data();
            for (size_t i = 0; i < n; ++i)
                out[i] = QChar(static_cast<char16_t>(pszText[i]));
            return text;
        }
    }
    return QString::fromWCharArray(pszText);
}

int CopyQStringToWide(const QString& strText, wchar_t* pszBuffer, int nSize)
{
    if (!pszBuffer || nSize <= 0)
        return 0;
    const std::wstring wide = strText.toStdWString();
    const size_t n = std::min<size_t>(wide.size(), static_cast<size_t>(nSize - 1));
    std::wmemcpy(pszBuffer, wide.data(), n);
    pszBuffer[n] = L'\0';
    return static_cast<int>(n);
}
