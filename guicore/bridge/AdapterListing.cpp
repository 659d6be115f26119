/*
 * Ties one hub listing to a scope by keeping its key.
 */
#include "AdapterListing.h"

#include "Bridge.h"

namespace Bridge {

AdapterListing::AdapterListing()
    : m_key(beginAdapterListing())
{}

AdapterListing::~AdapterListing()
{
    endAdapterListing(m_key);
}

} // namespace Bridge
