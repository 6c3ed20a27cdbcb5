#include "platform/ResourceLibrary.h"

#include <filesystem>

#include "files/DibImage.h"
#include "files/TextList.h"

namespace orv {

bool ResourceLibrary::load(const std::string& path) {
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
    if (!readFileBytes(path, bytes_)) {
        error_ = "cannot read " + path;
        bytes_.clear();
        return false;
    }
    std::string why;
    if (!resources_.parse(bytes_, &why)) {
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
    resources_ = PeResources{};
    bytes_.clear();
    bytes_.shrink_to_fit();
    error_.clear();
}

}  // namespace orv
