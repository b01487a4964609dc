// Writes an image as an uncompressed 24-bit bitmap: a 54-byte header (its reserved
// bytes hold "ZEVA"), then the rows bottom-up, each padded to a multiple of 4 bytes.
// The file is put in place only when whole (see WriteWholeFile), so a failed or
// interrupted save never leaves a torn picture under the real name nor a stale
// temporary beside it.
#include <filesystem>
#include <vector>

#include "core/core.h"

namespace {

void PutU16(std::vector<uint8_t>& buffer, size_t at, uint32_t value) {
    buffer[at] = static_cast<uint8_t>(value);
    buffer[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& buffer, size_t at, uint32_t value) {
    for (int b = 0; b < 4; ++b) buffer[at + b] = static_cast<uint8_t>(value >> (8 * b));
}

bool EndsInBmp(const std::string& name) {
    std::string tail = name.size() < 4 ? name : name.substr(name.size() - 4);
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == ".bmp";
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return true;  // the current folder
    return std::filesystem::is_directory(folder, error);
}

}  // namespace

bool SaveImageAsBmp(const int32_t& image, const std::string& fileName) {
    const uint32_t* pixels = ImagePixels(image);
    int width = ImageWidth(image);
    int height = ImageHeight(image);
    if (!pixels || width <= 0 || height <= 0) {
        ReportFailure(kIllegalFunctionCall, "SaveImageAsBmp", "Illegal function call: no image to save");
        return false;
    }

    const size_t kHeader = 54;
    size_t rowBytes = 3 * static_cast<size_t>(width);
    size_t padding = rowBytes % 4 == 0 ? 0 : 4 - rowBytes % 4;
    size_t dataBytes = (rowBytes + padding) * static_cast<size_t>(height);

    std::vector<uint8_t> buffer(kHeader + dataBytes, 0);
    buffer[0] = 'B';
    buffer[1] = 'M';
    buffer[6] = 'Z';
    buffer[7] = 'E';
    buffer[8] = 'V';
    buffer[9] = 'A';
    PutU32(buffer, 10, static_cast<uint32_t>(kHeader));
    PutU32(buffer, 14, 40);
    PutU32(buffer, 18, static_cast<uint32_t>(width));
    PutU32(buffer, 22, static_cast<uint32_t>(height));
    PutU16(buffer, 26, 1);
    PutU16(buffer, 28, 24);
    PutU32(buffer, 30, 0);
    PutU32(buffer, 34, static_cast<uint32_t>(dataBytes));
    PutU32(buffer, 2, static_cast<uint32_t>(buffer.size()));

    size_t at = kHeader;
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            uint32_t colour = row[x];
            buffer[at++] = static_cast<uint8_t>(colour);        // blue
            buffer[at++] = static_cast<uint8_t>(colour >> 8);   // green
            buffer[at++] = static_cast<uint8_t>(colour >> 16);  // red
        }
        at += padding;  // already zero
    }

    std::string path = EndsInBmp(fileName) ? fileName : fileName + ".bmp";
    if (!WriteWholeFile(path, buffer)) {
        if (!FolderExists(path))
            ReportFailure(kPathNotFound, "SaveImageAsBmp", "Path not found: " + path);
        else
            ReportFailure(kPathFileAccessError, "SaveImageAsBmp", "Path/File access error: cannot write " + path);
        return false;
    }
    return true;
}

std::string FreeBmpName(const std::string& fileName) {
    const bool hasExtension = EndsInBmp(fileName);
    const std::string stem = hasExtension ? fileName.substr(0, fileName.size() - 4) : fileName;
    const std::string extension = hasExtension ? fileName.substr(fileName.size() - 4) : ".bmp";
    std::string name = stem + extension;
    for (int n = 2; n <= 100000 && FileExists(name); ++n) name = stem + "-" + std::to_string(n) + extension;
    return name;
}
