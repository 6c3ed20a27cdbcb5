#pragma once
// The text-list container: nearly every data, settings, state and program file.
// In memory a text list is a list of 8-bit strings (one byte per character).
#include <string>
#include <string_view>
#include <vector>

namespace orv {

using TextList = std::vector<std::string>;

// The one-byte key applied by exclusive-or to every byte of text lists and
// scrambled pictures. Files interoperate only with the same key.
inline constexpr unsigned char kScrambleKey = 0x5A;

// Reads a text-list file. Missing file: false, list untouched. Otherwise the list is
// emptied first, whatever the outcome; true when at least one line was read.
bool readTextList(const std::string& path, TextList& list);

// Writes a text-list file. The new content is written beside the target and renamed
// over it only when complete, so a failed write never destroys the old file.
bool writeTextList(const std::string& path, const TextList& list);

// Encodes/decodes the container in memory (used by the reader, the writer and tools).
std::string encodeTextList(const TextList& list);
bool decodeTextList(std::string_view bytes, TextList& list);

// Splits text into lines at CR, LF or CR+LF; a final line break adds no empty line.
TextList splitLines(std::string_view text);

// Cuts each line before "//", turns tabs into blanks, drops trailing blanks and
// deletes lines left empty.
void cleanList(TextList& list);

// Field k (from 0) of a record of "~"-terminated fields; empty when there is no such
// terminated field.
std::string recordField(std::string_view record, int k);

// The first three characters as a decimal key (-1 when they are not three digits),
// with the rest of the line in `rest`.
int lineKey(std::string_view line, std::string* rest = nullptr);
// "000", "001", ... for writers.
std::string formatLineKey(int key);

// Hexadecimal digits, most significant first, any length; empty text or any other
// character gives `fallback`.
long long hexToInt(std::string_view text, long long fallback);

// XORs every byte with the key (both directions).
void scrambleBytes(std::string& bytes);

// Whole-file helpers. writeFileAtomic writes beside the target and renames.
bool readFileBytes(const std::string& path, std::string& bytes);
bool writeFileAtomic(const std::string& path, std::string_view bytes);
bool fileExists(const std::string& path);

}  // namespace orv
