/*
 * Creates eventfds that start unsignalled, and closes them, ignoring negative values from a failed
 * creation.
 */
#include "CompletionEvent.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace Nolva::Platform {

int createCompletionEvent()
{
    return ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

void closeCompletionEvent(int event)
{
    if (event >= 0)
        ::close(event);
}

} // namespace Nolva::Platform
