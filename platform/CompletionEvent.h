#pragma once

namespace Nolva::Platform {

// A completion event for one device exchange: a descriptor, or -1 when none could be made.
int createCompletionEvent();
void closeCompletionEvent(int event);

} // namespace Nolva::Platform
