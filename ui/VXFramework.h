// Process-wide framework settings (application object, directories, skin
// prefix, style sheet) and the text functions the controls share.
// GUI thread only: set at start-up, read by every skinned window and control.
#pragma once

#include <QString>

#include <string>

class QApplication;
class QRect;

void SetWorkingDirToAppDir(QApplication* pApp);
void VXFrameworkInit();
void VXFrameworkExit();
// The application directory with "/" separators and no trailing separator;
// empty before SetWorkingDirToAppDir.
std::wstring* GetVXAppDir(std::wstring* pOut);
// Applies the UTF-8 style sheet at path; a missing file changes nothing.
void SetVXStyleSheet(std::wstring strPath);
void SetVXSkinPath(const wchar_t* pszPrefix);
void GetVXScreenRect(QRect* pOut);

// The skin prefix ("<app dir>/Skin/" once main has set it).
const QString& GetVXSkinPath();
// Skin prefix + name, joined without a separator; the path every SetSkin loads.
QString VXSkinFile(const std::wstring& strName);
QString VXSkinFile(const QString& strName);
// Application directory + "/Skin" + name (names start with "/", e.g. "/icon_ipc.png").
std::wstring GetSkinFilePath(std::wstring strName);

QString QStringFromUtf8(const char* pszText);
QString MakeQStringAsciiPlus(const char* pszText, const QString& strTail);
// Converts UTF-8 to the local 8-bit code page into a 256-byte buffer (at most
// 255 bytes and a zero).
int Utf8ToLocal(const char* pszUtf8, char* pszOut);

// Wide text (as the interfaces pass it) to Qt text and back; null gives empty text.
QString QStringFromWide(const wchar_t* pszText);
// Copies at most nSize - 1 characters and a zero; returns the number copied.
int CopyQStringToWide(const QString& strText, wchar_t* pszBuffer, int nSize);
