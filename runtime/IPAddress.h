// IPv4 addresses as dotted text: conversion, checks and consecutive addresses.
// Stateless; safe from any thread. Dotted output is "%d.%d.%d.%d".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One output slot of FillIPRange and AddToIPAddress.
const size_t IP_SLOT_SIZE = 64;

// The parts folded as value x 256 + part, first part most significant, as a
// signed 32-bit value (192.168.x.x is negative). Do not sort by it: use IPTextLess.
int IPTextToInt(const std::string& text);
// The same folding as an unsigned value, which orders addresses numerically.
uint32_t IPTextToSortKey(const std::string& text);
// True when a comes before b as an unsigned address (10.x before 192.168.x).
bool IPTextLess(const std::string& a, const std::string& b);
// The key the device lists sort their IP column by: every dot-separated part left-padded with
// "0" to three characters ("10.1.2.30" gives "010001002030"), compared as text. Longer parts stay
// as they are.
std::string IPTextPaddedKey(const std::string& text);

// The 32-bit address; 0xFFFFFFFF also when the text has fewer than four parts.
unsigned IPTextToUInt(const std::string& text);
// The same conversion, telling a failure apart from 255.255.255.255.
bool TryIPTextToUInt(const std::string& text, uint32_t* address);

// 1 when all three convert and (ip AND mask) equals (gateway AND mask), else 0.
int IsSameSubnet(const std::string& ip, const std::string& mask, const std::string& gateway);

// Fills up to count slots with start and the addresses after it; stops when the
// first octet would pass 255. Each slot written is zero-filled first. Returns 1.
int FillIPRange(const char* start, int count, char (*slots)[IP_SLOT_SIZE]);
// Writes start + offset (carry by 256, first octet capped at 255), or start
// itself when keepStart is non-zero, into the zero-filled slot. Returns 1.
int AddToIPAddress(const char* start, int offset, char slot[IP_SLOT_SIZE], int keepStart);

// Four numbers 0-255 and nothing but blanks after them. Reads at most size
// characters of text, which need not be terminated within them.
bool IsValidIPv4Text(const char* text, size_t size);
bool IsValidIPv4Text(const std::string& text);
// As IsValidIPv4Text, and the last number is 1-254.
bool IsValidHostIPv4Text(const char* text, size_t size);
bool IsValidHostIPv4Text(const std::string& text);

// 1 for six pairs of letters or digits separated by ':' (17 characters);
// reads at most size characters.
int IsMacText(const char* text, size_t size);
int IsMacText(const std::string& text);
