// The window host. freeglut's loop runs on the main thread and only shows frames
// and queues input; the program runs on a thread of its own and meets the window
// through the hand-over below (frames, title, size, failure box) and the key and
// mouse queues. The desktop capture reads the X11 root window on the program
// thread through a connection of its own. The failure box is drawn on the program
// thread too, over a copy of the picture the window shows.
#include "platform/glut_host.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/failure_box.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/tone.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends the process at once: the program thread may be anywhere, so no static
// destructors run under its feet.
[[noreturn]] void FastExit(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(code);
}

// A small picture of a comet passing a planet, for the window's icon.
std::vector<unsigned long> IconData() {
    const int n = 32;
    std::vector<unsigned long> data = {static_cast<unsigned long>(n), static_cast<unsigned long>(n)};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            uint32_t c = 0xFF000028u;
            const double px = x + 0.5, py = y + 0.5;
            if (std::hypot(px - 6, py - 30) < 15) c = 0xFF2A5FD0u;
            // The tail: a fading band up and right from the head.
            const double t = ((px - 20) + (10 - py)) / std::sqrt(2.0);
            const double d = std::fabs((px - 20) - (10 - py)) / std::sqrt(2.0);
            if (t > 0 && t < 16 && d < 1.0 + t / 8) {
                const int v = std::clamp(static_cast<int>(255 - t * 12), 60, 255);
                c = 0xFF000000u | (static_cast<uint32_t>(v) << 16) | (static_cast<uint32_t>(v) << 8) | 0x40u;
            }
            if (std::hypot(px - 20, py - 10) < 3.2) c = 0xFFFFFFFFu;
            data.push_back(c);
        }
    }
    return data;
}

// ---------------------------------------------------------------- X11 errors

std::atomic<Display*> g_captureDisplay{nullptr};
std::atomic<bool> g_captureFailed{false};
int (*g_previousErrorHandler)(Display*, XErrorEvent*) = nullptr;

// A failed desktop read must not end the program; every other error goes on as before.
int XErrorHandlerFn(Display* display, XErrorEvent* error) {
    if (display == g_captureDisplay.load()) {
        g_captureFailed = true;
        return 0;
    }
    return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
}

// ---------------------------------------------------------------- the host

class GlutHost : public Host {
public:
    explicit GlutHost(void (*program)()) : program_(program) {}

    void Open(int& argc, char** argv);
    void StartProgram() {
        std::thread([this] {
            program_();
            FastExit(0);
        }).detach();
    }

