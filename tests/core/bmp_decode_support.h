// Reads a saved bitmap back through an independent decoder (a few lines of Python's
// standard library, run as a separate process), so that the program's own writer
// does not check itself.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/core_test_support.h"
#include "platform/host.h"

namespace bmp_test {

// Python: the file as a 24-bit bitmap (no compression, rows bottom-up padded to
// four bytes) converted to a binary PPM.
inline const char* kDecoder = R"PY(
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:2] == b'BM', 'not a bitmap'
offset = struct.unpack('<I', data[10:14])[0]
width, height = struct.unpack('<ii', data[18:26])
bits, compression = struct.unpack('<HI', data[28:34])
assert bits == 24 and compression == 0, 'not an uncompressed 24-bit bitmap'
stride = (width * 3 + 3) // 4 * 4
assert len(data) >= offset + stride * abs(height), 'truncated'
out = bytearray(b'P6 %d %d 255\n' % (width, abs(height)))
for y in range(abs(height)):
    src = height - 1 - y if height > 0 else y
    row = data[offset + src * stride: offset + src * stride + width * 3]
    rgb = bytearray(width * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = row[2::3], row[1::3], row[0::3]
    out += rgb
open(sys.argv[2], 'wb').write(out)
)PY";

// The decoded picture as 0xFFRRGGBB pixels; false when the decoder refused it.
inline bool DecodeBmp(const std::filesystem::path& bmp, Frame& frame) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(reinterpret_cast<uintptr_t>(&frame)) + "-" + bmp.filename().string();
    const std::filesystem::path script = dir / ("kelvara-bmp-decode-" + tag + ".py");
    const std::filesystem::path ppm = dir / ("kelvara-bmp-decode-" + tag + ".ppm");
    core_test::WriteFileBytes(script, kDecoder);
    const std::string command = "python3 '" + script.string() + "' '" + bmp.string() + "' '" + ppm.string() + "'";
    const int status = std::system(command.c_str());
    std::filesystem::remove(script);
    if (status != 0) return false;
    const std::string bytes = core_test::ReadFileBytes(ppm);
    std::filesystem::remove(ppm);
    int width = 0, height = 0, maxValue = 0, used = 0;
    if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &width, &height, &maxValue, &used) != 3) return false;
    const size_t start = static_cast<size_t>(used) + 1;
    if (bytes.size() < start + static_cast<size_t>(width) * height * 3) return false;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t n = 0; n < frame.pixels.size(); ++n) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + start + 3 * n);
        frame.pixels[n] = 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
    }
    return true;
}

// The part (2, 2)-(1777, 999) of a presented frame as the desktop capture of the
// saves holds it: the window at the desktop origin, black beyond its edge.
inline Frame CaptureOf(const Frame& shown) {
    Frame capture;
    capture.width = 1776;
    capture.height = 998;
    capture.pixels.assign(static_cast<size_t>(capture.width) * capture.height, 0xFF000000u);
    for (int y = 0; y < capture.height; ++y)
        for (int x = 0; x < capture.width; ++x) {
            const uint32_t p = core_test::PixelAt(shown, x + 2, y + 2);
            if (p) capture.pixels[static_cast<size_t>(y) * capture.width + x] = p;
        }
    return capture;
}

// How many pixels of two pictures of the same size differ (all when the sizes differ).
inline size_t DifferingPixels(const Frame& a, const Frame& b) {
    if (a.width != b.width || a.height != b.height) return static_cast<size_t>(-1);
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += (a.pixels[i] | 0xFF000000u) != (b.pixels[i] | 0xFF000000u);
    return n;
}

}  // namespace bmp_test
