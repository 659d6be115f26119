#pragma once

// Start-up routine 2: the metatype names that queued signals, QVariant code and QML use, in a
// fixed order, then the QML types "EnumTypes", "EventTypes" and "CloseProtocol" (the reasons a
// main window gives for refusing a later copy's close), all uncreatable. Each short name
// becomes another name of its full type, or a new type when the full type has no id yet; every
// list type gets its conversion to Qt's sequential iterable.
void registerMetaTypes();
