// Tones: the choice of output, the player's timing on a fake clock, the log
// file, and the square wave as ALSA's file plugin records it.
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/tone_output.h"

namespace platform = gridwright::platform;

namespace {

using platform::SoundChoice;
using platform::TonePlayer;
using platform::ToneOutput;

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A fake steady clock, read in milliseconds by the tests; it keeps
// nanoseconds, so a tone can begin within a millisecond.
struct FakeClock : platform::ToneClock {
    // Tests compare with absolute times that count from this start: one tone of 200 ms ends at
    // 1200.
    nanoseconds at = milliseconds(1000);
    // The cast cuts towards zero, so 1000.9 ms reads as 1000. Tests that care about fractions use
    // the nanoseconds in at.
    std::int64_t t() const { return std::chrono::duration_cast<milliseconds>(at).count(); }
    nanoseconds now() override { return at; }
    // Sleeping only moves the clock on, by exactly the time asked, so the tests do not wait and
    // the lengths they measure are exact.
    void sleep_for(nanoseconds d) override { at += d; }
};

// An output that may fail and may itself take some of the tone's time.
struct FakeOutput : ToneOutput {
    // takes is in milliseconds. The clock is held by reference and must outlive the output.
    FakeOutput(FakeClock& c, bool works, std::int64_t takes) : clock(c), works(works), takes(takes) {}
    // The call is recorded and the time spent even when the output fails, because a failed attempt
    // also uses up part of the tone.
    bool start(int hz, int ms) override {
        started.push_back({hz, ms});
        clock.at += milliseconds(takes) + extra;
        return works;
    }
    void stop() override { ++stops; }
    FakeClock& clock;
    bool works;
    std::int64_t takes;
    nanoseconds extra{};  // and this much more
    std::vector<std::pair<int, int>> started;
    int stops = 0;
};

// The process id keeps test runs side by side out of each other's files. Within one process the
// same name gives the same path, so the tests remove the file when done.
std::string temp_path(const char* name) {
    return testing::TempDir() + name + std::to_string(::getpid());
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The words match in any case, but the path after "log:" keeps its own. Nothing is trimmed, so
// "off " is an unknown word, and unknown words, like "log:" without a path, mean the automatic
// choice.
TEST(ToneOutput, SoundChoices) {
    using Kind = SoundChoice::Kind;
    struct Case {
        const char* value;
        SoundChoice choice;
    };
    const Case cases[] = {
        {nullptr, {Kind::automatic, ""}},   {"", {Kind::automatic, ""}},
        {"auto", {Kind::automatic, ""}},    {"speaker", {Kind::speaker, ""}},
        {"alsa", {Kind::alsa, ""}},         {"bell", {Kind::bell, ""}},
        {"off", {Kind::off, ""}},           {"log:/tmp/t.log", {Kind::log, "/tmp/t.log"}},
        {"log:", {Kind::automatic, ""}},    {"loud", {Kind::automatic, ""}},
        {"OFF", {Kind::off, ""}},           {"Alsa", {Kind::alsa, ""}},
        {"BELL", {Kind::bell, ""}},         {"Speaker", {Kind::speaker, ""}},
        {"AUTO", {Kind::automatic, ""}},    {"none", {Kind::off, ""}},
        {"No", {Kind::off, ""}},            {"0", {Kind::off, ""}},
        {"FALSE", {Kind::off, ""}},         {"Silent", {Kind::off, ""}},
        {"LOG:/tmp/T.log", {Kind::log, "/tmp/T.log"}},
        {"off ", {Kind::automatic, ""}},    {"nein", {Kind::automatic, ""}},
        {"1", {Kind::automatic, ""}},       {"00", {Kind::automatic, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EXPECT_EQ(platform::parse_sound_choice(c.value), c.choice);
    }
}

// Only the automatic choice depends on where the session runs, and there a virtual console
// outweighs a remote session. An output asked for by name stands alone with no fallback, and off
// gives an empty list, which the player turns into silence.
TEST(ToneOutput, OutputOrder) {
    using Kind = SoundChoice::Kind;
    using platform::OutputKind;
    using Order = std::vector<OutputKind>;
    struct Case {
        Kind kind;
        bool virtual_console;
        bool remote;
        Order order;
    };
    const Order local = {OutputKind::alsa, OutputKind::bell};
    const Order console = {OutputKind::speaker, OutputKind::alsa, OutputKind::bell};
    const Case cases[] = {
        {Kind::automatic, false, false, local},
        {Kind::automatic, true, false, console},
        {Kind::automatic, false, true, {OutputKind::bell}},  // the machine's sound is in another room
        {Kind::automatic, true, true, console},              // a virtual console is at the machine
        {Kind::speaker, false, true, {OutputKind::speaker}},
        {Kind::alsa, false, true, {OutputKind::alsa}},       // asked for by name: also remote
        {Kind::bell, true, false, {OutputKind::bell}},
        {Kind::off, true, false, {}},
        {Kind::log, false, true, {OutputKind::log}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " console " << c.virtual_console << " remote "
                                        << c.remote);
        EXPECT_EQ(platform::output_order(c.kind, c.virtual_console, c.remote), c.order);
    }
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable. Only the pointer to the name is kept, so the name must
    // outlive the object, as a string literal does. The old value is copied before setenv can
    // replace it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ means that the variable was not set before, so it is removed rather than set
    // to an empty string.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would put the old value back a second time, possibly after someone else had changed
    // the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Either variable alone marks the session as remote, and an empty one counts as unset.
TEST(ToneOutput, RemoteSessionFromTheSshVariables) {
    struct Case {
        const char* connection;
        const char* tty;
        bool remote;
    };
    const Case cases[] = {
        {nullptr, nullptr, false},
        {"192.0.2.1 50000 192.0.2.2 22", nullptr, true},
        {nullptr, "/dev/pts/3", true},
        {"192.0.2.1 50000 192.0.2.2 22", "/dev/pts/3", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.connection ? c.connection : "(unset)") << " / "
                                        << (c.tty ? c.tty : "(unset)"));
        // Both guards end with each pass of the loop, so no row sees the variables of the one
        // before.
        ScopedEnv connection("SSH_CONNECTION", c.connection);
        ScopedEnv tty("SSH_TTY", c.tty);
        EXPECT_EQ(platform::remote_session(), c.remote);
    }
}

// In a remote session the automatic choice rings the terminal bell alone.
TEST(ToneOutput, AutomaticRingsTheBellInARemoteSession) {
    ScopedEnv tty("SSH_TTY", "/dev/pts/3");
    int rings = 0;
    // The descriptor -1 is no terminal and so no virtual console. With SSH_TTY set that leaves the
    // bell as the only output; on a console there would be three.
    auto outputs = platform::outputs_for(SoundChoice{}, -1, [&] { ++rings; });
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(outputs[0]->start(884, 200));
    EXPECT_EQ(rings, 1);
}

// The time an output takes counts towards the tone. In the fallback row the first output fails
// after 30 ms, the second starts at 1030, and the player waits the remaining 170 ms to end at
// 1200. An output that takes 250 ms of a 200 ms tone leaves nothing to wait for.
TEST(TonePlayer, EveryToneLastsItsDurationWhateverTheOutput) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, std::int64_t>> outputs;  // works, time it takes itself
        int used;                                            // index of the output that sounds, -1 none
        std::int64_t length;
    };
    const Case cases[] = {
        {"no output: silence", {}, -1, 200},
        {"an output that returns at once", {{true, 0}}, 0, 200},
        {"an output that plays part of the time itself", {{true, 150}}, 0, 200},
        {"a failing output falls back to the next", {{false, 30}, {true, 0}}, 1, 200},
        {"all outputs fail: silence", {{false, 0}, {false, 0}}, -1, 200},
        {"an output that overruns is not waited for again", {{true, 250}}, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        std::vector<std::unique_ptr<ToneOutput>> outs;
        std::vector<FakeOutput*> fakes;
        for (auto [works, takes] : c.outputs) {
            auto o = std::make_unique<FakeOutput>(clock, works, takes);
            // The plain pointer is taken before the move, since the player owns the outputs from
            // then on. It stays valid while the player lives, which is to the end of this pass.
            fakes.push_back(o.get());
            outs.push_back(std::move(o));
        }
        TonePlayer player(std::move(outs), clock);
        std::int64_t before = clock.t();
        player.play(884, 200);
        EXPECT_EQ(clock.t() - before, c.length);
        for (std::size_t i = 0; i < fakes.size(); ++i) {
            // Outputs are tried in order up to the first that works, and those behind it are not
            // touched. Where none works (used is -1), each has been tried once.
            bool tried = c.used < 0 || static_cast<int>(i) <= c.used;
            EXPECT_EQ(fakes[i]->started.size(), tried ? 1u : 0u) << i;
            // Only the output that sounded is stopped; one whose start failed gets no stop call.
            EXPECT_EQ(fakes[i]->stops, static_cast<int>(i) == c.used ? 1 : 0) << i;
        }
        if (c.used >= 0) {
            EXPECT_EQ(fakes[static_cast<std::size_t>(c.used)]->started[0], (std::pair<int, int>{884, 200}));
        }
    }
}

// A tone that begins late within a millisecond, on an output that takes a
// little time to start, still lasts its whole length: its end is not taken
// from a clock cut to whole milliseconds.
TEST(TonePlayer, ATonesEndIsNotCutToWholeMilliseconds) {
    // With the last offset the tone begins at 1000.999999 ms. An end reckoned from the clock cut
    // to 1000 would be 1007, and the tone would last just 6.000001 ms instead of 7.
    for (nanoseconds offset : {nanoseconds(1), nanoseconds(900000), nanoseconds(999999)}) {
        SCOPED_TRACE(offset.count());
        FakeClock clock;
        clock.at += offset;
        nanoseconds start = clock.at;
        std::vector<std::unique_ptr<ToneOutput>> outs;
        auto out = std::make_unique<FakeOutput>(clock, true, 0);
        // For the two later offsets this start time carries the clock over the next whole
        // millisecond, from 1000.9 to 1001.1 for example, so the player sees a different
        // millisecond after the start than before it.
        out->extra = std::chrono::microseconds(200);
        outs.push_back(std::move(out));
        TonePlayer player(std::move(outs), clock);
        player.play(625, 7);
        EXPECT_EQ(clock.at - start, milliseconds(7));
    }
}

// An output that takes a moment to start, as a bell written to a slow
// terminal does.
struct SlowOutput : ToneOutput {
    // The wait is well under the shortest tone of the test below, 1 ms, so the player still has to
    // wait for the rest itself.
    bool start(int, int) override {
        platform::steady_clock().sleep_for(std::chrono::microseconds(300));
        return true;
    }
};

// On the system's steady clock no tone ends early (late is allowed: the
// machine may be busy), measured on a clock of nanoseconds.
TEST(TonePlayer, NoToneEndsEarlyOnTheSteadyClock) {
    std::vector<std::unique_ptr<ToneOutput>> outs;
    outs.push_back(std::make_unique<SlowOutput>());
    TonePlayer player(std::move(outs), platform::steady_clock());
    for (int k = 0; k < 20; ++k) {
        // The lengths go round 1, 2 and 3 ms. Tones this short make the loss of a part of a
        // millisecond show.
        int ms = 1 + k % 3;
        // The time is taken straight from the standard clock and not through the player's clock,
        // so a rounding there could not hide itself.
        auto start = std::chrono::steady_clock::now();
        player.play(625, ms);
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, milliseconds(ms)) << "tone " << k << " of " << ms << " ms took "
                                          << std::chrono::duration_cast<nanoseconds>(took).count() << " ns";
    }
}

// A frequency of zero or less still takes its time, 300 + 100 ms from 1000 to 1400, while a length
// of zero or less takes none. In neither case is the output started.
TEST(TonePlayer, ImpossibleTonesAreSilenceOfTheirLength) {
    FakeClock clock;
    std::vector<std::unique_ptr<ToneOutput>> outs;
    auto out = std::make_unique<FakeOutput>(clock, true, 0);
    FakeOutput* fake = out.get();
    outs.push_back(std::move(out));
    TonePlayer player(std::move(outs), clock);
    player.play(0, 300);
    player.play(-5, 100);
    EXPECT_EQ(clock.t(), 1400);
    player.play(440, 0);
    player.play(440, -20);
    EXPECT_EQ(clock.t(), 1400);
    EXPECT_TRUE(fake->started.empty());
}

TEST(ToneOutput, LogAppendsOneLinePerTone) {
    std::string path = temp_path("tone_log_");
    {
        // The unnamed stream closes at the end of the statement, so the line is in the file before
        // the log output opens it. It also cuts off what an earlier run may have left.
        std::ofstream(path) << "earlier\n";
    }
    FakeClock clock;
    std::vector<std::unique_ptr<ToneOutput>> outs;
    outs.push_back(platform::make_log_output(path));
    TonePlayer player(std::move(outs), clock);
    player.play(884, 200);
    player.play(442, 200);
    player.play(625, 300);
    // The file is read while the player still lives, so each line must have been written out by
    // the time play returns, not when the output is destroyed.
    EXPECT_EQ(read_file(path), "earlier\n884 200\n442 200\n625 300\n");
    // 1000 at the start and 200 + 200 + 300 for the tones: writing the log does not replace the
    // waiting.
    EXPECT_EQ(clock.t(), 1700);
    std::remove(path.c_str());
}

TEST(ToneOutput, SquareWaveHalves) {
    std::vector<std::int16_t> w = platform::square_wave(1000, 8000, 16);
    // At 8000 samples a second a period of 1000 Hz has 8 samples, 4 high and then 4 low, so
    // samples 0 to 3 and 8 to 11 are above zero. The wave begins with its high half.
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i] > 0, (i / 4) % 2 == 0) << i;
}

