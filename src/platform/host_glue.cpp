// The platform operations that go through the host: presentation, window, keys,
// mouse, desktop capture, files, clock, tone, the failure report and the end of the
// program. Everything here runs on the program thread.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"
#include "platform/raster.h"

// ---------------------------------------------------------------- presentation

void PresentFrame() {
    const raster::Image* screen = raster::FindImage(ScreenImage());
    if (!screen) return;
    CurrentHost().PresentFrame(screen->pixels.data(), screen->width, screen->height);
    // From here on the screen image is as presented until something draws into it.
    raster::g_screen.drawnSincePresent = false;
}

void SetWindowTitle(const std::string& title) { CurrentHost().SetTitle(title); }

void SetWindowIcon() { CurrentHost().SetIcon(); }

void PlaceWindow(int x, int y) { CurrentHost().PlaceWindow(x, y); }

void SetFullScreenMode(bool on) { CurrentHost().SetFullScreen(on); }

// ---------------------------------------------------------------- keyboard and mouse

std::string PollKey() { return CurrentHost().PollKey(); }

// The event taken by the last successful NextMouseEvent.
static MouseEvent g_mouse;

bool NextMouseEvent() {
    MouseEvent event;
    if (!CurrentHost().NextMouseEvent(event)) return false;
    g_mouse = event;
    return true;
}

int MouseEventX() { return g_mouse.x; }
int MouseEventY() { return g_mouse.y; }
bool MouseEventButton() { return g_mouse.button; }

// ---------------------------------------------------------------- desktop capture

int32_t CaptureDesktop(int x1, int y1, int x2, int y2) {
    Host& host = CurrentHost();
    int desktopW = 0, desktopH = 0;
    host.DesktopSize(desktopW, desktopH);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Frame frame;
    if (desktopW > 0 && desktopH > 0) {
        x1 = std::clamp(x1, 0, desktopW - 1);
        x2 = std::clamp(x2, 0, desktopW - 1);
        y1 = std::clamp(y1, 0, desktopH - 1);
        y2 = std::clamp(y2, 0, desktopH - 1);
        host.CaptureDesktop(x1, y1, x2, y2, frame);
    } else {
        // No desktop to read: a single black pixel rather than no image at all.
        x1 = x2 = y1 = y2 = 0;
    }
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    int32_t image = CreateImage(w, h);
    uint32_t* out = ImagePixels(image);
    if (!out) return image;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    const bool complete = frame.width == w && frame.height == h && frame.pixels.size() == n;
    for (size_t i = 0; i < n; ++i) out[i] = complete ? (frame.pixels[i] | 0xFF000000u) : 0xFF000000u;
    return image;
}

// ---------------------------------------------------------------- files

bool FileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string text;
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return false;
    // A line ends at CR, LF, CR LF or LF CR; a last line without an ending counts too.
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            const char partner = c == '\r' ? '\n' : '\r';
            if (i + 1 < text.size() && text[i + 1] == partner) ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return true;
}

namespace {

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".part" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// -1: the folder cannot hold an unnamed file (the named way is used instead).
int WriteUnnamed(const std::string& path, const std::vector<uint8_t>& bytes) {
#ifdef O_TMPFILE
    // The file has no name until it is whole, so a kill while writing leaves nothing.
    int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : 0;
    bool ok = WriteAll(fd, bytes);
    if (ok) {
        // Given a name beside the target only now, then renamed over it at once.
        const std::string temp = TemporaryName(path);
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        ok = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
            ::unlink(temp.c_str());
            ok = false;
        }
    }
    if (::close(fd) != 0) ok = false;
    return ok ? 1 : 0;
#else
    (void)path;
    (void)bytes;
    return -1;
#endif
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    // The new bytes never go under the real name until they are all written, so a
    // failed or interrupted write never leaves an empty or torn file there.
    const int unnamed = WriteUnnamed(path, bytes);
    if (unnamed >= 0) return unnamed == 1;
    const std::string temp = TemporaryName(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// ---------------------------------------------------------------- clock and tone

static std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

void ClockTexts(std::string& date, std::string& time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CurrentHost().LocalTime(year, month, day, hour, minute, second);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d", year);
    date = TwoDigits(month) + "-" + TwoDigits(day) + "-" + buf;
    time = TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

std::string TimeText() {
    std::string date, time;
    ClockTexts(date, time);
    return time;
}

std::string DateText() {
    std::string date, time;
    ClockTexts(date, time);
    return date;
}

void PlayShortTone() { CurrentHost().PlayTone(); }

// ---------------------------------------------------------------- failure and end

void ReportFailure(int number, const std::string& place, const std::string& description) {
    const std::string text = "Error " + std::to_string(number) + "\nPlace: " + place + "\n" + description +
                             "\nContinue?";
    std::fprintf(stderr, "kelvara: error %d at %s: %s\n", number, place.c_str(), description.c_str());
    std::fflush(stderr);
    // Without a host (a unit test of a drawing routine) there is nobody to ask: go on.
    if (!HasHost()) return;
    if (!CurrentHost().AskFailure(text)) CurrentHost().Exit();
}

void EndProgram() {
    SetTextCursor(TextRows(), 1);
    PrintText("Press any key to continue", false);
    PresentFrame();
    while (PollKey().empty()) {
    }
    CurrentHost().Exit();
    std::abort();  // Exit never comes back
}

void ResetPlatformState() {
    SetRandomState(327680);                                 // the generator's first state
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));  // the text colours a new process starts with
    raster::ResetTextForScreen();
    raster::ForgetConcentricDiscs();
    g_mouse = MouseEvent{};
}
