// Tones: where they sound and how long they take.
//
// The TonePlayer keeps the time itself: a tone lasts its duration whatever
// the output does (a missing device, ALSA's null device that plays at no
// pace, a bell that sounds shorter), and never ends it early: its clock
// counts nanoseconds. It tries its outputs in order and uses the first that
// can sound; when none can, the tone is silence of the same length. The
// clock is passed in, so tests need no sleeping.
//
// SUDOKU_SOUND chooses the outputs, in any case: auto (the default; the
// Linux console's speaker; in a remote session the terminal bell; else ALSA,
// else the terminal bell), speaker, alsa, bell, off (also none, no, 0,
// false, silent), or log:FILE (silence plus one line "HZ MS" appended to FILE
// per tone). ALSA's library is loaded when the first tone goes to ALSA.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridwright::platform {

struct SoundChoice {
    enum class Kind { automatic, speaker, alsa, bell, off, log };
    Kind kind = Kind::automatic;
    std::string file;  // for log
    bool operator==(const SoundChoice&) const = default;
};

// The choice a SUDOKU_SOUND value names, in any case (a log file's name
// as written); unset, empty or unknown: automatic.
SoundChoice parse_sound_choice(const char* value);

// The outputs a choice tries, in order.
enum class OutputKind { speaker, alsa, bell, log };
std::vector<OutputKind> output_order(SoundChoice::Kind kind, bool virtual_console, bool remote_session);
// A remote session: SSH_CONNECTION or SSH_TTY set (and not empty).
bool remote_session();

class ToneClock {
public:
    virtual ~ToneClock() = default;
    virtual std::chrono::nanoseconds now() = 0;  // a steady clock
    // Returns after at least d, whatever signals come.
    virtual void sleep_for(std::chrono::nanoseconds d) = 0;
};

// The steady system clock; sleeping goes on after signals.
ToneClock& steady_clock();

class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    // Starts sounding hz for ms; it may return before the tone has ended.
    // false: this output cannot sound (now).
    virtual bool start(int hz, int ms) = 0;
    // The tone's time is over: end what still sounds.
    virtual void stop() {}
};

class TonePlayer {
public:
    TonePlayer(std::vector<std::unique_ptr<ToneOutput>> outputs, ToneClock& clock);
    // Returns when ms milliseconds have passed since the call.
    void play(int hz, int ms);

private:
    std::vector<std::unique_ptr<ToneOutput>> outputs_;
    ToneClock& clock_;
};

// --- the outputs ---

// Appends "HZ MS\n" to the file per tone; sounds nothing.
std::unique_ptr<ToneOutput> make_log_output(std::string file);
// Rings the terminal bell through ring().
std::unique_ptr<ToneOutput> make_bell_output(std::function<void()> ring);
// A square wave through an ALSA device (S16_LE, mono, 44100 Hz). With
// local_config (text in ALSA's configuration syntax), the device is looked up
// there instead of ALSA's own configuration. ALSA's messages are silenced.
// The library is opened with dlopen on the first tone, not before; where it
// cannot be loaded (or lacks a function), the output cannot sound.
inline constexpr const char* kAlsaLibrary = "libasound.so.2";
std::unique_ptr<ToneOutput> make_alsa_output(std::string device = "default",
                                             std::string local_config = {},
                                             std::string library = kAlsaLibrary);
// The Linux console's speaker on the tty fd: KIOCSOUND, else the console's
// bell set to the tone's pitch and length. Cannot sound unless fd is a
// virtual console.
std::unique_ptr<ToneOutput> make_speaker_output(int fd);
bool is_virtual_console(int fd);

// The outputs of a choice, for a terminal on tty_fd with its bell ring(),
// in the order of output_order (remote: remote_session()).
std::vector<std::unique_ptr<ToneOutput>> outputs_for(const SoundChoice& choice, int tty_fd,
                                                     std::function<void()> ring);

// The square wave the ALSA output plays: count samples at rate, first half
// period high.
std::vector<std::int16_t> square_wave(int hz, int rate, std::size_t count);

// Sample rate of the ALSA output.
inline constexpr int kToneRate = 44100;

}  // namespace gridwright::platform
