// The file-dialog filter texts: "Description (*.ext)|*.ext" entries joined with "|".
#include <string>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// An entry for ".bmp" with description D reads "D (*.bmp)|*.bmp".
std::string entry(const zelbrix::Format& f)
{
    return std::string(f.description) + " (*" + f.extension + ")|*" + f.extension;
}

} // namespace

const char* GetDIBOpenFilter()
{
    // Built once on first use, so the returned pointer stays valid for the rest of the program.
    static const std::string text = [] {
        std::string all = "Alle Bilddateien|";
        std::string each;
        bool first = true;
        for (const zelbrix::Format& f : zelbrix::readFormats()) {
            // The first pattern has no ";": two formats give "Alle Bilddateien|*.bmp;*.rle",
            // followed by each format's own entry.
            all += std::string(first ? "*" : ";*") + f.extension;
            each += "|" + entry(f);
            first = false;
        }
        return all + each;
    }();
    return text.c_str();
}

const char* GetDIBSaveFilter()
{
    static const std::string text = [] {
        std::string out;
        for (const zelbrix::Format& f : zelbrix::saveFormats())
            out += (out.empty() ? "" : "|") + entry(f);
        return out;
    }();
    return text.c_str();
}
