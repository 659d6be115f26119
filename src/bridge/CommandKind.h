#pragma once

// What a command is, besides its name. Said once for every command where the dispatcher
// registers it (Management), which takes no command without it, so that no rule about commands
// goes by their names.
struct CommandKind
{
    // Whom it addresses, and where it is checked (the adapter still the one listed at its
    // number, one of twins that nothing tells apart): the selected adapter; the adapter its
    // request names, whatever is selected (CommandInterface::namedAdapter: the add of a
    // schedule); or none (the rescan, the schedule checks, the removal of a schedule, which names
    // a row), which is never refused for the selection.
    enum class Target { Selected, Named, None };
    // Whether its success changes what the adapter holds (its alias, its arrays and their
    // names), which the library's key book then reads again at the number the command used.
    enum class Holds { Unchanged, Changed };
    // What it may do on one of twins that nothing tells apart: nothing; only what tells that
    // twin apart (CommandInterface::keepsToTelling), refused where the request asks for more; or
    // only what harms no enclosure whichever it reaches (CommandInterface::harmsNone), which is
    // carried out on a held adapter too.
    enum class OnTwin { Nothing, WhatTellsApart, WhatHarmsNone };

    Target target;
    Holds holds;
    OnTwin onTwin;
};

namespace CommandKinds {

// Acts on the selected adapter and changes nothing it holds.
constexpr CommandKind Acts{CommandKind::Target::Selected, CommandKind::Holds::Unchanged,
                           CommandKind::OnTwin::Nothing};
// Acts on the selected adapter and may change what it holds (an array made, deleted or renamed).
constexpr CommandKind ChangesHolds{CommandKind::Target::Selected, CommandKind::Holds::Changed,
                                   CommandKind::OnTwin::Nothing};
// Acts on the adapter its request names and changes nothing it holds.
constexpr CommandKind ActsOnNamed{CommandKind::Target::Named, CommandKind::Holds::Unchanged,
                                  CommandKind::OnTwin::Nothing};
// Acts on the selected adapter; a request that harms no enclosure (the buzzer's mute) is carried
// out on a twin or a held adapter too.
constexpr CommandKind ActsOrHarmsNone{CommandKind::Target::Selected, CommandKind::Holds::Unchanged,
                                      CommandKind::OnTwin::WhatHarmsNone};
// Addresses no adapter.
constexpr CommandKind Unaddressed{CommandKind::Target::None, CommandKind::Holds::Unchanged,
                                  CommandKind::OnTwin::Nothing};

} // namespace CommandKinds
