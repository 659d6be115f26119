#pragma once

// Reading an answer's texts by element name, for tests that compare answers as text.

#include <regex>
#include <string>
#include <vector>

// The text of the first `name` element of `xml`, "(absent)" where it has none.
inline std::string child(const std::string &xml, const std::string &name)
{
    const std::size_t begin = xml.find("<" + name + ">");
    if (begin == std::string::npos)
        return "(absent)";
    const std::size_t from = begin + name.size() + 2;
    return xml.substr(from, xml.find("</" + name + ">", from) - from);
}

// The texts of every `name` element of `xml`, in order.
inline std::vector<std::string> all(const std::string &xml, const std::string &name)
{
    std::vector<std::string> found;
    const std::regex element("<" + name + ">(.*?)</" + name + ">");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}