    // ---- program thread
    // The window only ever gets a picture as it stood at a PresentFrame. A present
    // copies the screen image for the window while the window has taken the last
    // picture, and once more in its place while it has not; so a scene that presents
    // far faster than the window takes pictures (a close-up with labels presents once
    // per label) copies at most twice for each picture the window takes. A present
    // beyond that waits uncopied: the next key or mouse poll after the window took
    // its picture hands it over, but only while nothing has been drawn into the
    // screen image since. Once the program draws again it is given up, and the next
    // present takes its place.
    void PresentFrame(const uint32_t* pixels, int width, int height) override {
        {
            std::lock_guard<std::mutex> lock(m_);
            if (hasPending_ && replacedSinceTake_) {
                deferred_ = true;
                deferredPixels_ = pixels;
                deferredW_ = width;
                deferredH_ = height;
                return;
            }
        }
        HandOver(pixels, width, height);
    }
    // force: hand the waiting present over even though the window has not taken the
    // last picture (the failure box and the desktop capture need the newest one).
    void FlushDeferred(bool force) {
        if (!deferred_) return;
        if (raster::g_screen.drawnSincePresent) {
            deferred_ = false;  // the screen image is no longer as presented
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_);
            if (hasPending_ && replacedSinceTake_ && !force) return;
        }
        HandOver(deferredPixels_, deferredW_, deferredH_);
    }
    void HandOver(const uint32_t* pixels, int width, int height) {
        deferred_ = false;
        spare_.width = width;
        spare_.height = height;
        spare_.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
        std::lock_guard<std::mutex> lock(m_);
        std::swap(spare_, pending_);
        if (hasPending_) replacedSinceTake_ = true;
        hasPending_ = true;
        presented_ = true;
        ++presentedSeq_;
    }
    void ScreenResized(int width, int height) override {
        std::lock_guard<std::mutex> lock(m_);
        imageW_ = width;
        imageH_ = height;
        sizeDirty_ = true;
    }
    void SetLiveImage(const uint32_t* pixels, int width, int height) override {
        std::lock_guard<std::mutex> lock(m_);
        live_ = pixels;
        liveW_ = width;
        liveH_ = height;
    }
    std::string PollKey() override {
        FlushDeferred(false);
        std::lock_guard<std::mutex> lock(inputM_);
        if (keys_.empty()) return "";
        std::string key = keys_.front();
        keys_.pop_front();
        return key;
    }
    bool NextMouseEvent(MouseEvent& event) override {
        FlushDeferred(false);
        std::lock_guard<std::mutex> lock(inputM_);
        if (mouse_.empty()) return false;
        event = mouse_.front();
        mouse_.pop_front();
        return true;
    }
    void SetTitle(const std::string& text) override {
        std::lock_guard<std::mutex> lock(m_);
        title_ = text;
        titleDirty_ = true;
    }
    void SetIcon() override {
        std::lock_guard<std::mutex> lock(m_);
        iconWanted_ = true;
    }
    void PlaceWindow(int x, int y) override {
        std::lock_guard<std::mutex> lock(m_);
        placeX_ = x;
        placeY_ = y;
        placeDirty_ = true;
    }
    void SetFullScreen(bool on) override {
        std::lock_guard<std::mutex> lock(m_);
        if (on != fullScreen_) fullDirty_ = true;
        fullScreen_ = on;
    }
    void DesktopSize(int& width, int& height) override {
        width = height = 0;
        Display* d = CaptureDisplay();
        if (!d) return;
        width = DisplayWidth(d, DefaultScreen(d));
        height = DisplayHeight(d, DefaultScreen(d));
    }
    void CaptureDesktop(int x1, int y1, int x2, int y2, Frame& frame) override;
    void LocalTime(int& y, int& mo, int& d, int& h, int& mi, int& s) override {
        std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        y = t.tm_year + 1900;
        mo = t.tm_mon + 1;
        d = t.tm_mday;
        h = t.tm_hour;
        mi = t.tm_min;
        s = t.tm_sec;
    }
    void PlayTone() override { QueueShortTone(); }
    bool AskFailure(const std::string& text) override {
        FlushDeferred(true);
        Frame box;
        {
            // The newest picture: presented, or already on the window.
            std::lock_guard<std::mutex> lock(m_);
            box = hasPending_ ? pending_ : shown_;
            if (box.pixels.empty()) {
                box.width = imageW_;
                box.height = imageH_;
                box.pixels.assign(static_cast<size_t>(imageW_) * imageH_, 0xFF000000u);
            }
        }
        PixelRect yes, no;
        DrawFailureBox(box, text, yes, no);
        std::unique_lock<std::mutex> lock(m_);
        askBox_ = std::move(box);
        askYes_ = yes;
        askNo_ = no;
        answered_ = false;
        askPending_ = true;
        cv_.wait(lock, [this] { return answered_; });
        askPending_ = false;
        return answer_;
    }
    [[noreturn]] void Exit() override { FastExit(0); }

    // ---- window thread
    void OnTimer();
    void OnDisplay();
    void OnReshape(int w, int h) {
        winW_ = std::max(w, 1);
        winH_ = std::max(h, 1);
        glViewport(0, 0, winW_, winH_);
        glutPostRedisplay();
    }
    void OnKeyboard(unsigned char key);
    void OnSpecial(int key);
    void OnMouse(int button, int state, int x, int y);
    void OnMotion(int x, int y) { QueueMouse(x, y); }

