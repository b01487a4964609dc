/*
 * Saves pattern images with SaveImageAsBmp into a temporary folder and reads the bytes back. The
 * checks cover the 54-byte header, rows stored bottom-up as blue, green and red with zero padding
 * to four bytes, the rule that adds a .bmp ending, overwriting, and the failure report for a
 * missing folder. The last test hands the file to ImageMagick's convert and compares its decoded
 * pixels, so a decoder other than the tests' own byte reading also checks the writer.
 */
#include <cstdio>
#include <cstring>

#include "core_test_support.h"

namespace {

using core_test::CoreFixture;
using core_test::ReadFileBytes;
using core_test::TempFolder;

// Little-endian reads from the saved bytes, matching the byte order of the bitmap header fields.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint32_t U16(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}

// A colour that differs in each of its three bytes for every pixel.
uint32_t PatternColour(int x, int y) {
    // Red, green and blue come from different formulas of x and y, so swapped channels or shifted
    // columns change the bytes. For example, (0, 0) gives 0xFF000001.
    return 0xFF000000u | static_cast<uint32_t>((x * 7 + y * 3) & 0xFF) << 16 |
           static_cast<uint32_t>((x + 11 * y) & 0xFF) << 8 | static_cast<uint32_t>((x * 5 + y + 1) & 0xFF);
}

int32_t PatternImage(int width, int height) {
    int32_t image = CreateImage(width, height);
    uint32_t* pixels = ImagePixels(image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = PatternColour(x, y);
    return image;
}

class BitmapWriter : public CoreFixture {
protected:
    TempFolder folder;
};

TEST_F(BitmapWriter, HeaderRowsAndPaddingForTheCaptureWidths) {
    struct Case {
        int width, height;
        size_t rowBytes;  // padded
    };
    // Each row is 3 * width bytes rounded up to a multiple of 4. Width 1 needs 3 and gets 4, width
    // 1786 needs 5358 and gets 5360, and width 1776 gives 5328 with no padding.
    const Case cases[] = {{1, 2, 4}, {1776, 3, 5328}, {1786, 2, 5360}, {5, 3, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        int32_t image = PatternImage(c.width, c.height);
        ASSERT_TRUE(SaveImageAsBmp(image, "shot"));
        ReleaseImage(image);
        std::string b = ReadFileBytes("shot.bmp");
        size_t dataBytes = c.rowBytes * c.height;
        // 54 is the 14-byte file header plus the 40-byte information header checked at offset 14.
        ASSERT_EQ(b.size(), 54 + dataBytes);
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(U32(b, 2), 54 + dataBytes);
        EXPECT_EQ(b.substr(6, 4), "ZEVA");
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ(U32(b, 18), static_cast<uint32_t>(c.width));
        // A positive height marks the rows as stored bottom-up, which the row loop below relies
        // on.
        EXPECT_EQ(U32(b, 22), static_cast<uint32_t>(c.height));
        EXPECT_EQ(U16(b, 26), 1u);
        EXPECT_EQ(U16(b, 28), 24u);
        EXPECT_EQ(U32(b, 30), 0u);
        EXPECT_EQ(U32(b, 34), dataBytes);
        // The last 16 header bytes, the resolution and palette counts, are written as zero.
        EXPECT_EQ(b.substr(38, 16), std::string(16, '\0'));
        // Bottom line first, blue green red, padding zero.
        for (int fileRow = 0; fileRow < c.height; ++fileRow) {
            int y = c.height - 1 - fileRow;
            size_t at = 54 + fileRow * c.rowBytes;
            for (int x = 0; x < c.width; ++x) {
                uint32_t colour = PatternColour(x, y);
                ASSERT_EQ(static_cast<uint8_t>(b[at + 3 * x]), colour & 0xFF) << x << "," << y;
                ASSERT_EQ(static_cast<uint8_t>(b[at + 3 * x + 1]), (colour >> 8) & 0xFF);
                ASSERT_EQ(static_cast<uint8_t>(b[at + 3 * x + 2]), (colour >> 16) & 0xFF);
            }
            for (size_t p = 3 * c.width; p < c.rowBytes; ++p) ASSERT_EQ(b[at + p], '\0');
        }
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(BitmapWriter, BmpEndingRule) {
    struct Case {
        std::string name, written;
    };
    // The name is kept when it already ends with .bmp in any letter case. Otherwise .bmp is
    // appended, so a trailing space, a name shorter than four characters and .bmpx all get one.
    const Case cases[] = {
        {"lower.bmp", "lower.bmp"}, {"upper.BMP", "upper.BMP"}, {"mixed.Bmp", "mixed.Bmp"},
        {"space.bmp ", "space.bmp .bmp"}, {"plain", "plain.bmp"}, {"ab", "ab.bmp"},
        {".bmp", ".bmp"}, {"x.bmpx", "x.bmpx.bmp"},
    };
    int32_t image = PatternImage(2, 2);
    for (const Case& c : cases) {
        EXPECT_TRUE(SaveImageAsBmp(image, c.name)) << c.name;
        EXPECT_TRUE(std::filesystem::exists(c.written)) << "'" << c.name << "' should give '" << c.written << "'";
    }
    ReleaseImage(image);
    // Nothing else was written: one file per case and no leftovers of the writes.
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        (void)entry;
        ++files;
    }
    // The eight names are distinct, so any extra entry would be a temporary or duplicate file left
    // behind by a save.
    EXPECT_EQ(files, std::size(cases));
}

TEST_F(BitmapWriter, SameNameTwiceKeepsOnlyTheSecondImage) {
    int32_t big = PatternImage(1786, 4);
    int32_t small = PatternImage(1, 1);
    ASSERT_TRUE(SaveImageAsBmp(big, "again.bmp"));
    ASSERT_TRUE(SaveImageAsBmp(small, "again.bmp"));
    std::string b = ReadFileBytes("again.bmp");
    // 54 header bytes plus one pixel padded to 4 bytes, so the second save truncated the larger
    // first file instead of writing over its start.
    EXPECT_EQ(b.size(), 58u);
    EXPECT_EQ(U32(b, 18), 1u);
    ReleaseImage(big);
    ReleaseImage(small);
}

TEST_F(BitmapWriter, MissingFolderIsReportedAndWritesNothing) {
    int32_t image = PatternImage(3, 3);
    const std::string name = "NoSuchFolder/picture";
    EXPECT_FALSE(SaveImageAsBmp(image, name));
    ReleaseImage(image);
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("Path not found"), std::string::npos) << host.failures[0];
    // The reported name already carries the appended .bmp ending.
    EXPECT_NE(host.failures[0].find("NoSuchFolder/picture.bmp"), std::string::npos) << host.failures[0];
    // The save does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists("NoSuchFolder"));
}

// ImageMagick reads the file back: the pixels must be those of the image.
TEST_F(BitmapWriter, IndependentDecoderReadsThePixels) {
    const char* convert = "/usr/bin/convert";
    if (!std::filesystem::exists(convert)) GTEST_SKIP() << "ImageMagick is not installed (scripts/setup installs it)";
    const int width = 7, height = 5;  // 21 bytes a row: 3 padding bytes
    int32_t image = PatternImage(width, height);
    ASSERT_TRUE(SaveImageAsBmp(image, "decoded"));
    ReleaseImage(image);
    // convert writes raw 8-bit red, green and blue triples top-down with no row padding, so the
    // offsets below need no stride.
    std::string command = std::string(convert) + " decoded.bmp -depth 8 rgb:decoded.rgb";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string rgb = ReadFileBytes("decoded.rgb");
    ASSERT_EQ(rgb.size(), static_cast<size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t colour = PatternColour(x, y);
            size_t at = 3 * (static_cast<size_t>(y) * width + x);
            ASSERT_EQ(static_cast<uint8_t>(rgb[at]), (colour >> 16) & 0xFF) << x << "," << y;
            ASSERT_EQ(static_cast<uint8_t>(rgb[at + 1]), (colour >> 8) & 0xFF) << x << "," << y;
            ASSERT_EQ(static_cast<uint8_t>(rgb[at + 2]), colour & 0xFF) << x << "," << y;
        }
}

}  // namespace
