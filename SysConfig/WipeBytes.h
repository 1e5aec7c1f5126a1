// Zero-fills memory that held a password, in a way the compiler keeps even when the memory is
// not read again. Any thread.
#pragma once

#include <cstddef>
#include <string>

inline void WipeBytes(void* data, std::size_t size)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (size--)
        *p++ = 0;
}

template <class T, std::size_t N>
void WipeBytes(T (&array)[N])
{
    WipeBytes(array, sizeof array);
}

// Zero-fills the characters of text, then empties it.
inline void WipeText(std::string& text)
{
    if (!text.empty())
        WipeBytes(&text[0], text.size());
    text.clear();
}