private:
    Display* CaptureDisplay() {
        if (!captureDisplay_ && !captureOpenFailed_) {
            captureDisplay_ = XOpenDisplay(nullptr);
            captureOpenFailed_ = captureDisplay_ == nullptr;
            g_captureDisplay = captureDisplay_;
        }
        return captureDisplay_;
    }
    void PushKey(const std::string& key) {
        std::lock_guard<std::mutex> lock(inputM_);
        if (keys_.size() < 15) keys_.push_back(key);  // a 16th key is dropped
    }
    // Where the picture lies in the window: as large as fits, square pixels, centred.
    void ImageRect(double& x, double& y, double& w, double& h, double& scale) const {
        if (texW_ <= 0 || texH_ <= 0) {  // nothing shown yet: window pixels
            x = y = 0;
            w = winW_;
            h = winH_;
            scale = 1;
            return;
        }
        const int iw = texW_, ih = texH_;
        scale = std::min(static_cast<double>(winW_) / iw, static_cast<double>(winH_) / ih);
        w = iw * scale;
        h = ih * scale;
        x = std::floor((winW_ - w) / 2);
        y = std::floor((winH_ - h) / 2);
    }
    bool ToImage(int wx, int wy, int& ix, int& iy) const {
        double x, y, w, h, scale;
        ImageRect(x, y, w, h, scale);
        if (scale <= 0) return false;
        ix = static_cast<int>(std::floor((wx - x) / scale));
        iy = static_cast<int>(std::floor((wy - y) / scale));
        return true;
    }
    void QueueMouse(int wx, int wy) {
        int ix, iy;
        if (!ToImage(wx, wy, ix, iy)) return;
        std::lock_guard<std::mutex> lock(inputM_);
        // Motion piles up where the program does not read the mouse: keep the newest.
        if (mouse_.size() >= 64) mouse_.pop_front();
        mouse_.push_back(MouseEvent{ix, iy, leftDown_});
    }
    void Answer(bool yes) {
        {
            std::lock_guard<std::mutex> lock(m_);
            answer_ = yes;
            answered_ = true;
        }
        cv_.notify_all();
        boxVisible_ = false;
        upload_ = true;
        glutPostRedisplay();
    }

    void (*program_)();

    // Hand-over between the threads, guarded by m_.
    std::mutex m_;
    std::condition_variable cv_;
    Frame pending_;
    bool hasPending_ = false;
    bool replacedSinceTake_ = false;  // a present replaced pending_ before the window took it
    bool presented_ = false;
    long presentedSeq_ = 0, displayedSeq_ = 0;
    const uint32_t* live_ = nullptr;
    int liveW_ = 0, liveH_ = 0;
    std::string title_;
    bool titleDirty_ = false, iconWanted_ = false, iconDone_ = false;
    int placeX_ = 0, placeY_ = 0;
    bool placeDirty_ = false;
    int imageW_ = 1777, imageH_ = 1000;
    bool sizeDirty_ = false, fullScreen_ = false, fullDirty_ = false;
    Frame askBox_;  // the picture with the failure box over it
    PixelRect askYes_, askNo_;
    bool askPending_ = false, answered_ = false, answer_ = true;

    // Input queues, guarded by inputM_.
    std::mutex inputM_;
    std::deque<std::string> keys_;
    std::deque<MouseEvent> mouse_;

    // Program thread only.
    Frame spare_;
    bool deferred_ = false;  // a present not yet handed over, of these pixels:
    const uint32_t* deferredPixels_ = nullptr;
    int deferredW_ = 0, deferredH_ = 0;
    Display* captureDisplay_ = nullptr;
    bool captureOpenFailed_ = false;

    // Window thread only.
    Frame shown_;     // the picture the window shows
    Frame composed_;  // the picture with the failure box over it
    long shownSeq_ = 0;
    bool boxVisible_ = false;
    PixelRect yesButton_, noButton_;
    GLuint texture_ = 0;
    int texW_ = 0, texH_ = 0;
    bool upload_ = false;
    int winW_ = 1777, winH_ = 1000;
    bool leftDown_ = false;
    Clock::time_point lastLive_{};
};

GlutHost* g_window = nullptr;

