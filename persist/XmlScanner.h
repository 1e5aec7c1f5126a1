// A pull scanner over XML text read in pieces: start tags, end tags and text, one at a time,
// so a part of any size is read without holding it, only a window of it. Names are given
// without their namespace prefix; entities and character references are decoded. Comments,
// processing instructions and document type declarations are skipped. Not thread-safe; one
// per text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CXmlScanner {
public:
    enum Token { StartTag, EndTag, Text, End, Error };
    // Fills buf with up to cap bytes of the text and returns how many: 0 at its end, -1 when
    // it cannot be read (the scanner then reports Error).
    using Reader = std::function<long(char* buf, size_t cap)>;

    explicit CXmlScanner(Reader read);

    // The next token; End after the last one, Error (and from then on) on malformed text.
    // A long text may come as several Text tokens in a row.
    Token Next();

    // The element's local name, for StartTag and EndTag; valid until the next token.
    std::string_view Name() const { return m_name; }
    // The decoded value of a start tag's attribute by local name; null when it has none.
    const char* Attr(const char* localName) const;
    // The decoded text, for Text (character data and CDATA sections).
    const std::string& TextValue() const { return m_text; }
    // Elements open around the current token.
    size_t Depth() const { return m_openEnds.size() - (m_popPending ? 1 : 0); }

private:
    Token Fail();
    Token ReadTag();
    Token ReadCdata();
    // Makes at least need bytes available from m_p, short only at the text's end; false
    // when the text cannot be read.
    bool Fill(size_t need);
    bool SkipPast(const char* terminator);
    // Moves m_p to the next of the characters in stops; false when the text ends first.
    bool SkipTo(const char* stops);
    // The tag at m_p is whole in the window.
    bool EnsureTag();
    // The character data from m_p, up to the next tag or what the window holds of it.
    bool TextSpan(const char*& start, const char*& stop);
    // Moves m_p past a name; false when there is none.
    bool SkipName();
    bool Decode(const char* begin, const char* end, std::string& out) const;

    Reader m_read;
    std::vector<char> m_buf;        // the window; [m_p, m_end) is still to be scanned
    const char* m_p = nullptr;
    const char* m_end = nullptr;
    bool m_eof = false;
    // The innermost open element's name, with its prefix.
    std::string_view OpenName() const;

    std::string_view m_name;
    std::string m_text;
    std::vector<std::pair<std::string, std::string>> m_attrs;  // the first m_nAttrs are the tag's
    size_t m_nAttrs = 0;
    std::string m_openNames;          // the names of the open elements, one after the other
    std::vector<size_t> m_openEnds;   // where each ends in m_openNames
    bool m_popPending = false;        // the innermost element has ended: it goes at the next token
    bool m_pendingEnd = false;        // a self-closing tag still owes its end
    bool m_inCdata = false;           // within a CDATA section whose text is still being given
    bool m_failed = false;
};
