/*
 * Checks CXmlScanner through the tokens it returns. Tokens turns them into lines of text while
 * feeding the input in pieces of a chosen size, and the table test expects the same lines whether
 * the input comes whole or cut up. The other two tests cover a reader that fails part way and the
 * limit on the size of one tag.
 */
#include "persist/XmlScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The tokens of text read in pieces of piece bytes, one line each; texts that come in several
// tokens are joined, so every piece size must give the same lines.
std::string Tokens(const std::string& text, size_t piece)
{
    size_t at = 0;
    CXmlScanner x([&](char* buf, size_t cap) -> long {
        // Once the text is used up this is 0, which tells the scanner that the input has ended.
        const size_t n = std::min({piece, cap, text.size() - at});
        std::memcpy(buf, text.data() + at, n);
        at += n;
        return static_cast<long>(n);
    });
    std::string out;
    bool inText = false;
    for (;;) {
        const CXmlScanner::Token t = x.Next();
        // The closing quote waits for the first token that is not text, which is what joins text
        // delivered in parts.
        if (t != CXmlScanner::Text && inText) {
            out += "\"\n";
            inText = false;
        }
        switch (t) {
        case CXmlScanner::StartTag: {
            // The depth counts an element at its start tag but no longer at its end tag:
            // <a><b/></a> gives 1, 2, 1, 0.
            out += "<" + std::string(x.Name()) + " " + std::to_string(x.Depth());
            // Attributes are looked up in this fixed order, so q before t in the input still
            // prints as t, then q.
            for (const char* attr : {"r", "t", "q"})
                if (const char* v = x.Attr(attr))
                    out += std::string(" ") + attr + "=" + v;
            out += "\n";
            break;
        }
        case CXmlScanner::EndTag:
            out += "/" + std::string(x.Name()) + " " + std::to_string(x.Depth()) + "\n";
            break;
        case CXmlScanner::Text:
            if (!inText)
                out += "\"";
            out += x.TextValue();
            inText = true;
            break;
        case CXmlScanner::End:
            return out + "end\n";
        case CXmlScanner::Error:
            return out + "error\n";
        }
    }
}

}  // namespace

TEST(XmlScanner, TheSameTokensWhateverPiecesTheTextComesIn)
{
    const std::string longText(200000, 'x');
    // The expected lines also fix that prefixes are dropped (x:a reads as a), that <c/> gives a
    // start and an end tag, and that tokens before an error are still delivered.
    const struct {
        const char* name;
        std::string xml;
        std::string tokens;  // as read whole
    } kCases[] = {
        {"elements, prefixes and attributes",
         "<?xml version=\"1.0\"?><x:a xmlns:x=\"u\"><b r=\"A1\" t='s&amp;&#x4E2D;'>1</b><c/></x:a>",
         "<a 1\n<b 2 r=A1 t=s&\xE4\xB8\xAD\n\"1\"\n/b 1\n<c 2\n/c 1\n/a 0\nend\n"},
        {"a '>' in a quoted value", "<a q=\"x>y\" t='>'>z</a>", "<a 1 t=> q=x>y\n\"z\"\n/a 0\nend\n"},
        {"entities and references anywhere in a text",
         "<a>&lt;&gt;&amp;&quot;&apos;&#65;&#x10FFFF;&#0000065;tail</a>",
         "<a 1\n\"<>&\"'A\xF4\x8F\xBF\xBF" "Atail\"\n/a 0\nend\n"},
        {"comments, instructions and a document type",
         "<!DOCTYPE a [<!ENTITY e \"v\">]><!-- a -- comment --><a><?pi x?>t<!---->u</a><!-- end -->",
         "<a 1\n\"tu\"\n/a 0\nend\n"},
        {"CDATA sections", "<a><![CDATA[<b>]]]]><![CDATA[>x]]></a>", "<a 1\n\"<b>]]>x\"\n/a 0\nend\n"},
        {"a text longer than the window", "<a>" + longText + "</a>", "<a 1\n\"" + longText + "\"\n/a 0\nend\n"},
        {"a reference cut short", "<a>x&amp</a>", "<a 1\nerror\n"},
        {"a tag never closed", "<a><b", "<a 1\nerror\n"},
        {"mismatched end tag", "<a><b></a>", "<a 1\n<b 2\nerror\n"},
        {"text outside the root", "<a/>x", "<a 1\n/a 0\nerror\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tokens(c.xml, c.xml.size()), c.tokens);
        // The small sizes cut tags, references and CDATA markers in different places; 4096 cuts
        // only the long text.
        for (size_t piece : {1, 2, 3, 5, 8, 13, 4096}) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(Tokens(c.xml, piece), c.tokens);
        }
    }
}

TEST(XmlScanner, ATextThatCannotBeReadEndsInError)
{
    // A well-formed start, then the reader fails (as a damaged archive member does).
    int calls = 0;
    CXmlScanner x([&](char* buf, size_t) -> long {
        if (++calls > 1)
            return -1;
        // 3 bytes for <a>, 4 for <b/> and 4 for the text; the terminating null is not handed over.
        std::memcpy(buf, "<a><b/>text", 11);
        return 11;
    });
    CXmlScanner::Token t;
    do
        t = x.Next();
    while (t == CXmlScanner::StartTag || t == CXmlScanner::EndTag || t == CXmlScanner::Text);
    EXPECT_EQ(t, CXmlScanner::Error);
    // The error must last: a further call may neither go on nor report End.
    EXPECT_EQ(x.Next(), CXmlScanner::Error);
}

TEST(XmlScanner, ATagOfMoreThanAMegabyteIsRefused)
{
    // The value makes up nearly the whole tag. 512 KiB must pass and 2 MiB must fail; where
    // between them the limit lies is left open.
    const auto tag = [](size_t valueBytes) { return "<a q=\"" + std::string(valueBytes, 'x') + "\"/>"; };
    const std::string inside = Tokens(tag(512 * 1024), 4096);
    // Ten characters: a newline, five for the end tag's line and four for the end line.
    EXPECT_EQ(inside.substr(inside.size() - 10), "\n/a 0\nend\n");
    EXPECT_EQ(Tokens(tag(2 * 1024 * 1024), 4096), "error\n");
}
