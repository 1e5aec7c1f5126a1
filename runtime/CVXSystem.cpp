#include "runtime/CVXSystem.h"

#include "platform/DynamicLibrary.h"
#include "platform/ModulePath.h"
#include "platform/ShellOpen.h"
#include "platform/Threads.h"

#include <QString>
#include <QUrl>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace VX_SOFT_BASE {

void CVXSystem::Sleep(DWORD milliseconds)
{
    ::Sleep(milliseconds);
}

int CVXSystem::ShellOpen(const char* file)
{
    if (!file || !*file)
        return 0;
    const QString text = QString::fromUtf8(file);
    QUrl url;
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        url = QUrl(text, QUrl::StrictMode);
    else
        url = QUrl::fromLocalFile(text);
    if (!url.isValid())
        return 0;
    return ShellOpenUrl(url) ? 1 : 0;
}

HMODULE CVXSystem::LoadDll(const char* name)
{
    if (!name)
        return nullptr;
    size_t n = std::strlen(name);
    if (n < 4 || std::strcmp(name + n - 4, ".dll") != 0)
        return nullptr;
    return LoadLibraryExA(name, nullptr, 8);
}

FARPROC CVXSystem::GetProcAddress(HMODULE module, const char* name)
{
    return ::GetProcAddress(module, name);
}

int CVXSystem::FreeLibrary(HMODULE module)
{
    return ::FreeLibrary(module);
}

void CVXSystem::GetModuleDirectory(HMODULE module, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    std::memset(buffer, 0, static_cast<size_t>(size));
    GetModuleFileNameA(module, buffer, static_cast<DWORD>(size));
    char* slash = nullptr;
    for (char* p = buffer; *p; ++p)
        if (*p == '/' || *p == '\\')
            slash = p;
    char* keepEnd = slash ? slash + 1 : buffer;
    std::memset(keepEnd, 0, static_cast<size_t>(buffer + size - keepEnd));
}

int CVXSystem::Format(char* buffer, size_t size, const char* format, ...)
{
    if (!buffer || size == 0 || !format)
        return 0;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<size_t>(n) < size ? n : static_cast<int>(size - 1);
}

void* CVXSystem::MemSet(void* dst, int value, size_t count)
{
    return std::memset(dst, value, count);
}

void* CVXSystem::MemCopy(void* dst, const void* src, size_t count)
{
    return std::memcpy(dst, src, count);
}

char* CVXSystem::CopyString(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0)
        return dst;
    size_t n = src ? strnlen(src, size - 1) : 0;
    if (n)
        std::memcpy(dst, src, n);
    dst[n] = '\0';
    return dst;
}

size_t CVXSystem::StringLength(const char* text)
{
    return text ? std::strlen(text) : 0;
}

int CVXSystem::CompareString(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "");
}

} // namespace VX_SOFT_BASE
