/*
 * Turns the bytes of a Reader callback into start tag, end tag and text tokens, one for each call
 * of Next(). Unread input lies between m_p and m_end in m_buf; Fill moves it to the front and may
 * reallocate, so pointers into it do not survive a refill. For that reason EnsureTag brings a
 * whole tag into the window before ReadTag parses it, while long text, comments and CDATA pass
 * through in pieces. Names of open elements form a stack that checks the nesting and ends the
 * input only when empty. Once a call has failed, each later one returns Error.
 */
#include "persist/XmlScanner.h"

#include "persist/TextCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Deeper nesting than any workbook part has is taken for a hostile file.
constexpr size_t kMaxDepth = 256;
// The text is read in pieces of this size.
constexpr size_t kChunk = 64 * 1024;
// A longer tag (a start tag with its attributes) is taken for a hostile file too.
constexpr size_t kMaxTagBytes = 1024 * 1024;
// The longest entity or character reference the decoder accepts, "&" to ";".
constexpr size_t kMaxEntityBytes = 13;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool StartsWith(const char* p, const char* end, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= n && std::memcmp(p, prefix, n) == 0;
}

// Looks for the first character only where the rest still fits: in 10 bytes, "-->" can begin at
// the first 8. what must not be empty.
const char* Find(const char* p, const char* end, const char* what)
{
    const size_t n = std::strlen(what);
    while (static_cast<size_t>(end - p) >= n) {
        p = static_cast<const char*>(std::memchr(p, what[0], static_cast<size_t>(end - p) - n + 1));
        if (!p)
            return nullptr;
        if (std::memcmp(p, what, n) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

// The name without its namespace prefix.
std::string_view LocalPart(std::string_view name)
{
    // "x:row" and "row" both give "row", so callers match elements whatever prefix the writer
    // chose.
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

void AssignLocalPart(std::string& out, const char* name, size_t size)
{
    const std::string_view local = LocalPart(std::string_view(name, size));
    out.assign(local.data(), local.size());
}

}  // namespace

CXmlScanner::CXmlScanner(Reader read) : m_read(std::move(read)) {}

std::string_view CXmlScanner::OpenName() const
{
    // All open names lie end to end in m_openNames and m_openEnds holds where each stops. With
    // "worksheet" and "sheetData" open the ends are 9 and 18, so the innermost name is the 9
    // characters from 9. At least one element must be open.
    const size_t begin = m_openEnds.size() > 1 ? m_openEnds[m_openEnds.size() - 2] : 0;
    return std::string_view(m_openNames).substr(begin, m_openEnds.back() - begin);
}

const char* CXmlScanner::Attr(const char* localName) const
{
    // Only the first m_nAttrs entries belong to the last start tag; those after them are left from
    // earlier tags. The pointer holds until the next start tag is read. Null means absent, while
    // an empty value gives "".
    for (size_t i = 0; i < m_nAttrs; ++i)
        if (m_attrs[i].first == localName)
            return m_attrs[i].second.c_str();
    return nullptr;
}

CXmlScanner::Token CXmlScanner::Fail()
{
    m_failed = true;
    return Error;
}

// Reads until at least need bytes are unread or the input ends. At the end it returns true with
// fewer, so callers must check what they got; false means the reader failed.
bool CXmlScanner::Fill(size_t need)
{
    while (static_cast<size_t>(m_end - m_p) < need && !m_eof) {
        const size_t keep = static_cast<size_t>(m_end - m_p);
        if (keep && m_p != m_buf.data())
            std::memmove(m_buf.data(), m_p, keep);
        // The buffer never shrinks and leaves room for at least kChunk new bytes behind the kept
        // ones. Resizing can move it, so m_p and m_end are set anew after the read.
        m_buf.resize(std::max(m_buf.size(), std::max(need, keep + kChunk)));
        const long n = m_read(m_buf.data() + keep, m_buf.size() - keep);
        if (n < 0)
            return false;
        if (n == 0)
            m_eof = true;
        m_p = m_buf.data();
        m_end = m_p + keep + n;
    }
    return true;
}

bool CXmlScanner::SkipPast(const char* terminator)
{
    const size_t n = std::strlen(terminator);
    for (;;) {
        if (const char* at = Find(m_p, m_end, terminator)) {
            m_p = at + n;
            return true;
        }
        if (m_eof)
            return false;
        // What may begin the terminator stays for the next piece.
        if (static_cast<size_t>(m_end - m_p) >= n)
            m_p = m_end - (n - 1);
        if (!Fill(static_cast<size_t>(m_end - m_p) + 1))
            return false;
    }
}

bool CXmlScanner::SkipTo(const char* stops)
{
    for (;;) {
        // strchr also finds the terminating zero of stops, so a zero byte in the input has to be
        // ruled out first. On success m_p is on the stop character, not past it.
        for (; m_p < m_end; ++m_p)
            if (*m_p && std::strchr(stops, *m_p))
                return true;
        if (!Fill(1) || m_p >= m_end)
            return false;
    }
}

bool CXmlScanner::EnsureTag()
{
    // An offset from m_p rather than a pointer, as Fill moves the window; it also saves scanning
    // the same bytes again after a refill. m_p itself stays on the '<'.
    size_t scanned = 1;  // past the '<'
    char quote = 0;
    for (;;) {
        for (const char* q = m_p + scanned; q < m_end; ++q, ++scanned) {
            // A '>' inside quotes does not end the tag: in <f a="x>y"> the second one does.
            if (quote) {
                if (*q == quote)
                    quote = 0;
            } else if (*q == '"' || *q == '\'') {
                quote = *q;
            } else if (*q == '>') {
                return true;
            }
        }
        if (m_eof || scanned > kMaxTagBytes || !Fill(scanned + 1))
            return false;
    }
}

bool CXmlScanner::TextSpan(const char*& start, const char*& stop)
{
    for (;;) {
        // Hands out the text up to the next '<' or, without one, what the window holds. One run of
        // text may so arrive in several pieces, which callers have to join.
        const char* lt = static_cast<const char*>(std::memchr(m_p, '<', static_cast<size_t>(m_end - m_p)));
        stop = lt ? lt : m_end;
        if (!lt && !m_eof) {
            // A reference cut by the end of the window waits for the next piece.
            const char* from = m_end - std::min(static_cast<size_t>(m_end - m_p), kMaxEntityBytes - 1);
            for (const char* q = m_end; q > from;) {
                // If the window ends in "a &am", only "a " is given out and "&am" waits. Looking
                // back 12 bytes is enough, since a longer unfinished reference would be refused by
                // Decode anyway.
                if (*--q == '&') {
                    if (!std::memchr(q, ';', static_cast<size_t>(m_end - q)))
                        stop = q;
                    break;
                }
            }
            // Nothing precedes the cut reference, so there is no text to return yet. The refill
            // asks for enough bytes to complete the longest one.
            if (stop == m_p) {
                if (!Fill(static_cast<size_t>(m_end - m_p) + kMaxEntityBytes))
                    return false;
                continue;
            }
        }
        start = m_p;
        m_p = stop;
        return true;
    }
}

CXmlScanner::Token CXmlScanner::ReadCdata()
{
    for (;;) {
        if (const char* close = Find(m_p, m_end, "]]>")) {
            // CDATA text is taken literally, without Decode, so "&lt;" stays four characters.
            m_text.assign(m_p, close);
            m_p = close + 3;
            m_inCdata = false;
            return Text;
        }
        if (m_eof)
            return Fail();
        // What may begin "]]>" stays for the next piece.
        const size_t avail = static_cast<size_t>(m_end - m_p);
        // With "ab]]" in the window, "ab" is returned and "]]" stays. If ">" follows, the next
        // call finds the end and returns an empty Text. m_inCdata stays set in between, so Next
        // comes straight back here.
        if (avail > 2) {
            m_text.assign(m_p, m_end - 2);
            m_p = m_end - 2;
            return Text;
        }
        if (!Fill(avail + 1))
            return Fail();
    }
}

bool CXmlScanner::SkipName()
{
    const char* start = m_p;
    while (m_p < m_end && !IsSpace(*m_p) && *m_p != '/' && *m_p != '>' && *m_p != '=' && *m_p != '<')
        ++m_p;
    return m_p != start;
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
        // Counted from '&' to ';', so a reference of 13 bytes still passes. A bare '&' is an
        // error, not text.
        if (!semi || semi - amp > 12)
            return false;
        const std::string entity(amp + 1, semi);
        if (entity == "lt") out.push_back('<');
        else if (entity == "gt") out.push_back('>');
        else if (entity == "amp") out.push_back('&');
        else if (entity == "quot") out.push_back('"');
        else if (entity == "apos") out.push_back('\'');
        else if (entity.size() > 1 && entity[0] == '#') {
            // For "&#x41;" the digits give 4 * 16 + 1 = 65, an "A". Only a small x marks hex, and
            // "&#x;" fails for want of digits.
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
                // Tested after each digit, so cp is at most 0x10FFFF before it is multiplied and
                // cannot overflow 32 bits.
                if (cp > 0x10FFFF)
                    return false;
            }
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF))
                return false;
            kwpersist::AppendUtf8(out, cp);
        } else {
            // Only the five predefined names are known; entities declared in a document type are
            // not expanded.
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
    // The name of a closed element leaves the stack one call late, so that it is still there while
    // the caller handles the EndTag.
    if (m_popPending) {
        m_popPending = false;
        m_openEnds.pop_back();
        m_openNames.resize(m_openEnds.empty() ? 0 : m_openEnds.back());
    }
    // Second half of a self-closed tag: <c/> gave StartTag in the last call and gives EndTag now,
    // so callers see the same pair as for <c></c>.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_popPending = true;
        m_name = LocalPart(OpenName());
        return EndTag;
    }
    for (;;) {
        if (m_inCdata)
            return ReadCdata();
        if (m_p == m_end && !Fill(1))
            return Fail();
        // The input may end only when every element has been closed; a truncated part fails here.
        if (m_p >= m_end)
            return m_openEnds.empty() ? End : Fail();
        if (*m_p != '<') {
            const char* start = nullptr;
            const char* stop = nullptr;
            if (!TextSpan(start, stop))
                return Fail();
            // Outside the root element only white space is allowed, and it is skipped without a
            // token.
            if (m_openEnds.empty()) {
                for (const char* q = start; q < stop; ++q)
                    if (!IsSpace(*q))
                        return Fail();
                continue;
            }
            if (!Decode(start, stop, m_text))
                return Fail();
            return Text;
        }
        // Ensures that a marker cut by the window, such as "<!-", is not mistaken for another
        // kind. Near the end of the input fewer bytes may remain, which the length test in
        // StartsWith covers.
        if (static_cast<size_t>(m_end - m_p) < 9 && !Fill(9))  // the longest opening, "<![CDATA["
            return Fail();
        if (m_p + 1 < m_end && m_p[1] != '!' && m_p[1] != '?') {
            if (!EnsureTag())
                return Fail();
            return ReadTag();
        }
        if (StartsWith(m_p, m_end, "<!--")) {
            m_p += 4;
            if (!SkipPast("-->"))
                return Fail();
            continue;
        }
        if (StartsWith(m_p, m_end, "<![CDATA[")) {
            if (m_openEnds.empty())
                return Fail();
            m_p += 9;
            m_inCdata = true;
            continue;
        }
        if (StartsWith(m_p, m_end, "<?")) {
            m_p += 2;
            if (!SkipPast("?>"))
                return Fail();
            continue;
        }
        // Must come after the tests for comments and CDATA, as both begin with "<!" too.
        if (StartsWith(m_p, m_end, "<!")) {
            // A document type declaration, with or without an internal subset.
            m_p += 2;
            if (!SkipTo(">["))
                return Fail();
            if (*m_p == '[' && (!SkipPast("]") || !SkipTo(">")))
                return Fail();
            ++m_p;
            continue;
        }
        // Only a '<' that is the last byte of the input gets here, and EnsureTag then fails.
        if (!EnsureTag())
            return Fail();
        return ReadTag();
    }
}

