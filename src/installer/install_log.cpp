/*
 * Reads the installer's list file. The file's bytes are cut at the first Ctrl-Z and split into
 * CR-ended lines. Two fixed header lines are checked, and the texts are decoded from Windows-1252
 * into the one shared InstallLogState. ReadInstallLog reads the whole file within a size limit and
 * hands it to parseInstallLog, which uses parseEntryCount for the count line.
 */
#include "installer/install_log.h"

#include <algorithm>

#include "installer/windows1252.h"
#include "platform/files/whole_file.h"

namespace quillset {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kHeader1 = "VARNOLT (De)Install 2.0 - Install.log";
constexpr std::string_view kHeader2 = "Nicht ver\xE4ndern, nicht l\xF6schen!";

// Lines end at CR, with one LF right after it belonging to the line end; reading past the end
// of the text gives empty lines.
class LineReader {
public:
    // Without a Ctrl-Z, find gives npos and the whole text is kept.
    explicit LineReader(std::string_view bytes) : text_(bytes.substr(0, bytes.find(kCtrlZ))) {}

    std::string_view readLine()
    {
        if (pos_ >= text_.size())
            return {};
        // Without a further CR, the line runs to the end of the text. "A\r\nB" gives "A" and then
        // "B", while "A\r\r" gives "A" and then an empty line. A lone LF stays part of the line.
        const std::size_t end = std::min(text_.find('\r', pos_), text_.size());
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end;
        if (pos_ < text_.size()) {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n')
                ++pos_;
        }
        return line;
    }

    bool atEnd() const { return pos_ >= text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString entryText(std::string_view line)
{
    // Each entry text is cut to 255 bytes before it is decoded.
    return decodeWindows1252(line.substr(0, kMaxEntryTextBytes));
}

} // namespace

InstallLogState& installLog()
{
    // A function-local static, created on the first call and shared by every caller afterwards.
    static InstallLogState state;
    return state;
}

std::optional<std::int32_t> parseEntryCount(std::string_view line)
{
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    // Hex digits are taken as a 32-bit pattern: "$FFFFFFFF" gives -1 and "$80000000" gives the
    // lowest int32. The check after each digit keeps the value from exceeding 32 bits.
    if (line[i] == '$') {
        ++i;
        // A "$" with no digits is refused.
        if (i == line.size())
            return std::nullopt;
        std::uint64_t value = 0;
        for (; i < line.size(); ++i) {
            const int digit = hexDigit(line[i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + std::uint64_t(digit);
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') {
        negative = line[i] == '-';
        ++i;
    }
    if (i == line.size())
        return std::nullopt;
    // The limits differ by one: "-2147483648" is accepted and "2147483648" is refused. A sign with
    // no digits, or any trailing blank, is refused too.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t value = 0;
    for (; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9')
            return std::nullopt;
        value = value * 10 + std::uint64_t(line[i] - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value));
}

bool parseInstallLog(std::string_view bytes, InstallLogState& state)
{
    LineReader reader(bytes);
    if (reader.readLine() != kHeader1 || reader.readLine() != kHeader2)
        return false;
    state.ProgramName = decodeWindows1252(reader.readLine());
    state.DefaultTargetDir = decodeWindows1252(reader.readLine());
    state.GroupName = decodeWindows1252(reader.readLine());
    state.NoticeText = decodeWindows1252(reader.readLine());
    const std::optional<std::int32_t> count = parseEntryCount(reader.readLine());
    if (!count)
        return false;
    // A count of zero or more starts EntryCount at zero, so a list that fails partway counts only
    // the entries fully read.
    state.EntryCount = std::min(*count, 0);
    if (*count > kMaxEntries)
        return false;
    for (std::int32_t i = 0; i < *count; ++i) {
        InstallEntry& entry = state.Entries[std::size_t(i)];
        const std::string_view fileName = reader.readLine();
        // Each line of an entry must leave text after it. A list whose text ends right after the
        // last title's line end counts as damaged.
        if (reader.atEnd())
            return false;
        const std::string_view title = reader.readLine();
        if (reader.atEnd())
            return false;
        entry.EntryFileName = entryText(fileName);
        entry.ItemTitle = entryText(title);
        // The count is raised only after both texts of the entry are stored.
        state.EntryCount = i + 1;
    }
    return true;
}

bool ReadInstallLog()
{
    const files::ReadResult list = files::readWholeFile("Install.log", kMaxListBytes);
    // Any status other than a completed read, such as a missing file or one over the limit, gives
    // false.
    if (list.status != files::ReadStatus::Read)
        return false;
    return parseInstallLog(list.file.text(), installLog());
}

} // namespace quillset
