// The tone player, the choice of outputs and the outputs without a device:
// the log file and the terminal bell.
#include "tone_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {

SoundChoice parse_sound_choice(const char* value) {
    using Kind = SoundChoice::Kind;
    if (!value) return {};
    std::string v = value;
    if (v == "speaker") return {Kind::speaker, {}};
    if (v == "alsa") return {Kind::alsa, {}};
    if (v == "bell") return {Kind::bell, {}};
    if (v == "off") return {Kind::off, {}};
    if (v.rfind("log:", 0) == 0 && v.size() > 4) return {Kind::log, v.substr(4)};
    return {};
}

namespace {

class SteadyClock final : public ToneClock {
public:
    std::int64_t now_ms() override {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    void sleep_ms(std::int64_t ms) override {
        if (ms <= 0) return;
        timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
};

class LogOutput final : public ToneOutput {
public:
    explicit LogOutput(std::string file) : file_(std::move(file)) {}
    bool start(int hz, int ms) override {
        int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return true;  // the log is a record, not a sound: silence goes on
        std::string line = std::to_string(hz) + " " + std::to_string(ms) + "\n";
        ssize_t n = ::write(fd, line.data(), line.size());
        (void)n;
        ::close(fd);
        return true;
    }

private:
    std::string file_;
};

class BellOutput final : public ToneOutput {
public:
    explicit BellOutput(std::function<void()> ring) : ring_(std::move(ring)) {}
    bool start(int, int) override {
        if (!ring_) return false;
        ring_();
        return true;
    }

private:
    std::function<void()> ring_;
};

}  // namespace

ToneClock& steady_clock() {
    static SteadyClock clock;
    return clock;
}

TonePlayer::TonePlayer(std::vector<std::unique_ptr<ToneOutput>> outputs, ToneClock& clock)
    : outputs_(std::move(outputs)), clock_(clock) {}

void TonePlayer::play(int hz, int ms) {
    if (ms <= 0) return;
    std::int64_t end = clock_.now_ms() + ms;
    ToneOutput* sounding = nullptr;
    if (hz > 0) {
        for (auto& out : outputs_) {
            if (out->start(hz, ms)) {
                sounding = out.get();
                break;
            }
        }
    }
    for (std::int64_t now = clock_.now_ms(); now < end; now = clock_.now_ms()) clock_.sleep_ms(end - now);
    if (sounding) sounding->stop();
}

std::unique_ptr<ToneOutput> make_log_output(std::string file) {
    return std::make_unique<LogOutput>(std::move(file));
}

std::unique_ptr<ToneOutput> make_bell_output(std::function<void()> ring) {
    return std::make_unique<BellOutput>(std::move(ring));
}

std::vector<std::unique_ptr<ToneOutput>> outputs_for(const SoundChoice& choice, int tty_fd,
                                                     std::function<void()> ring) {
    using Kind = SoundChoice::Kind;
    std::vector<std::unique_ptr<ToneOutput>> outputs;
    switch (choice.kind) {
    case Kind::automatic:
        if (is_virtual_console(tty_fd)) outputs.push_back(make_speaker_output(tty_fd));
        outputs.push_back(make_alsa_output());
        outputs.push_back(make_bell_output(std::move(ring)));
        break;
    case Kind::speaker:
        outputs.push_back(make_speaker_output(tty_fd));
        break;
    case Kind::alsa:
        outputs.push_back(make_alsa_output());
        break;
    case Kind::bell:
        outputs.push_back(make_bell_output(std::move(ring)));
        break;
    case Kind::off:
        break;
    case Kind::log:
        outputs.push_back(make_log_output(choice.file));
        break;
    }
    return outputs;
}

std::vector<std::int16_t> square_wave(int hz, int rate, std::size_t count) {
    constexpr std::int16_t kLevel = 6000;
    std::vector<std::int16_t> samples(count);
    // Half period k covers samples [k * rate / (2 hz), (k+1) * rate / (2 hz)).
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t half = static_cast<std::uint64_t>(i) * 2u * static_cast<std::uint64_t>(hz) /
                             static_cast<std::uint64_t>(rate);
        samples[i] = (half % 2 == 0) ? kLevel : static_cast<std::int16_t>(-kLevel);
    }
    return samples;
}

}  // namespace platform
