// The tone player, the choice of outputs and the outputs without a device:
// the log file and the terminal bell.
#include "tone_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace gridwright::platform {

namespace {

using Kind = SoundChoice::Kind;

// The words of SUDOKU_SOUND, in lower case.
struct Word {
    const char* word;
    Kind kind;
};
// Matching is exact and runs against lowered input, so an entry with a capital letter here could
// never be chosen.
constexpr Word kWords[] = {
    {"auto", Kind::automatic}, {"speaker", Kind::speaker}, {"alsa", Kind::alsa}, {"bell", Kind::bell},
    {"off", Kind::off},        {"none", Kind::off},        {"no", Kind::off},    {"0", Kind::off},
    {"false", Kind::off},      {"silent", Kind::off},
};
constexpr std::string_view kLogPrefix = "log:";

// Changes A to Z only, byte for byte, so the result has the same length as s and an offset found
// in it also fits the original text.
std::string lower_case(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A variable that is set but empty counts as not set.
bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

SoundChoice parse_sound_choice(const char* value) {
    if (!value) return {};
    std::string_view v = value;
    std::string lower = lower_case(v);
    for (const Word& w : kWords)
        if (lower == w.word) return {w.kind, {}};
    // The prefix is tested on the lowered copy but the name is cut from the original:
    // "LOG:Tones.txt" gives the file "Tones.txt". A bare "log:" names no file and falls through to
    // automatic.
    if (lower.starts_with(kLogPrefix) && v.size() > kLogPrefix.size())
        return {Kind::log, std::string(v.substr(kLogPrefix.size()))};
    return {};
}

std::vector<OutputKind> output_order(SoundChoice::Kind kind, bool virtual_console, bool remote_session) {
    switch (kind) {
    case Kind::automatic:
        // Tested before the remote session, so a virtual console gets the speaker first even when
        // the SSH variables are set.
        if (virtual_console) return {OutputKind::speaker, OutputKind::alsa, OutputKind::bell};
        // The machine's speaker or sound card would sound in another room.
        if (remote_session) return {OutputKind::bell};
        return {OutputKind::alsa, OutputKind::bell};
    case Kind::speaker:
        return {OutputKind::speaker};
    case Kind::alsa:
        return {OutputKind::alsa};
    case Kind::bell:
        return {OutputKind::bell};
    case Kind::off:
        // With no outputs TonePlayer::play still waits out each tone, so timing is the same as
        // with sound.
        return {};
    case Kind::log:
        return {OutputKind::log};
    }
    return {};
}

bool remote_session() { return env_set("SSH_CONNECTION") || env_set("SSH_TTY"); }

namespace {

class SteadyClock final : public ToneClock {
public:
    std::chrono::nanoseconds now() override {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
    void sleep_for(std::chrono::nanoseconds d) override {
        if (d <= d.zero()) return;
        auto s = std::chrono::duration_cast<std::chrono::seconds>(d);
        // tv_nsec must stay below one second, hence the split: 1,500,000,000 ns becomes 1 s and
        // 500,000,000 ns.
        timespec left{static_cast<time_t>(s.count()), static_cast<long>((d - s).count())};
        // When a signal interrupts it, nanosleep stores the unslept time in left, so the next turn
        // sleeps only the rest.
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
};

class LogOutput final : public ToneOutput {
public:
    explicit LogOutput(std::string file) : file_(std::move(file)) {}
    bool start(int hz, int ms) override {
        // Opened anew for each tone, so a file removed in between is created again.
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
        // Calling an empty function would throw; false lets the player try its next output.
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

// The clock is kept by reference and must outlive the player.
TonePlayer::TonePlayer(std::vector<std::unique_ptr<ToneOutput>> outputs, ToneClock& clock)
    : outputs_(std::move(outputs)), clock_(clock) {}

void TonePlayer::play(int hz, int ms) {
    if (ms <= 0) return;
    // Fixed before any output starts, so time spent in start counts towards the tone: if start
    // takes 50 ms of a 200 ms tone, about 150 ms are left to sleep.
    const std::chrono::nanoseconds end = clock_.now() + std::chrono::milliseconds(ms);
    ToneOutput* sounding = nullptr;
    // A pitch of 0 or less is a rest: no output is called, and the log gets no line.
    if (hz > 0) {
        for (auto& out : outputs_) {
            // The search begins at the first output for every tone, so one that failed earlier
            // gets another chance.
            if (out->start(hz, ms)) {
                sounding = out.get();
                break;
            }
        }
    }
    // The clock is read again after each sleep, so waking early only leads to another, shorter
    // sleep.
    for (auto now = clock_.now(); now < end; now = clock_.now()) clock_.sleep_for(end - now);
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
    std::vector<std::unique_ptr<ToneOutput>> outputs;
    // The environment and terminal are examined once, here; the resulting list does not follow
    // later changes.
    for (OutputKind kind : output_order(choice.kind, is_virtual_console(tty_fd), remote_session())) {
        switch (kind) {
        case OutputKind::speaker:
            outputs.push_back(make_speaker_output(tty_fd));
            break;
        case OutputKind::alsa:
            outputs.push_back(make_alsa_output());
            break;
        case OutputKind::bell:
            outputs.push_back(make_bell_output(ring));
            break;
        case OutputKind::log:
            outputs.push_back(make_log_output(choice.file));
            break;
        }
    }
    return outputs;
}

std::vector<std::int16_t> square_wave(int hz, int rate, std::size_t count) {
    constexpr std::int16_t kLevel = 6000;
    std::vector<std::int16_t> samples(count);
    // Half period k covers samples [k * rate / (2 hz), (k+1) * rate / (2 hz)).
    for (std::size_t i = 0; i < count; ++i) {
        // Working from i instead of a rounded half-period length keeps the pitch from drifting. At
        // 441 Hz and rate 44100, half is i / 50: samples 0 to 49 are high, 50 to 99 low. The
        // 64-bit product leaves room for long tones; rate must not be 0.
        std::uint64_t half = static_cast<std::uint64_t>(i) * 2u * static_cast<std::uint64_t>(hz) /
                             static_cast<std::uint64_t>(rate);
        samples[i] = (half % 2 == 0) ? kLevel : static_cast<std::int16_t>(-kLevel);
    }
    return samples;
}

}  // namespace gridwright::platform
