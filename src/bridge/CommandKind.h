#pragma once

// What a command is, besides its name. Said once for every command where the dispatcher
// registers it (Management), which takes no command without it, so that no rule about commands
// goes by their names.
struct CommandKind
{
    // Whom it addresses: the selected adapter, or none (the rescan, the schedule checks). One
    // that addresses none is never refused for the selection.
    enum class Target { Adapter, NoAdapter };
    // Whether its success changes what the adapter holds (its alias, its arrays), which the
    // library's key book then reads again at the number the command used.
    enum class Holds { Unchanged, Changed };
    // What it may do on one of twins that nothing tells apart: nothing, or only what tells that
    // twin apart (CommandInterface::keepsToTelling), refused where the request asks for more.
    enum class OnTwin { Nothing, WhatTellsApart };

    Target target;
    Holds holds;
    OnTwin onTwin;
};

namespace CommandKinds {

// Acts on the selected adapter and changes nothing it holds.
constexpr CommandKind Acts{CommandKind::Target::Adapter, CommandKind::Holds::Unchanged,
                           CommandKind::OnTwin::Nothing};
// Acts on the selected adapter and may change what it holds (an array made or deleted).
constexpr CommandKind ChangesHolds{CommandKind::Target::Adapter, CommandKind::Holds::Changed,
                                   CommandKind::OnTwin::Nothing};
// Addresses no adapter.
constexpr CommandKind Unaddressed{CommandKind::Target::NoAdapter, CommandKind::Holds::Unchanged,
                                  CommandKind::OnTwin::Nothing};

} // namespace CommandKinds
