/*
 * Both overloads run one template that compares before it exchanges, because after the swap the
 * caller's object holds the old value and cached the new one.
 */
#include "ChangeTracking.h"

#include <utility>

namespace Nolva {

namespace {

template <typename T>
void swapAndFlag(T &cached, T &fresh, bool *changed)
{
    if (&cached == &fresh)
        return;
    if (changed && cached != fresh)
        *changed = true;
    std::swap(cached, fresh);
}

} // namespace

void swapAndFlagChange(std::string &cached, std::string &fresh, bool *changed)
{
    swapAndFlag(cached, fresh, changed);
}

void swapAndFlagChange(ByteTable &cached, ByteTable &fresh, bool *changed)
{
    swapAndFlag(cached, fresh, changed);
}

} // namespace Nolva
