/*
 * Gives the base of the conditions its destructor, which releases nothing itself.
 */
#include "ConditionInterface.h"

ConditionInterface::~ConditionInterface() = default;
