// The image-saving dialog: a modal panel over the running scene in which the user
// chooses with the mouse or the keys how many screen images to save, how many
// frames lie between two saves and the file-name prefix, and begins or cancels.
// It only chooses; the core's frame loop does the saving. Every position is a pixel
// of the screen image: the panel's viewport and its downward world window have the
// same corners.
#include <string>

#include "core/scene_table.h"
#include "views/views.h"

namespace {

// The panel at its fixed place on the full-size image.
constexpr double kPanelX1 = 400, kPanelY1 = 250, kPanelX2 = 765, kPanelY2 = 780;
// Beyond this many characters further keys are not appended to the prefix.
constexpr size_t kPrefixLimit = 200;

// False while the panel lies wholly off the screen image: nothing is drawn then.
bool g_panelShown = true;

uint32_t Grey(int level) { return MakeColor(level, level, level); }

void Box(double x1, double y1, double x2, double y2, uint32_t colour) {
    DrawLine(x1, y1, x2, y2, colour, LineKind::FilledBox);
}

struct CountItem {
    int16_t count;
    const char* text;
};
constexpr CountItem kCounts[6] = {{1, " Save Next Image Only "}, {50, " Save 50 images "},
                                  {100, " Save 100 images "},    {500, " Save 500 images "},
                                  {1000, " Save 1,000 images "}, {10000, " Save 10,000 images "}};

struct IntervalItem {
    int16_t value;
    const char* number;
    float numberX;  // where the number above the box starts
    float markX;    // where the box's "X" starts
};
constexpr IntervalItem kIntervals[7] = {{1, "1", 428, 428},       {5, "5", 473, 476},
                                        {10, "10", 520, 524},     {100, "100", 563, 572},
                                        {500, "500", 611, 620},   {1000, "1000", 657, 668},
                                        {2000, "2000 ", 706, 716}};

// The boxes' x ranges, in the order of items 7 to 13, for the hover and the click.
struct Range {
    int lo, hi;
};
constexpr Range kIntervalColumns[7] = {{421, 441}, {470, 490}, {520, 540}, {565, 585},
                                       {615, 635}, {663, 683}, {710, 730}};

bool In(double v, int lo, int hi) { return v >= lo && v <= hi; }

// Items 1 to 13: the count or the interval that they stand for.
void ChooseItem(int item) {
    if (item >= 1 && item <= 6) ImagesToSave = kCounts[item - 1].count;
    if (item >= 7 && item <= 13) SaveInterval = kIntervals[item - 7].value;
}

enum class Outcome { Stay, Begin, Cancel, Leave };

void Hover(double x, double y) {
    if (!(x >= 420 && x <= 720)) return;
    for (int k = 0; k < 6; ++k) {
        const int top = 348 + 36 * k;
        if (In(y, top, top + 20) && In(x, 441, 649)) {
            MenuCursor = static_cast<int16_t>(k + 1);
            return;
        }
    }
    if (In(y, 585, 625)) {
        for (int i = 0; i < 7; ++i) {
            if (In(x, kIntervalColumns[i].lo, kIntervalColumns[i].hi)) {
                MenuCursor = static_cast<int16_t>(7 + i);
                return;
            }
        }
    }
    if (In(y, 640, 680) && In(x, 421, 739)) {
        MenuCursor = 14;
    } else if (In(y, 700, 725) && In(x, 421, 534)) {
        MenuCursor = 15;
    } else if (In(y, 700, 725) && In(x, 536, 734)) {
        MenuCursor = 16;
    }
}

// The left button is down: the first row whose y range holds y decides.
Outcome Click(double x, double y) {
    for (int k = 0; k < 6; ++k) {
        const int top = 348 + 36 * k;
        if (In(y, top, top + 20)) {
            if (MenuCursor == k + 1) ImagesToSave = kCounts[k].count;
            return Outcome::Stay;
        }
    }
    if (In(y, 585, 625)) {
        for (int i = 0; i < 7; ++i)
            if (In(x, kIntervalColumns[i].lo, kIntervalColumns[i].hi)) SaveInterval = kIntervals[i].value;
        return Outcome::Stay;
    }
    if (In(y, 640, 680)) {
        if (In(x, 421, 739)) MenuCursor = 14;
        return Outcome::Stay;
    }
    if (In(y, 698, 725)) {
        if (In(x, 421, 534)) return Outcome::Cancel;
        if (In(x, 571, 739)) return Outcome::Begin;
    }
    return Outcome::Stay;
}

// A one-byte key on the file-name row.
void EditPrefix(int byte, const std::string& entryPrefix) {
    if (byte == 27) {
        ImagePrefix = entryPrefix;
    } else if (byte == 8) {
        if (!ImagePrefix.empty()) ImagePrefix.pop_back();
    } else if (byte == 32 || (byte >= 43 && byte <= 57) || (byte >= 65 && byte <= 122)) {
        if (ImagePrefix.size() < kPrefixLimit) ImagePrefix += static_cast<char>(byte);
    }
}

// Capital letters share their codes with the extended keys listed beside them.
Outcome KeyCommand(float code) {
    const int key = static_cast<int>(code);
    switch (key) {
        case 71: MenuCursor = 1; break;  // Home, G
        case 72:                         // Up, H
        case 73:                         // PgUp, I
        case 75:                         // Left, K
            if (MenuCursor >= 2 && MenuCursor <= 16) MenuCursor = static_cast<int16_t>(MenuCursor - 1);
            break;
        case 80:  // Down, P
        case 81:  // PgDn, Q
        case 77:  // Right, M
            if (MenuCursor >= 1 && MenuCursor <= 15) MenuCursor = static_cast<int16_t>(MenuCursor + 1);
            break;
        case 79: MenuCursor = 16; break;  // End, O
        case 32:
            if (MenuCursor == 15) return Outcome::Cancel;
            if (MenuCursor == 16) return Outcome::Begin;
            ChooseItem(MenuCursor);
            break;
        case 27: ImagesToSave = 0; return Outcome::Leave;
        case 13:
            if (MenuCursor == 15) ImagesToSave = 0;
            return Outcome::Leave;
        default: break;
    }
    return Outcome::Stay;
}

}  // namespace

