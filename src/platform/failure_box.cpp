// The failure box, drawn with the platform's lines and font on a picture that is
// not the screen image.
#include "platform/failure_box.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

namespace {

constexpr uint32_t kFace = 0xFFD4D0C8u;    // the box
constexpr uint32_t kEdge = 0xFF404040u;    // its double frame
constexpr uint32_t kButton = 0xFFF0F0F0u;  // the buttons
constexpr uint32_t kInk = 0xFF000000u;     // text and button frames
constexpr int kCellW = 8, kCellH = 16;

// Drawing goes to image instead of the screen image while this lives: the viewport
// covers the whole image and no world window is set. The raster state and the text
// colours are put back as they were at the end.
class BorrowedScreen {
public:
    explicit BorrowedScreen(raster::Image& image)
        : saved_(raster::g_screen), foreground_(ForegroundColour()), background_(BackgroundColour()) {
        raster::g_screen.image = &image;
        raster::g_screen.handle = 0;
        raster::ResetViewForScreen();
    }
    ~BorrowedScreen() {
        raster::g_screen = saved_;
        SetColor(foreground_, background_);
    }
    BorrowedScreen(const BorrowedScreen&) = delete;
    BorrowedScreen& operator=(const BorrowedScreen&) = delete;

private:
    raster::Screen saved_;
    uint32_t foreground_, background_;
};

// The lines of text, each at most maxChars long.
std::vector<std::string> BoxLines(const std::string& text, int maxChars) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (static_cast<int>(line.size()) > maxChars) {
            lines.push_back(line.substr(0, maxChars));
            line.erase(0, maxChars);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void FilledBox(const PixelRect& r, uint32_t face, uint32_t frame) {
    DrawLine(r.x1, r.y1, r.x2, r.y2, face, LineKind::FilledBox);
    DrawLine(r.x1, r.y1, r.x2, r.y2, frame, LineKind::Box);
}

}  // namespace

void DrawFailureBox(Frame& picture, const std::string& text, PixelRect& yes, PixelRect& no) {
    yes = no = PixelRect{};
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        return;
    raster::Image image;
    image.width = picture.width;
    image.height = picture.height;
    image.pixels = std::move(picture.pixels);
    {
        BorrowedScreen borrowed(image);
        const std::vector<std::string> lines = BoxLines(text, std::max(20, (picture.width - 48) / kCellW));
        int chars = 24;  // room for the buttons at least
        for (const std::string& l : lines) chars = std::max(chars, static_cast<int>(l.size()));
        const int boxW = chars * kCellW + 32;
        const int boxH = 16 + static_cast<int>(lines.size()) * kCellH + 16 + 24 + 16;
        const int bx = std::max(0, (picture.width - boxW) / 2);
        const int by = std::max(0, (picture.height - boxH) / 2);
        const PixelRect box{bx, by, bx + boxW - 1, by + boxH - 1};
        FilledBox(box, kFace, kEdge);
        DrawLine(box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1, kEdge, LineKind::Box);
        SetColor(kInk, kFace);
        for (size_t i = 0; i < lines.size(); ++i) DrawTextAt(bx + 16, by + 16 + static_cast<int>(i) * kCellH, lines[i]);

        const int buttonW = 72, buttonH = 24, gap = 24;
        const int buttonsY = by + boxH - 16 - buttonH;
        const int yesX = bx + (boxW - 2 * buttonW - gap) / 2;
        yes = PixelRect{yesX, buttonsY, yesX + buttonW - 1, buttonsY + buttonH - 1};
        no = PixelRect{yesX + buttonW + gap, buttonsY, yesX + 2 * buttonW + gap - 1, buttonsY + buttonH - 1};
        SetColor(kInk, kButton);
        for (const auto& [button, label] : {std::pair{yes, std::string("Yes")}, std::pair{no, std::string("No")}}) {
            FilledBox(button, kButton, kInk);
            const int labelW = static_cast<int>(label.size()) * kCellW;
            DrawTextAt(button.x1 + (buttonW - labelW) / 2, button.y1 + 4, label);
        }
    }
    picture.pixels = std::move(image.pixels);
}
