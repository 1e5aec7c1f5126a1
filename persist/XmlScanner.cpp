#include "persist/XmlScanner.h"

#include "persist/TextCodec.h"

#include <cstdint>
#include <cstring>

namespace {

// Deeper nesting than any workbook part has is taken for a hostile file.
constexpr size_t kMaxDepth = 256;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool StartsWith(const char* p, const char* end, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= n && std::memcmp(p, prefix, n) == 0;
}

const char* Find(const char* p, const char* end, const char* what)
{
    const size_t n = std::strlen(what);
    for (; static_cast<size_t>(end - p) >= n; ++p)
        if (std::memcmp(p, what, n) == 0)
            return p;
    return nullptr;
}

std::string LocalPart(const std::string& name)
{
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

CXmlScanner::CXmlScanner(const char* data, size_t size) : m_p(data), m_end(data + size) {}

const char* CXmlScanner::Attr(const char* localName) const
{
    for (const auto& a : m_attrs)
        if (a.first == localName)
            return a.second.c_str();
    return nullptr;
}

CXmlScanner::Token CXmlScanner::Fail()
{
    m_failed = true;
    return Error;
}

bool CXmlScanner::Skip(const char* terminator)
{
    const char* at = Find(m_p, m_end, terminator);
    if (!at)
        return false;
    m_p = at + std::strlen(terminator);
    return true;
}

bool CXmlScanner::ReadName(std::string& out)
{
    const char* start = m_p;
    while (m_p < m_end && !IsSpace(*m_p) && *m_p != '/' && *m_p != '>' && *m_p != '=' && *m_p != '<')
        ++m_p;
    out.assign(start, m_p);
    return !out.empty();
}

bool CXmlScanner::Decode(const char* p, const char* end, std::string& out) const
{
    out.clear();
    out.reserve(static_cast<size_t>(end - p));
    while (p < end) {
        const char* amp = static_cast<const char*>(std::memchr(p, '&', static_cast<size_t>(end - p)));
        if (!amp) {
            out.append(p, end);
            break;
        }
        out.append(p, amp);
        const char* semi = static_cast<const char*>(std::memchr(amp, ';', static_cast<size_t>(end - amp)));
        if (!semi || semi - amp > 12)
            return false;
        const std::string entity(amp + 1, semi);
        if (entity == "lt") out.push_back('<');
        else if (entity == "gt") out.push_back('>');
        else if (entity == "amp") out.push_back('&');
        else if (entity == "quot") out.push_back('"');
        else if (entity == "apos") out.push_back('\'');
        else if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x';
            uint32_t cp = 0;
            size_t i = hex ? 2 : 1;
            if (i >= entity.size())
                return false;
            for (; i < entity.size(); ++i) {
                const char c = entity[i];
                int digit = -1;
                if (c >= '0' && c <= '9') digit = c - '0';
                else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                if (digit < 0)
                    return false;
                cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
                if (cp > 0x10FFFF)
                    return false;
            }
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF))
                return false;
            kwpersist::AppendUtf8(out, cp);
        } else {
            return false;
        }
        p = semi + 1;
    }
    return true;
}

CXmlScanner::Token CXmlScanner::Next()
{
    if (m_failed)
        return Error;
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_name = LocalPart(m_open.back());
        m_open.pop_back();
        return EndTag;
    }
    for (;;) {
        if (m_p >= m_end)
            return m_open.empty() ? End : Fail();
        if (*m_p != '<') {
            const char* lt = static_cast<const char*>(std::memchr(m_p, '<', static_cast<size_t>(m_end - m_p)));
            const char* stop = lt ? lt : m_end;
            const char* start = m_p;
            m_p = stop;
            if (m_open.empty()) {
                for (const char* q = start; q < stop; ++q)
                    if (!IsSpace(*q))
                        return Fail();
                continue;
            }
            if (!Decode(start, stop, m_text))
                return Fail();
            return Text;
        }
        if (StartsWith(m_p, m_end, "<!--")) {
            if (!Skip("-->"))
                return Fail();
            continue;
        }
        if (StartsWith(m_p, m_end, "<![CDATA[")) {
            const char* start = m_p + 9;
            const char* close = Find(start, m_end, "]]>");
            if (!close || m_open.empty())
                return Fail();
            m_text.assign(start, close);
            m_p = close + 3;
            return Text;
        }
        if (StartsWith(m_p, m_end, "<?")) {
            if (!Skip("?>"))
                return Fail();
            continue;
        }
        if (StartsWith(m_p, m_end, "<!")) {
            // A document type declaration, with or without an internal subset.
            const char* q = m_p + 2;
            while (q < m_end && *q != '>' && *q != '[')
                ++q;
            if (q < m_end && *q == '[') {
                q = Find(q, m_end, "]");
                while (q && q < m_end && *q != '>')
                    ++q;
            }
            if (!q || q >= m_end)
                return Fail();
            m_p = q + 1;
            continue;
        }
        return ReadTag();
    }
}

CXmlScanner::Token CXmlScanner::ReadTag()
{
    ++m_p;  // '<'
    if (m_p < m_end && *m_p == '/') {
        ++m_p;
        std::string name;
        if (!ReadName(name) || m_open.empty() || m_open.back() != name)
            return Fail();
        while (m_p < m_end && IsSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || *m_p != '>')
            return Fail();
        ++m_p;
        m_open.pop_back();
        m_name = LocalPart(name);
        return EndTag;
    }
    std::string name;
    if (!ReadName(name))
        return Fail();
    m_attrs.clear();
    for (;;) {
        while (m_p < m_end && IsSpace(*m_p))
            ++m_p;
        if (m_p >= m_end)
            return Fail();
        if (*m_p == '>') {
            ++m_p;
            break;
        }
        if (*m_p == '/') {
            if (m_p + 1 >= m_end || m_p[1] != '>')
                return Fail();
            m_p += 2;
            m_pendingEnd = true;
            break;
        }
        std::string attr;
        if (!ReadName(attr))
            return Fail();
        while (m_p < m_end && IsSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || *m_p != '=')
            return Fail();
        ++m_p;
        while (m_p < m_end && IsSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return Fail();
        const char quote = *m_p++;
        const char* close = static_cast<const char*>(std::memchr(m_p, quote, static_cast<size_t>(m_end - m_p)));
        if (!close)
            return Fail();
        std::string value;
        if (std::memchr(m_p, '<', static_cast<size_t>(close - m_p)) || !Decode(m_p, close, value))
            return Fail();
        m_p = close + 1;
        m_attrs.emplace_back(LocalPart(attr), std::move(value));
    }
    if (m_open.size() >= kMaxDepth)
        return Fail();
    m_open.push_back(name);
    m_name = LocalPart(name);
    return StartTag;
}
