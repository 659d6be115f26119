/*
 * Trims white space from narrow and wide strings with one shared set of templates. The public
 * functions are thin wrappers: the in-place forms call trimLeftOf or trimRightOf, and the copying
 * forms run the in-place forms on a copy.
 */
#include "StringTrim.h"

#include <algorithm>

namespace {

// Compares plain values instead of calling std::isspace, so negative char values are allowed and
// the locale has no influence.
template <typename Char>
bool isWhiteSpace(Char ch)
{
    switch (ch) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

template <typename String>
void trimLeftOf(String &text)
{
    const auto first =
            std::find_if_not(text.begin(), text.end(), [](auto ch) { return isWhiteSpace(ch); });
    text.erase(text.begin(), first);
}

template <typename String>
void trimRightOf(String &text)
{
    const auto last =
            std::find_if_not(text.rbegin(), text.rend(), [](auto ch) { return isWhiteSpace(ch); });
    // base() points one past the character found. For " ab " the search stops at index 2, base()
    // is index 3, and only the last space goes. In a text of nothing but white space, base() is
    // the beginning and everything is erased.
    text.erase(last.base(), text.end());
}

} // namespace

std::string trimmedString(const std::string &text)
{
    std::string copy = text;
    // Trimming the right end first leaves fewer characters to move when the left end is erased.
    trimStringRight(copy);
    trimStringLeft(copy);
    return copy;
}

void trimStringLeft(std::string &text)
{
    trimLeftOf(text);
}

void trimStringRight(std::string &text)
{
    trimRightOf(text);
}

namespace Nolva {

std::wstring trimmedWide(const std::wstring &text)
{
    std::wstring copy = text;
    trimRight(copy);
    trimLeft(copy);
    return copy;
}

void trimLeft(std::wstring &text)
{
    trimLeftOf(text);
}

void trimRight(std::wstring &text)
{
    trimRightOf(text);
}

} // namespace Nolva