// Parses the tag at m_p, which EnsureTag must have brought in whole. Nothing here refills the
// window, so plain pointers to names and values stay good throughout.
CXmlScanner::Token CXmlScanner::ReadTag()
{
    ++m_p;  // '<'
    if (m_p < m_end && *m_p == '/') {
        ++m_p;
        const char* name = m_p;
        // The end tag must repeat the name of the innermost open element, prefix included:
        // </x:row> closes <x:row> but not <row>.
        if (!SkipName() || m_openEnds.empty() || OpenName() != std::string_view(name, static_cast<size_t>(m_p - name)))
            return Fail();
        while (m_p < m_end && IsSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || *m_p != '>')
            return Fail();
        ++m_p;
        m_popPending = true;
        m_name = LocalPart(OpenName());
        return EndTag;
    }
    const char* name = m_p;
    if (!SkipName())
        return Fail();
    const char* nameEnd = m_p;
    m_nAttrs = 0;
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
            // The element is still pushed below like any other; the flag makes the next call of
            // Next close it.
            m_pendingEnd = true;
            break;
        }
        const char* attr = m_p;
        if (!SkipName())
            return Fail();
        const char* attrEnd = m_p;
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
        // Entries are reused from tag to tag, so their strings keep their memory and the list
        // grows only for a tag with more attributes than any before.
        if (m_nAttrs == m_attrs.size())
            m_attrs.emplace_back();
        auto& slot = m_attrs[m_nAttrs++];
        // XML forbids a raw '<' in an attribute value, and Decode refuses a bad reference.
        if (std::memchr(m_p, '<', static_cast<size_t>(close - m_p)) || !Decode(m_p, close, slot.second))
            return Fail();
        AssignLocalPart(slot.first, attr, static_cast<size_t>(attrEnd - attr));
        m_p = close + 1;
    }
    if (m_openEnds.size() >= kMaxDepth)
        return Fail();
    m_openNames.append(name, nameEnd);
    m_openEnds.push_back(m_openNames.size());
    m_name = LocalPart(OpenName());
    return StartTag;
}
