// The ALSA tone output: a square wave on a PCM device, kept open between
// tones. libasound is not linked: it is opened with dlopen when the first
// tone goes to ALSA, so the programs start without it and run where it is
// not installed. Its header gives the functions' types.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cstdarg>

#include "tone_output.h"

namespace gridwright::platform {

namespace {

// ALSA reports its troubles on stderr, which would tear the screen apart.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

template <typename F>
bool bind(void* library, const char* name, F*& function) {
    function = reinterpret_cast<F*>(dlsym(library, name));
    return function != nullptr;
}

// The functions of libasound the output calls.
struct Alsa {
    decltype(&snd_lib_error_set_handler) lib_error_set_handler = nullptr;
    decltype(&snd_config_top) config_top = nullptr;
    decltype(&snd_config_load) config_load = nullptr;
    decltype(&snd_config_delete) config_delete = nullptr;
    decltype(&snd_input_buffer_open) input_buffer_open = nullptr;
    decltype(&snd_input_close) input_close = nullptr;
    decltype(&snd_pcm_open) pcm_open = nullptr;
    decltype(&snd_pcm_open_lconf) pcm_open_lconf = nullptr;
    decltype(&snd_pcm_nonblock) pcm_nonblock = nullptr;
    decltype(&snd_pcm_set_params) pcm_set_params = nullptr;
    decltype(&snd_pcm_writei) pcm_writei = nullptr;
    decltype(&snd_pcm_recover) pcm_recover = nullptr;
    decltype(&snd_pcm_drain) pcm_drain = nullptr;
    decltype(&snd_pcm_prepare) pcm_prepare = nullptr;
    decltype(&snd_pcm_close) pcm_close = nullptr;

    // Loads the library file (a name for the loader's search, or a path);
    // false, and nothing kept, when it cannot be loaded or lacks a function.
    // A loaded library stays for the program's life.
    bool load(const std::string& file) {
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        bool all = bind(library, "snd_lib_error_set_handler", lib_error_set_handler) &&
                   bind(library, "snd_config_top", config_top) && bind(library, "snd_config_load", config_load) &&
                   bind(library, "snd_config_delete", config_delete) &&
                   bind(library, "snd_input_buffer_open", input_buffer_open) &&
                   bind(library, "snd_input_close", input_close) && bind(library, "snd_pcm_open", pcm_open) &&
                   bind(library, "snd_pcm_open_lconf", pcm_open_lconf) &&
                   bind(library, "snd_pcm_nonblock", pcm_nonblock) &&
                   bind(library, "snd_pcm_set_params", pcm_set_params) &&
                   bind(library, "snd_pcm_writei", pcm_writei) && bind(library, "snd_pcm_recover", pcm_recover) &&
                   bind(library, "snd_pcm_drain", pcm_drain) && bind(library, "snd_pcm_prepare", pcm_prepare) &&
                   bind(library, "snd_pcm_close", pcm_close);
        if (!all) {
            dlclose(library);
            *this = Alsa{};
            return false;
        }
        lib_error_set_handler(quiet_alsa);
        return true;
    }
};

class AlsaOutput final : public ToneOutput {
public:
    AlsaOutput(std::string device, std::string local_config, std::string library)
        : device_(std::move(device)), local_config_(std::move(local_config)), library_(std::move(library)) {}
    ~AlsaOutput() override { close(); }
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    bool start(int hz, int ms) override {
        if (!open()) return false;
        auto count = static_cast<std::size_t>(static_cast<std::int64_t>(kToneRate) * ms / 1000);
        std::vector<std::int16_t> wave = square_wave(hz, kToneRate, count);
        std::size_t done = 0;
        while (done < wave.size()) {
            snd_pcm_sframes_t n = alsa_.pcm_writei(pcm_, wave.data() + done, wave.size() - done);
            if (n < 0) n = alsa_.pcm_recover(pcm_, static_cast<int>(n), 1);
            if (n < 0) {
                close();
                broken_ = true;
                return done > 0;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    void stop() override {
        if (!pcm_) return;
        alsa_.pcm_drain(pcm_);
        alsa_.pcm_prepare(pcm_);
    }

private:
    bool open() {
        if (pcm_) return true;
        if (broken_) return false;
        broken_ = true;  // a device that cannot be opened is not tried again for every tone
        if (!loaded_ && !alsa_.load(library_)) return false;
        loaded_ = true;
        int rc = 0;
        snd_config_t* config = nullptr;
        if (!local_config_.empty()) {
            snd_input_t* in = nullptr;
            if (alsa_.config_top(&config) < 0) return false;
            if (alsa_.input_buffer_open(&in, local_config_.data(), static_cast<ssize_t>(local_config_.size())) < 0) {
                alsa_.config_delete(config);
                return false;
            }
            rc = alsa_.config_load(config, in);
            alsa_.input_close(in);
            if (rc >= 0)
                rc = alsa_.pcm_open_lconf(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK, config);
            alsa_.config_delete(config);
        } else {
            rc = alsa_.pcm_open(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        }
        if (rc < 0) {
            pcm_ = nullptr;
            return false;
        }
        if (alsa_.pcm_nonblock(pcm_, 0) < 0 ||
            alsa_.pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kToneRate, 1,
                                 50000) < 0) {
            close();
            return false;
        }
        broken_ = false;
        return true;
    }

    void close() {
        if (pcm_) alsa_.pcm_close(pcm_);
        pcm_ = nullptr;
    }

    std::string device_;
    std::string local_config_;
    std::string library_;
    Alsa alsa_;
    bool loaded_ = false;
    snd_pcm_t* pcm_ = nullptr;
    bool broken_ = false;
};

}  // namespace

std::unique_ptr<ToneOutput> make_alsa_output(std::string device, std::string local_config, std::string library) {
    return std::make_unique<AlsaOutput>(std::move(device), std::move(local_config), std::move(library));
}

}  // namespace gridwright::platform
