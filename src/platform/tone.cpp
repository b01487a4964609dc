// The short tone on the default audio output, through PortAudio.
#include "platform/tone.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <portaudio.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

// The stream is opened on first use on a thread of its own, so that a slow or
// missing audio device never holds up the program.
class Tone {
public:
    void Play() {
        if (failed_) return;
        remaining_ += static_cast<long>(std::lround(kRate * 5.0 / 18.2));
        std::call_once(opened_, [this] { std::thread([this] { Open(); }).detach(); });
    }

private:
    static constexpr double kRate = 44100;
    static constexpr double kFrequency = 900;

    static void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
    static void QuietJack(const char*) {}

    void Open() {
        // Probing for devices that are not there fills standard error, where the
        // failure reports go; the tone is silent then anyway.
        snd_lib_error_set_handler(&Tone::QuietAlsa);
        jack_set_error_function(&Tone::QuietJack);
        jack_set_info_function(&Tone::QuietJack);
        if (Pa_Initialize() != paNoError) {
            Fail(false);
            return;
        }
        if (Pa_OpenDefaultStream(&stream_, 0, 1, paFloat32, kRate, paFramesPerBufferUnspecified, &Tone::Callback,
                                 this) != paNoError) {
            Fail(true);
            return;
        }
        if (Pa_StartStream(stream_) != paNoError) {
            Pa_CloseStream(stream_);
            Fail(true);
        }
    }

    void Fail(bool initialised) {
        if (initialised) Pa_Terminate();
        failed_ = true;
        remaining_ = 0;
    }

    static int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                        PaStreamCallbackFlags, void* user) {
        Tone& t = *static_cast<Tone*>(user);
        float* out = static_cast<float*>(output);
        long left = t.remaining_.load();
        const long n = std::min<long>(left, static_cast<long>(frames));
        const double step = 2 * M_PI * kFrequency / kRate;
        for (long i = 0; i < static_cast<long>(frames); ++i) {
            if (i < n) {
                out[i] = static_cast<float>(0.3 * std::sin(t.phase_));
                t.phase_ += step;
                if (t.phase_ > 2 * M_PI) t.phase_ -= 2 * M_PI;
            } else {
                out[i] = 0;
            }
        }
        if (n > 0) t.remaining_ -= n;
        return paContinue;
    }

    std::once_flag opened_;
    std::atomic<bool> failed_{false};
    std::atomic<long> remaining_{0};
    double phase_ = 0;
    PaStream* stream_ = nullptr;
};

}  // namespace

void QueueShortTone() {
    // Never destroyed: the audio thread may still call into it as the process ends.
    static Tone* const tone = new Tone;
    tone->Play();
}
