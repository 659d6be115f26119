#include "XmlDepth.h"

#include <cstring>

namespace XmlDepth {

namespace {

bool startsWith(const char *p, const char *prefix)
{
    return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

// The position after the first `end` at or after `p`, or the text's end.
const char *skipPast(const char *p, const char *end)
{
    const char *found = std::strstr(p, end);
    return found ? found + std::strlen(end) : p + std::strlen(p);
}

// Whether `c` may begin an element name for the parser: a letter, "_" or any byte above 126.
bool beginsName(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 127 || byte == '_' || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// The position after the start tag that begins at `p` (just past "<"), and whether the tag
// closed itself with "/>". Quoted values may hold ">" and "/>".
const char *skipStartTag(const char *p, bool &empty)
{
    empty = false;
    while (*p) {
        if (*p == '"' || *p == '\'') {
            const char *close = std::strchr(p + 1, *p);
            if (!close)
                return p + std::strlen(p);
            p = close + 1;
        } else if (*p == '>') {
            return p + 1;
        } else if (p[0] == '/' && p[1] == '>') {
            empty = true;
            return p + 2;
        } else {
            ++p;
        }
    }
    return p;
}

} // namespace

std::size_t measure(const char *text, std::size_t stopAbove)
{
    if (!text)
        return 0;
    std::size_t depth = 0;
    std::size_t deepest = 0;
    const char *p = text;
    while ((p = std::strchr(p, '<')) != nullptr) {
        if (startsWith(p, "<!--")) {
            p = skipPast(p + 4, "-->");
        } else if (startsWith(p, "<![CDATA[")) {
            p = skipPast(p + 9, "]]>");
        } else if (p[1] == '/') {
            if (depth > 0)
                --depth;
            p = skipPast(p + 2, ">");
        } else if (beginsName(p[1])) {
            bool empty = false;
            p = skipStartTag(p + 1, empty);
            // An empty element is one level deeper for as long as it is read.
            const std::size_t level = depth + 1;
            if (level > deepest) {
                deepest = level;
                if (deepest > stopAbove)
                    return stopAbove + 1;
            }
            if (!empty)
                depth = level;
        } else {
            // "<?", "<!" and any other "<": the parser reads them to the next ">".
            p = skipPast(p + 1, ">");
        }
    }
    return deepest;
}

} // namespace XmlDepth
