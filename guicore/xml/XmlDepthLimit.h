#pragma once

#include <QString>

// The one nesting bound of every answer the GUI core reads. Qt's DOM builds, copies, saves and
// frees its trees recursively, so a text must pass this check before a QDomDocument sees it;
// bridge answers nest a few levels, far below the bound.
class XmlDepthLimit
{
public:
    // Deepest element nesting accepted; the document element is level 1.
    static constexpr int maxDepth = 64;

    // Whether the text is a well-formed document whose elements nest at most maxDepth levels.
    // Scans with QXmlStreamReader (iterative, no tree) and stops at the first element past the
    // bound or the first error, so the cost is bounded by the text and not by its nesting.
    static bool accepts(const QString &text);
};