void DrawCheckBox(const float& x, const float& y, const std::string& mark) {
    Box(x - 24, y - 1, x - 8, y + 17, MakeColor(0, 0, 0));
    Box(x - 23, y, x - 9, y + 16, Grey(240));
    SetColor(MakeColor(0, 255, 0), Grey(240));
    if (mark == "Yes") DrawTextAt(x - 19, y + 1.5f, "X");
    SetColor(MakeColor(0, 0, 0), Grey(220));
}

void DrawButtonFrame(const float& x, const float& y, const float& width) {
    Box(x - 3, y - 7, x + width + 3, y + 21, MakeColor(0, 0, 0));
    Box(x - 2, y - 6, x + width + 2, y + 20, MakeColor(110, 110, 0));
    Box(x - 1, y - 5, x + width + 1, y + 19, MakeColor(200, 180, 180));
    Box(x, y - 4, x + width, y + 18, Grey(220));
}

void DrawImageSavingMenu() {
    if (!g_panelShown) {
        SetColor(MakeColor(25, 125, 25), Grey(220));
        PresentFrame();
        return;
    }
    const uint32_t black = MakeColor(0, 0, 0);
    const float rowX = 465, firstRowY = 350, rowPitch = 36, firstBoxX = 448, boxPitch = 48;

    SetColor(black, Grey(230));
    DrawTextAt(410, 740, "Use cursors to move    Space Bar to select");
    DrawTextAt(410, 760, "   Esc cancels    Return starts saving");

    for (int k = 1; k <= 6; ++k) {
        const float y = firstRowY + rowPitch * static_cast<float>(k - 1);
        const std::string mark = ImagesToSave == kCounts[k - 1].count ? "Yes" : "";
        DrawCheckBox(rowX, y, mark);
        if (MenuCursor == k) SetColor(MakeColor(145, 100, 0), Grey(210));
        DrawTextAt(480, y, kCounts[k - 1].text);
    }

    const float boxY = firstRowY + 7 * rowPitch;
    if (MenuCursor >= 7 && MenuCursor <= 13)
        SetColor(MakeColor(175, 120, 0), Grey(210));
    else
        SetColor(black, Grey(220));
    DrawTextAt(465, 564, " How Many Seconds Between Saves ");
    for (int i = 7; i <= 13; ++i) {
        const IntervalItem& item = kIntervals[i - 7];
        const float x = firstBoxX + boxPitch * static_cast<float>(i - 7);
        SetColor(black, Grey(220));
        DrawCheckBox(x, boxY, "");
        if (MenuCursor == i) SetColor(MakeColor(255, 0, 0), Grey(220));
        DrawTextAt(item.numberX, 582, item.number);
        SetColor(MakeColor(0, 255, 0), Grey(220));
        if (SaveInterval == item.value) DrawTextAt(item.markX, 603.5, "X");
    }

    const bool onName = MenuCursor == 14;
    if (onName)
        SetColor(MakeColor(145, 100, 0), Grey(210));
    else
        SetColor(black, Grey(220));
    DrawTextAt(430, firstRowY + 8 * rowPitch, " Change File name ");
    Box(420, 655, 730, 675, Grey(250));
    const float nameY = firstRowY + 8.5f * rowPitch;
    if (onName) {
        Box(400, 739, 765, 780, Grey(230));
        SetColor(MakeColor(145, 100, 0), Grey(230));
        DrawTextAt(410, 760, "  Esc restores file name to original");
        SetColor(MakeColor(145, 100, 0), Grey(150));
        DrawTextAt(425, nameY, ImagePrefix + " ");
    }
    // Over all but the last cell of the grey one: a grey text cursor after the name.
    SetColor(black, MakeColor(255, 255, 255));
    DrawTextAt(425, nameY, ImagePrefix);

    const float buttonY = static_cast<float>(350 + 9.8 * 36);
    DrawButtonFrame(420, buttonY, 125);
    SetColor(MakeColor(125, 25, 25), Grey(MenuCursor == 15 ? 190 : 220));
    DrawTextAt(429, buttonY, "Cancel Saving");
    DrawButtonFrame(570, buttonY, 170);
    SetColor(MakeColor(25, 125, 25), Grey(MenuCursor == 16 ? 190 : 220));
    DrawTextAt(581, buttonY, "Begin Saving Images");

    SetColor(MakeColor(25, 125, 25), Grey(220));
    PresentFrame();
}

