/*
 * Stores a text list as a scrambled container. encodeTextList joins the lines with CR LF and
 * prepends two CR-terminated header lines, "NeWe" and the body length in decimal. It then XORs
 * every byte with kScrambleKey. decodeTextList undoes this: it unscrambles the header one byte at
 * a time up to each CR, takes exactly the stated number of body bytes, unscrambles them and splits
 * them into lines. readTextList and writeTextList add file access, the latter through
 * writeFileAtomic. Small parsers for three-digit line keys, "~"-terminated fields and hexadecimal
 * numbers serve the readers of these lists.
 */
#include "files/TextList.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orv {

namespace fs = std::filesystem;

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool readFileBytes(const std::string& path, std::string& bytes) {
    // A directory opens as a stream on Linux and reads as empty; it is no file.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    bytes = std::move(data);
    return true;
}

// The temporary file sits beside the target, so the rename stays within one directory. The
// accumulated ok flag lets fflush, fsync and fclose all run even after a failed write.
bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".orvtmp~";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fflush must come first so stdio's buffer reaches the kernel before fsync forces it to disk.
    // fsync precedes the rename so the new name never points at unwritten data.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    // On any failure the partial temporary file is removed and the old target is left as it was.
    if (!ok) std::remove(temp.c_str());
    return ok;
}

void scrambleBytes(std::string& bytes) {
    for (auto& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleKey);
}

// For example, "a\r\nb\n" gives "a" and "b", and "a\n\nb" gives "a", "", "b". Empty text gives an
// empty list.
TextList splitLines(std::string_view text) {
    TextList lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
        lines.emplace_back(text.substr(start, i - start));
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    }
    return lines;
}

std::string encodeTextList(const TextList& list) {
    std::string body;
    for (const auto& line : list) {
        body += line;
        body += "\r\n";
    }
    // For example, the list {"00522"} has body "00522\r\n", seven bytes long. The result is
    // "NeWe\r7\r00522\r\n", then scrambled as a whole, header included.
    std::string bytes = "NeWe\r" + std::to_string(body.size()) + "\r" + body;
    scrambleBytes(bytes);
    return bytes;
}

// Reads one header line (decoded) up to a CR; false when the bytes ran out first.
static bool readHeaderLine(std::string_view bytes, size_t& pos, std::string& line) {
    line.clear();
    while (pos < bytes.size()) {
        const char c = static_cast<char>(static_cast<unsigned char>(bytes[pos++]) ^ kScrambleKey);
        if (c == '\r') return true;
        line += c;
    }
    return false;
}

// Returns fallback for empty text, a bare sign, any non-digit, or a magnitude past 0x7FFFFFFF. The
// bound is checked per digit, so value never overflows.
static long long parseDecimal(std::string_view s, long long fallback) {
    if (s.empty()) return fallback;
    size_t i = 0;
    bool negative = false;
    if (s[0] == '-' || s[0] == '+') {
        negative = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return fallback;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return fallback;
        value = value * 10 + (s[i] - '0');
        if (value > 0x7FFFFFFF) return fallback;
    }
    return negative ? -value : value;
}

bool decodeTextList(std::string_view bytes, TextList& list) {
    list.clear();
    size_t pos = 0;
    std::string header1, header2;
    // The first header line is read only to move past it; its content is not examined.
    if (!readHeaderLine(bytes, pos, header1)) return false;
    if (!readHeaderLine(bytes, pos, header2)) return false;
    // With fallback 0, an unreadable length fails the decode at the next check.
    const long long length = parseDecimal(header2, 0);
    if (length <= 0) return false;
    // pos never exceeds bytes.size(), so the subtraction cannot wrap. Bytes after the stated body
    // length are ignored.
    if (bytes.size() - pos < static_cast<size_t>(length)) return false;
    std::string body(bytes.substr(pos, static_cast<size_t>(length)));
    scrambleBytes(body);
    list = splitLines(body);
    return !list.empty();
}

bool readTextList(const std::string& path, TextList& list) {
    // Checked before list.clear() so a missing file leaves the caller's list intact.
    if (!fileExists(path)) return false;
    list.clear();
    std::string bytes;
    if (!readFileBytes(path, bytes)) return false;
    return decodeTextList(bytes, list);
}

bool writeTextList(const std::string& path, const TextList& list) {
    return writeFileAtomic(path, encodeTextList(list));
}

void cleanList(TextList& list) {
    TextList kept;
    kept.reserve(list.size());
    // Each line is copied, so the input list is only replaced at the end. The "//" cut happens
    // first, so tabs inside a comment never matter. Leading blanks are kept, and a line holding
    // only a comment is dropped.
    for (auto line : list) {
        if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
        for (auto& ch : line)
            if (ch == '\t') ch = ' ';
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) kept.push_back(std::move(line));
    }
    list = std::move(kept);
}

// For example, with record "a~b~c", k = 1 gives "b". k = 2 gives empty because "c" has no
// terminating "~".
std::string recordField(std::string_view record, int k) {
    if (k < 0) return {};
    size_t start = 0;
    for (int i = 0; i < k; ++i) {
        const size_t t = record.find('~', start);
        if (t == std::string_view::npos) return {};
        start = t + 1;
    }
    const size_t end = record.find('~', start);
    if (end == std::string_view::npos) return {};
    return std::string(record.substr(start, end - start));
}

int lineKey(std::string_view line, std::string* rest) {
    // rest is filled even when the key is invalid. "00522" gives key 5 and rest "22"; "12" gives
    // -1 and an empty rest.
    if (rest) *rest = line.size() > 3 ? std::string(line.substr(3)) : std::string();
    if (line.size() < 3) return -1;
    int key = 0;
    for (int i = 0; i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9') return -1;
        key = key * 10 + (line[i] - '0');
    }
    return key;
}

std::string formatLineKey(int key) {
    char buf[16];
    // Pads to three digits, so 7 becomes "007". Larger keys print in full.
    std::snprintf(buf, sizeof buf, "%03d", key);
    return buf;
}

// For example, "1F" gives 31. "0x10" gives the fallback because of the 'x'.
long long hexToInt(std::string_view text, long long fallback) {
    if (text.empty()) return fallback;
    unsigned long long value = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else return fallback;
        value = value * 16 + static_cast<unsigned>(d);
    }
    return static_cast<long long>(value);
}

}  // namespace orv