void GlutHost::Open(int& argc, char** argv) {
    glutInit(&argc, argv);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(imageW_, imageH_);
    glutCreateWindow("");
    g_previousErrorHandler = XSetErrorHandler(XErrorHandlerFn);
    glGenTextures(1, &texture_);
    glutDisplayFunc([] { g_window->OnDisplay(); });
    glutReshapeFunc([](int w, int h) { g_window->OnReshape(w, h); });
    glutKeyboardFunc([](unsigned char k, int, int) { g_window->OnKeyboard(k); });
    glutSpecialFunc([](int k, int, int) { g_window->OnSpecial(k); });
    glutMouseFunc([](int b, int s, int x, int y) { g_window->OnMouse(b, s, x, y); });
    glutMotionFunc([](int x, int y) { g_window->OnMotion(x, y); });
    glutPassiveMotionFunc([](int x, int y) { g_window->OnMotion(x, y); });
    // Closing the window ends the program at once.
    glutCloseFunc([] { FastExit(0); });
    glutTimerFunc(8, [](int) { g_window->OnTimer(); }, 0);
}

void GlutHost::OnTimer() {
    bool redraw = false;
    {
        std::lock_guard<std::mutex> lock(m_);
        if (titleDirty_) {
            glutSetWindowTitle(title_.c_str());
            titleDirty_ = false;
        }
        if (iconWanted_ && !iconDone_) {
            iconDone_ = true;
            Display* d = glXGetCurrentDisplay();
            GLXDrawable w = glXGetCurrentDrawable();
            if (d && w) {
                std::vector<unsigned long> icon = IconData();
                XChangeProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(icon.data()), static_cast<int>(icon.size()));
                XFlush(d);
            }
        }
        if (fullDirty_) {
            fullDirty_ = false;
            if (fullScreen_) {
                glutFullScreen();
            } else {
                glutLeaveFullScreen();
                sizeDirty_ = placeDirty_ = true;
            }
        }
        if (sizeDirty_ && !fullScreen_) glutReshapeWindow(imageW_, imageH_);
        if (placeDirty_ && !fullScreen_) glutPositionWindow(placeX_, placeY_);
        sizeDirty_ = placeDirty_ = false;
        if (hasPending_) {
            std::swap(shown_, pending_);
            hasPending_ = false;
            replacedSinceTake_ = false;
            shownSeq_ = presentedSeq_;
            redraw = true;
        } else if (!presented_ && live_ && !boxVisible_ && Clock::now() - lastLive_ >= std::chrono::milliseconds(32)) {
            // Before the first presentation the window follows the screen image itself.
            lastLive_ = Clock::now();
            shown_.width = liveW_;
            shown_.height = liveH_;
            shown_.pixels.assign(live_, live_ + static_cast<size_t>(liveW_) * static_cast<size_t>(liveH_));
            redraw = true;
        }
        if (askPending_ && !answered_ && !boxVisible_) {
            boxVisible_ = true;
            composed_ = std::move(askBox_);
            yesButton_ = askYes_;
            noButton_ = askNo_;
            redraw = true;
        }
    }
    if (redraw) {
        upload_ = true;
        glutPostRedisplay();
    }
    glutTimerFunc(8, [](int) { g_window->OnTimer(); }, 0);
}

void GlutHost::OnDisplay() {
    if (upload_) {
        upload_ = false;
        const Frame& f = boxVisible_ ? composed_ : shown_;
        if (f.width > 0 && f.height > 0 && f.pixels.size() == static_cast<size_t>(f.width) * f.height) {
            glBindTexture(GL_TEXTURE_2D, texture_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            if (f.width != texW_ || f.height != texH_) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, f.width, f.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                             f.pixels.data());
                texW_ = f.width;
                texH_ = f.height;
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, f.width, f.height, GL_BGRA, GL_UNSIGNED_BYTE,
                                f.pixels.data());
            }
        }
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (texW_ > 0) {
        double x, y, w, h, scale;
        ImageRect(x, y, w, h, scale);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, winW_, winH_, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // One image pixel per window pixel stays exact; a scaled picture is smoothed.
        const GLint filter = scale == 1.0 ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glBegin(GL_QUADS);
        glTexCoord2d(0, 0);
        glVertex2d(x, y);
        glTexCoord2d(1, 0);
        glVertex2d(x + w, y);
        glTexCoord2d(1, 1);
        glVertex2d(x + w, y + h);
        glTexCoord2d(0, 1);
        glVertex2d(x, y + h);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    }
    glutSwapBuffers();
    glFinish();
    if (Display* d = glXGetCurrentDisplay()) XSync(d, False);
    {
        std::lock_guard<std::mutex> lock(m_);
        displayedSeq_ = shownSeq_;
    }
    cv_.notify_all();
}