void ImageSavingDialog() {
    if (RunningFamily() == SceneFamily::SwiftTuttle) return;

    // On a smaller screen image the panel shows as far as it lies on it.
    g_panelShown = SetPanelViewport(kPanelX1, kPanelY1, kPanelX2, kPanelY2, MakeColor(0, 0, 0),
                                    MakeColor(100, 100, 50), kPanelX1, kPanelY1, kPanelX2, kPanelY2, false);
    if (g_panelShown) {
        Box(400, 250, 765, 780, Grey(220));
        Box(400, 250, 765, 270, Grey(240));
        Box(400, 739, 765, 780, Grey(230));
        SetColor(MakeColor(0, 0, 0), Grey(240));
        DrawTextAt(480, 253, "Kelvara Image Saving");
        SetColor(MakeColor(100, 50, 0), Grey(220));
        DrawTextAt(410, 280, "Hitting  Ctrl P  with graphics running will");
        DrawTextAt(410, 300, "do an immeadiate Save & end multiple saving.");
    }
    for (int n = 0; n < 3; ++n) NextMouseEvent();  // events from before the panel opened

    ImagesToSave = 1;
    MenuCursor = 1;
    const std::string entryPrefix = ImagePrefix;
    DrawImageSavingMenu();

    std::string dialogKey;
    Outcome outcome = Outcome::Stay;
    while (outcome == Outcome::Stay) {
        // A key polled in a pass that handled a mouse event waits for the next pass,
        // which takes no new key and no mouse event but handles it.
        const bool keptKey = !dialogKey.empty();
        if (!keptKey) dialogKey = PollKey();
        if (!keptKey && NextMouseEvent()) {
            const float mouseX = static_cast<float>(MouseEventX());
            const float mouseY = static_cast<float>(MouseEventY());
            const float mouseButton = MouseEventButton() ? -1.0f : 0.0f;
            Hover(mouseX, mouseY);
            if (mouseButton == -1) outcome = Click(mouseX, mouseY);
            if (outcome == Outcome::Stay) DrawImageSavingMenu();
            continue;
        }
        if (dialogKey.empty()) continue;
        if (MenuCursor == 14 && dialogKey.size() == 1) {
            EditPrefix(static_cast<uint8_t>(dialogKey[0]), entryPrefix);
        } else {
            const float dialogKeyCode = static_cast<float>(static_cast<uint8_t>(dialogKey.back()));
            outcome = KeyCommand(dialogKeyCode);
        }
        dialogKey.clear();
        if (outcome == Outcome::Stay) DrawImageSavingMenu();
    }

    if (outcome == Outcome::Cancel) {
        ImagesToSave = 0;
        SaveInterval = 0;
        ImagePrefix = entryPrefix;
    }
    if (g_panelShown) ClearViewport();  // in the last redraw's background, (220, 220, 220)
    ViewportToWholeImage();
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2, true);
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    g_panelShown = true;
}

void ResetImageSavingDialog() { g_panelShown = true; }
