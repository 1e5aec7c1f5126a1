// The address of a device's web page, built only from a valid IP text and a port number.
// Stateless; any thread.
#pragma once

#include <QUrl>

#include <string>

// "http://" + an IPv4 address, or "http://[" + an IPv6 address + "]" (a "/prefix" after it is
// dropped), followed by ":" + port unless the port is 0 or 80. An empty URL when the text is
// no valid address.
QUrl BuildWebLoginUrl(const std::string& ipText, unsigned port);
