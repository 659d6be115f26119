/*
 * Copies one text and later hands it to the printer.
 */
#include "SingleField.h"

#include "XmlStreamPrinter.h"

SingleField::SingleField(std::string_view value)
    : m_value(value)
{}

void SingleField::writeTo(XmlStreamPrinter &printer) const
{
    printer.text(m_value);
}
