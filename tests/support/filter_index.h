#pragma once
// The place of a named filter in the filter table, as the filter box lists them; a name that is
// not there fails the test.
#include <gtest/gtest.h>

#include <cstring>

#include "retouch/filter_table.h"

inline int filterIndex(const char* name)
{
    for (int i = 0; i < FilterCount; ++i)
        if (std::strcmp(FilterTable[i].FilterName, name) == 0)
            return i;
    ADD_FAILURE() << "no filter " << name;
    return 0;
}
