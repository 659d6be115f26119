#include "Info.h"

#include <utility>

Info::Info(std::string name)
    : m_name(std::move(name))
{}

Info::~Info() = default;

bool Info::allowedDuringFlash() const
{
    return false;
}
