// The Linux console's speaker: KIOCSOUND where allowed, else the console's
// bell escapes (pitch and length set, BEL, defaults back).
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "tone_output.h"

namespace gridwright::platform {

namespace {

constexpr int kTimerHz = 1193180;  // the PC's timer clock
constexpr int kLongestBell = 1999; // the console turns longer bell lengths into "until stopped"

class SpeakerOutput final : public ToneOutput {
public:
    explicit SpeakerOutput(int fd) : fd_(fd) {}

    bool start(int hz, int ms) override {
        if (!is_virtual_console(fd_)) return false;
        if (ioctl(fd_, KIOCSOUND, kTimerHz / hz) == 0) {
            sounding_ = true;
            return true;
        }
        std::string bell = "\x1b[10;" + std::to_string(hz) + "]\x1b[11;" +
                           std::to_string(std::min(ms, kLongestBell)) + "]\a\x1b[10]\x1b[11]";
        return ::write(fd_, bell.data(), bell.size()) == static_cast<ssize_t>(bell.size());
    }

    void stop() override {
        if (sounding_) ioctl(fd_, KIOCSOUND, 0);
        sounding_ = false;
    }

private:
    int fd_;
    bool sounding_ = false;
};

}  // namespace

bool is_virtual_console(int fd) {
    int mode = 0;
    return fd >= 0 && ioctl(fd, KDGETMODE, &mode) == 0;
}

std::unique_ptr<ToneOutput> make_speaker_output(int fd) { return std::make_unique<SpeakerOutput>(fd); }

}  // namespace gridwright::platform
