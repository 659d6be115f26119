#pragma once

#include <optional>
#include <string>

namespace Nolva {

// The schedule requests that name their enclosure by an adapter number: the add
// ("AddSchedule") and the question that predicts it ("GetScheduleSupport"). The program sends
// them for the chosen enclosure, the one selected, and a number read before the last rescan may
// name another one by then: the sender resolves the number from the selection's key when it
// sends, as the library's selection is resolved, and refuses where the key names none.

// The request with the text of its one "AdapterID" child set to `adapterId`, where it is a
// schedule request stating that child once as a decimal number; any other request, and one
// stating the child otherwise (which the library refuses as it stands), as it is, byte for byte.
std::string withScheduleAdapter(const char *request, int adapterId);

// The answer of the question "GetScheduleSupport" where the add it predicts is refused unsent
// (13: no enclosure is selected, or the selected one is not listed now); none for any other
// request, which such a refusal leaves unanswered.
std::optional<std::string> unsentScheduleQuestionAnswer(const char *request);

} // namespace Nolva
