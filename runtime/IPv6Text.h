// Strict IPv4 and IPv6 text parsing and IPv6 formatting. Stateless; any thread.
// IPv6 addresses are 16 bytes in network order; masks have the first
// prefix-length bits set.
#pragma once

#include <cstddef>
#include <cstdint>

int IsHexDigit(char c);
int IsDecDigit(char c);
int DecDigitValue(char c);
int HexDigitValue(char c);

// Bytes 0-9 zero, bytes 10 and 11 0xFF.
bool IsIPv4Mapped(const unsigned char address[16]);
// Copies bytes 12-15 (network order kept) when the address is mapped.
bool GetMappedIPv4(const unsigned char address[16], uint32_t* ipv4);

// Four decimal parts 0-255 separated by single dots, nothing else.
bool ParseIPv4(const char* text, unsigned char out[4]);
bool IsIPv4Text(const char* text);

// IPv6 text with an optional "::" and an optional dotted IPv4 tail.
bool ParseIPv6(const char* text, unsigned char out[16]);
bool IsIPv6Text(const char* text);
// IPv6 text with an optional "/prefix"; mask may be null.
bool ParseIPv6WithPrefix(const char* text, unsigned char out[16], unsigned char mask[16]);
// Eight four-digit groups, the first run of zero groups written as "::", and
// "/prefix" when a mask is given. False when out is null or too small.
bool FormatIPv6(const unsigned char address[16], const unsigned char mask[16], char* out, size_t size);