void GlutHost::OnKeyboard(unsigned char key) {
    if (boxVisible_) {
        if (key == 'y' || key == 'Y' || key == 13) Answer(true);
        if (key == 'n' || key == 'N' || key == 27) Answer(false);
        return;
    }
    if (key == 0) return;  // would read as the start of an extended key
    if (key == 127) {
        PushKey(std::string(1, '\0') + static_cast<char>(83));  // Delete
        return;
    }
    PushKey(std::string(1, static_cast<char>(key)));
}

void GlutHost::OnSpecial(int key) {
    if (boxVisible_) return;
    int scan = 0;
    if (key >= GLUT_KEY_F1 && key <= GLUT_KEY_F10) scan = 59 + (key - GLUT_KEY_F1);
    else if (key == GLUT_KEY_F11) scan = 133;
    else if (key == GLUT_KEY_F12) scan = 134;
    else if (key == GLUT_KEY_HOME) scan = 71;
    else if (key == GLUT_KEY_UP) scan = 72;
    else if (key == GLUT_KEY_PAGE_UP) scan = 73;
    else if (key == GLUT_KEY_LEFT) scan = 75;
    else if (key == GLUT_KEY_RIGHT) scan = 77;
    else if (key == GLUT_KEY_END) scan = 79;
    else if (key == GLUT_KEY_DOWN) scan = 80;
    else if (key == GLUT_KEY_PAGE_DOWN) scan = 81;
    else if (key == GLUT_KEY_INSERT) scan = 82;
    else if (key == GLUT_KEY_DELETE) scan = 83;
    if (scan) PushKey(std::string(1, '\0') + static_cast<char>(scan));
}

void GlutHost::OnMouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON) return;
    leftDown_ = state == GLUT_DOWN;
    if (boxVisible_) {
        int ix, iy;
        if (leftDown_ && ToImage(x, y, ix, iy)) {
            if (yesButton_.Holds(ix, iy)) Answer(true);
            else if (noButton_.Holds(ix, iy)) Answer(false);
        }
        return;
    }
    QueueMouse(x, y);
}

void GlutHost::CaptureDesktop(int x1, int y1, int x2, int y2, Frame& frame) {
    frame.width = x2 - x1 + 1;
    frame.height = y2 - y1 + 1;
    frame.pixels.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height), 0xFF000000u);
    FlushDeferred(true);
    {
        // The capture follows a presentation: let the window show that frame first.
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait_for(lock, std::chrono::milliseconds(250), [this] { return displayedSeq_ >= presentedSeq_; });
    }
    Display* d = CaptureDisplay();
    if (!d) return;
    g_captureFailed = false;
    XImage* image = XGetImage(d, DefaultRootWindow(d), x1, y1, static_cast<unsigned>(frame.width),
                              static_cast<unsigned>(frame.height), AllPlanes, ZPixmap);
    XSync(d, False);
    if (!image || g_captureFailed) {
        if (image) XDestroyImage(image);
        return;
    }
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    auto channel = [](unsigned long pixel, unsigned long mask) -> uint32_t {
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        const unsigned long max = mask >> shift;
        return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / max);
    };
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* out = frame.pixels.data() + static_cast<size_t>(y) * frame.width;
        if (direct) {
            const char* row = image->data + static_cast<size_t>(y) * image->bytes_per_line;
            for (int x = 0; x < frame.width; ++x) {
                uint32_t p;
                std::memcpy(&p, row + 4 * static_cast<size_t>(x), 4);
                out[x] = 0xFF000000u | (p & 0xFFFFFFu);
            }
        } else {
            for (int x = 0; x < frame.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                out[x] = 0xFF000000u | (channel(p, image->red_mask) << 16) | (channel(p, image->green_mask) << 8) |
                         channel(p, image->blue_mask);
            }
        }
    }
    XDestroyImage(image);
}

}  // namespace

int RunWindowHost(int argc, char** argv, void (*program)()) {
    XInitThreads();
    static GlutHost host(program);
    g_window = &host;
    SetHost(&host);
    host.Open(argc, argv);
    host.StartProgram();
    glutMainLoop();
    FastExit(0);
}
