// Skin texts: rectangles, colours and sizes.
#include "FuzzTarget.h"

#include "ui/VXSkinText.h"

KW_FUZZ_TARGET(skintext)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Bytes that are not valid UTF-8 become replacement characters here, so the narrow overloads
    // see the raw input and the wide ones a decoded form.
    const std::wstring wide = QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdWString();
    RectFromText(text);
    RectFromText(wide);
    WinRectFromText(text);
    WinRectFromText(wide);
    HexTextToQColor(text);
    HexTextToQColor(wide);
    SizeFromText(text);
    SizeFromText(wide);
    return 0;
}
