// Reads lines, key=value files and CSV records from raw bytes.
#include "core/base/ByteReader.h"

#include <fstream>
#include <iterator>

#include "core/base/AsciiCase.h"
#include "engine/storage/Resources.h"

namespace Pavane::Quillet::Base {
namespace {

// Table texts spell a line break as the two characters \n.
std::string UnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string UndoubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

BetterList<std::string> ByteReader::mTemp;

std::vector<std::string> ByteReader::Fields(const BetterList<std::string>& row) {
    std::vector<std::string> fields;
    fields.reserve(static_cast<std::size_t>(row.size));
    for (int i = 0; i < row.size; ++i) fields.push_back(row[i]);
    return fields;
}

ByteReader::ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}

ByteReader ByteReader::FromResource(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    return ByteReader(text ? *text : std::string());
}

std::optional<ByteReader> ByteReader::Open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return ByteReader(std::move(bytes));
}

bool ByteReader::canRead() const { return mOffset < mBuffer.size(); }

std::optional<std::string> ByteReader::ReadLine() { return ReadLine(true); }

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    if (skipEmptyLines) {
        while (mOffset < mBuffer.size() && static_cast<unsigned char>(mBuffer[mOffset]) < 0x20) ++mOffset;
    }
    if (mOffset >= mBuffer.size()) return std::nullopt;
    const std::size_t end = mBuffer.find_first_of("\r\n", mOffset);
    const std::size_t stop = end == std::string::npos ? mBuffer.size() : end;
    std::string line = mBuffer.substr(mOffset, stop - mOffset);
    mOffset = stop;
    if (mOffset < mBuffer.size()) {
        // CR LF is one line end, so a quoted field of a CR LF file gains no empty line.
        if (mBuffer[mOffset] == '\r' && mOffset + 1 < mBuffer.size() && mBuffer[mOffset + 1] == '\n') ++mOffset;
        ++mOffset;
    }
    return line;
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
    std::map<std::string, std::string> dict;
    while (canRead()) {
        const auto line = ReadLine();
        if (!line) break;
        if (line->starts_with("//")) continue;
        const std::size_t eq = line->find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == line->size()) continue;
        const std::string key(Util::TrimAscii(std::string_view(*line).substr(0, eq)));
        const std::string value(Util::TrimAscii(std::string_view(*line).substr(eq + 1)));
        dict[key] = UnescapeLineBreaks(value);
    }
    return dict;
}

const BetterList<std::string>* ByteReader::ReadCSV() {
    mTemp.Clear();
    std::string line;
    bool insideQuotes = false;
    std::size_t wordStart = 0;
    std::size_t scanFrom = 0;
    // After a closing quote, stray text up to the next comma is dropped, so the columns stay in place.
    bool fieldClosed = false;

    while (canRead()) {
        if (insideQuotes) {
            const auto next = ReadLine(false);
            if (!next) return nullptr;
            scanFrom = line.size();
            line += '\n';
            line += UnescapeLineBreaks(*next);
        } else {
            const auto next = ReadLine(true);
            if (!next) return nullptr;
            line = UnescapeLineBreaks(*next);
            wordStart = 0;
            scanFrom = 0;
        }

        for (std::size_t i = scanFrom; i < line.size(); ++i) {
            const char ch = line[i];
            if (ch == ',') {
                if (!insideQuotes) {
                    if (!fieldClosed) mTemp.Add(line.substr(wordStart, i - wordStart));
                    fieldClosed = false;
                    wordStart = i + 1;
                }
            } else if (ch == '"') {
                if (!insideQuotes) {
                    if (fieldClosed) continue;
                    wordStart = i + 1;
                    insideQuotes = true;
                } else if (i + 1 >= line.size()) {
                    mTemp.Add(UndoubleQuotes(std::string_view(line).substr(wordStart, i - wordStart)));
                    return &mTemp;
                } else if (line[i + 1] == '"') {
                    ++i;  // a doubled quote is one literal quote
                } else {
                    mTemp.Add(UndoubleQuotes(std::string_view(line).substr(wordStart, i - wordStart)));
                    insideQuotes = false;
                    if (line[i + 1] == ',') {
                        ++i;
                    } else {
                        fieldClosed = true;
                    }
                    wordStart = i + 1;
                }
            }
        }

        if (wordStart < line.size() && !fieldClosed) {
            if (insideQuotes) continue;
            mTemp.Add(line.substr(wordStart));
        }
        return &mTemp;
    }
    return nullptr;
}

}  // namespace Pavane::Quillet::Base
