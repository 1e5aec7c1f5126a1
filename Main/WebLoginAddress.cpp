#include "Main/WebLoginAddress.h"

#include "runtime/IPv6Text.h"

#include <QString>

QUrl BuildWebLoginUrl(const std::string& ipText, unsigned port)
{
    if (ipText.empty() || port > 0xFFFF)
        return QUrl();
    QString host;
    const size_t slash = ipText.find('/');
    if (slash != std::string::npos) {
        const std::string address = ipText.substr(0, slash);
        unsigned char bytes[16];
        unsigned char mask[16];
        if (!ParseIPv6WithPrefix(ipText.c_str(), bytes, mask) || !ParseIPv6(address.c_str(), bytes))
            return QUrl();
        host = "[" + QString::fromStdString(address) + "]";
    } else {
        unsigned char bytes[16];
        if (ParseIPv4(ipText.c_str(), bytes))
            host = QString::fromStdString(ipText);
        else if (ParseIPv6(ipText.c_str(), bytes))
            host = "[" + QString::fromStdString(ipText) + "]";
        else
            return QUrl();
    }
    QString text = "http://" + host;
    if (port != 0 && port != 80)
        text += ":" + QString::number(port);
    QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}
