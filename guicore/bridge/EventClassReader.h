#pragma once

#include <QString>

#include <optional>

// The event record's two rules that the poller sorts by, in the data layer's terms: the text is
// an event record only when it parses and its root element is "Event" (an empty "<Event/>"
// counts); its class is the decimal "Class" child among the root's children, -1 without one and
// 0 when that text is not a number. No value when the text is not an event record.
std::optional<int> readEventClass(const QString &eventXml);