// Periods of a recorded wave: rising edges, and the mean period between them.
struct WaveCount {
    std::size_t samples = 0;
    int rising = 0;
    double period = 0;
};

// Reads the bytes as 16-bit samples of one channel, low byte first. An odd byte at the end is
// ignored.
WaveCount count_wave(const std::string& raw) {
    WaveCount c;
    c.samples = raw.size() / 2;
    std::size_t first = 0, last = 0;
    // Starting as if low makes a wave that begins high count its first sample as a rising edge.
    int previous = -1;
    for (std::size_t i = 0; i < c.samples; ++i) {
        // Without the casts to unsigned char a byte of 0x80 or more could be extended with its
        // sign and spoil the other half of the sample.
        auto v = static_cast<std::int16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                           (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
        // Zero counts as low, so silence padded on behind the tone adds no edges.
        int sign = v > 0 ? 1 : -1;
        if (sign > 0 && previous < 0) {
            if (c.rising == 0) first = i;
            last = i;
            ++c.rising;
        }
        previous = sign;
    }
    // A number of edges encloses one period fewer: edges at 0, 8 and 16 give 16 / 2 = 8 samples.
    // With fewer than two edges the period stays 0.
    if (c.rising > 1) c.period = static_cast<double>(last - first) / (c.rising - 1);
    return c;
}

// ALSA's file plugin writes the samples it is given to the file and hands them on to the null
// device, so the test needs no sound card. The exclamation mark replaces any definition of default
// instead of adding to it.
std::string file_plugin_config(const std::string& file) {
    return "pcm.!default { type file slave.pcm { type null } file \"" + file + "\" format \"raw\" }\n";
}

TEST(ToneOutput, AlsaPlaysTheSquareWaveOfTheTone) {
    struct Case {
        int hz;
        int ms;
    };
    const Case cases[] = {{884, 200}, {442, 200}, {625, 300}, {37, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz " << c.ms << " ms");
        std::string path = temp_path("tone_wave_");
        // A file left behind by an earlier run must not be taken for this tone's samples.
        std::remove(path.c_str());
        FakeClock clock;
        {
            // The inner scope destroys the player and with it the output before the file is read,
            // so that nothing of the wave is still held back.
            std::vector<std::unique_ptr<ToneOutput>> outs;
            outs.push_back(platform::make_alsa_output("default", file_plugin_config(path)));
            TonePlayer player(std::move(outs), clock);
            player.play(c.hz, c.ms);
        }
        EXPECT_EQ(clock.t(), 1000 + c.ms);  // the null device has no pace: the player keeps the time
        WaveCount w = count_wave(read_file(path));
        const double rate = platform::kToneRate;
        double want_samples = rate * c.ms / 1000.0;
        // The count may be off by up to one period of the tone, so a wave rounded to whole periods
        // passes too.
        EXPECT_NEAR(static_cast<double>(w.samples), want_samples, rate / c.hz);
        // 884 Hz for 200 ms is 176.8 periods, and a recording has a whole number of rising edges,
        // hence the margin of one.
        EXPECT_NEAR(w.rising, c.hz * c.ms / 1000.0, 1.0);
        // One period is a whole number of samples and may miss the exact pitch; the mean over the
        // tone evens that out, to within 1 %.
        EXPECT_NEAR(rate / w.period, c.hz, c.hz * 0.01);
        std::remove(path.c_str());
    }
}

// Each configuration fails in its own way: no such card, no such plugin, a file that cannot be
// created. No second output is given, so the player has to fill the time with silence.
TEST(ToneOutput, UnusableAlsaDeviceIsSilentAndKeepsTheTime) {
    const char* configs[] = {
        "pcm.!default { type hw card 99 }\n",
        "pcm.!default { type no_such_plugin }\n",
        "pcm.!default { type file slave.pcm { type null } file \"/nonexistent/dir/x.raw\" }\n",
    };
    for (const char* config : configs) {
        SCOPED_TRACE(config);
        FakeClock clock;
        std::vector<std::unique_ptr<ToneOutput>> outs;
        outs.push_back(platform::make_alsa_output("default", config));
        TonePlayer player(std::move(outs), clock);
        // libasound prints its errors to stderr by default, which would land in the middle of the
        // terminal's screen. The capture spans both tones, so a second attempt has to be as quiet
        // as the first.
        testing::internal::CaptureStderr();
        player.play(884, 200);
        player.play(442, 200);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(clock.t(), 1400);
    }
}

// libasound not installed, a file by its name that is no library, a library
// without ALSA's functions: the ALSA output cannot sound, says nothing, and
// the next output (here the bell) takes the tone.
TEST(ToneOutput, AlsaWithoutItsLibraryFallsBackAndKeepsTheTime) {
    std::string garbage = temp_path("libasound_garbage_");
    {
        std::ofstream(garbage) << "not a library\n";
    }
    const std::string libraries[] = {"libasound-not-installed.so.2", "/nonexistent/libasound.so.2", garbage,
                                     "libm.so.6"};
    for (const std::string& library : libraries) {
        SCOPED_TRACE(library);
        FakeClock clock;
        int rings = 0;
        std::vector<std::unique_ptr<ToneOutput>> outs;
        // The null device would work with the real library, so a failure here can only come from
        // the library named in this row.
        outs.push_back(platform::make_alsa_output("default", "pcm.!default { type null }\n", library));
        outs.push_back(platform::make_bell_output([&] { ++rings; }));
        TonePlayer player(std::move(outs), clock);
        testing::internal::CaptureStderr();
        player.play(884, 200);
        player.play(442, 200);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(clock.t(), 1400);
        // One ring for each tone: the bell takes over on the second as well as on the first.
        EXPECT_EQ(rings, 2);
    }
    std::remove(garbage.c_str());
}

TEST(ToneOutput, SpeakerSoundsOnlyOnTheLinuxConsole) {
    int master = -1, slave = -1;
    // A pseudo-terminal is a real terminal but not the Linux console, which is the case the
    // speaker output must refuse.
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(platform::is_virtual_console(slave));
    FakeClock clock;
    std::vector<std::unique_ptr<ToneOutput>> outs;
    outs.push_back(platform::make_speaker_output(slave));
    TonePlayer player(std::move(outs), clock);
    player.play(884, 200);
    EXPECT_EQ(clock.t(), 1200);
    // Nothing reached the terminal before a marker written behind: the
    // console's bell escapes are not for other terminals.
    ASSERT_EQ(::write(slave, "#", 1), 1);
    // Reading from the master blocks while nothing is there, so the marker also gives the loop a
    // certain end. Bytes arrive in the order written, and any escape sent for the tone would stand
    // in front of it.
    std::string seen;
    char c = 0;
    while (seen.find('#') == std::string::npos && ::read(master, &c, 1) == 1) seen += c;
    EXPECT_EQ(seen, "#");
    ::close(slave);
    ::close(master);
}

}  // namespace
