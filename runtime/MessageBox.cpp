#include "runtime/MessageBox.h"

#include "platform/DebugOutput.h"
#include "runtime/CVXStreamConvert.h"

#include <string>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler s_handler;
    return s_handler;
}

} // namespace

int ShowMessageBox(const wchar_t* text, const wchar_t* title, void* parent, int type, char* data)
{
    const wchar_t* t = text ? text : L"";
    const wchar_t* c = title ? title : L"";
    if (!Handler()) {
        VX_SOFT_BASE::CVXStreamConvert utf8(t, CP_UTF8);
        std::string line = "ShowMessageBox without a dialog: ";
        line += utf8.GetStdString();
        line += "\n";
        OutputDebugStringA(line.c_str());
        return 2;
    }
    return Handler()(t, c, parent, type, data);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
