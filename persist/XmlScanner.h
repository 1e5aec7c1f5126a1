// A pull scanner over XML text held in memory: start tags, end tags and text, one at a
// time, so a large part is read without building a tree. Names are given without their
// namespace prefix; entities and character references are decoded. Comments, processing
// instructions and document type declarations are skipped. Not thread-safe; one per text.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CXmlScanner {
public:
    enum Token { StartTag, EndTag, Text, End, Error };

    CXmlScanner(const char* data, size_t size);

    // The next token; End after the last one, Error (and from then on) on malformed text.
    Token Next();

    // The element's local name, for StartTag and EndTag.
    const std::string& Name() const { return m_name; }
    // The decoded value of a start tag's attribute by local name; null when it has none.
    const char* Attr(const char* localName) const;
    // The decoded text, for Text (character data and CDATA sections).
    const std::string& TextValue() const { return m_text; }
    // Elements open around the current token.
    size_t Depth() const { return m_open.size(); }

private:
    Token Fail();
    Token ReadTag();
    bool Skip(const char* terminator);
    bool ReadName(std::string& out);
    bool Decode(const char* begin, const char* end, std::string& out) const;

    const char* m_p;
    const char* m_end;
    std::string m_name;
    std::string m_text;
    std::vector<std::pair<std::string, std::string>> m_attrs;
    std::vector<std::string> m_open;  // names of the open elements
    bool m_pendingEnd = false;        // a self-closing tag still owes its end
    bool m_failed = false;
};
