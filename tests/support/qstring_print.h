#pragma once
// GoogleTest shows a QString in a failed check as its text, not as a row of 16-bit values.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
