#include "XmlDepthLimit.h"

#include <QXmlStreamReader>

bool XmlDepthLimit::accepts(const QString &text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // A text the stream reader cannot read to its end is refused too: past the error its
    // nesting was never counted.
    return !reader.hasError();
}
