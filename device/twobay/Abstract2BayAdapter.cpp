/*
 * Hands the private to the adapter and, on destruction, closes and joins before releasing it.
 */
#include "Abstract2BayAdapter.h"

#include "Abstract2BayAdapterPrivate.h"

namespace Nolva {

Abstract2BayAdapter::Abstract2BayAdapter(std::unique_ptr<Abstract2BayAdapterPrivate> d)
    : m_d(std::move(d))
{}

Abstract2BayAdapter::~Abstract2BayAdapter()
{
    m_d->closeAndJoin();
}

} // namespace Nolva
