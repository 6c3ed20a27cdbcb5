/*
 * Reads a resource library file into memory, parses its resource directory over those bytes, and
 * decodes named bitmaps on request. load releases any previous library first. release clears the
 * bytes, the directory and the error together, because the directory refers into the bytes.
 */
#include "platform/ResourceLibrary.h"

#include <cstdio>
#include <filesystem>

#include "files/DibImage.h"

namespace orv {

namespace {

// One read of the known size: libraries are megabytes and read at every model switch.
bool readWhole(const std::string& path, size_t size, std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.resize(size);
    // A zero-size file skips fread and reads nothing.
    const size_t got = size ? std::fread(bytes.data(), 1, size, f) : 0;
    // Succeeds only when exactly size bytes were read and the file then ends, so a file whose
    // length changed after file_size fails.
    const bool ok = got == size && std::fgetc(f) == EOF && !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace

bool ResourceLibrary::load(const std::string& path) {
    // Drops the previous library and error before reading, so a failed load leaves nothing loaded.
    release();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error_ = "cannot read " + path;
        return false;
    }
    if (size > kMaxFileSize) {
        error_ = path + ": file is too large";
        return false;
    }
    if (!readWhole(path, static_cast<size_t>(size), bytes_)) {
        error_ = "cannot read " + path;
        bytes_.clear();
        return false;
    }
    std::string why;
    if (!resources_.parse(bytes_, &why)) {
        // release also clears error_, so the message is set after it.
        release();
        error_ = path + ": " + why;
        return false;
    }
    return true;
}

bool ResourceLibrary::bitmap(std::string_view name, Canvas& out) {
    std::string_view data;
    if (!resources_.findBitmap(name, data)) {
        error_ = "no bitmap " + std::string(name);
        return false;
    }
    std::string why;
    if (!decodeDib(data, out, &why)) {
        error_ = "bitmap " + std::string(name) + ": " + why;
        return false;
    }
    return true;
}

void ResourceLibrary::release() {
    // The directory is reset before the bytes it points into are freed.
    resources_ = PeResources{};
    bytes_.clear();
    // clear keeps the capacity, so shrink_to_fit is what gives the large buffer's memory back.
    bytes_.shrink_to_fit();
    error_.clear();
}

}  // namespace orv
