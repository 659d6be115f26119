#pragma once

#include "CurrentRowList.h"
#include "PDItem.h"

namespace Models {

class PDListModelPrivate : public CurrentRowListPrivate<PDItem>
{};

} // namespace Models
