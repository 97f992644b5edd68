// The ALSA tone output: a square wave on a PCM device, kept open between tones.
#include <alsa/asoundlib.h>

#include <cstdarg>

#include "tone_output.h"

namespace platform {

namespace {

// ALSA reports its troubles on stderr, which would tear the screen apart.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

class AlsaOutput final : public ToneOutput {
public:
    AlsaOutput(std::string device, std::string local_config)
        : device_(std::move(device)), local_config_(std::move(local_config)) {
        snd_lib_error_set_handler(quiet_alsa);
    }
    ~AlsaOutput() override { close(); }
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    bool start(int hz, int ms) override {
        if (!open()) return false;
        auto count = static_cast<std::size_t>(static_cast<std::int64_t>(kToneRate) * ms / 1000);
        std::vector<std::int16_t> wave = square_wave(hz, kToneRate, count);
        std::size_t done = 0;
        while (done < wave.size()) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm_, wave.data() + done, wave.size() - done);
            if (n < 0) n = snd_pcm_recover(pcm_, static_cast<int>(n), 1);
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
        snd_pcm_drain(pcm_);
        snd_pcm_prepare(pcm_);
    }

private:
    bool open() {
        if (pcm_) return true;
        if (broken_) return false;
        broken_ = true;  // a device that cannot be opened is not tried again for every tone
        int rc = 0;
        snd_config_t* config = nullptr;
        if (!local_config_.empty()) {
            snd_input_t* in = nullptr;
            if (snd_config_top(&config) < 0) return false;
            if (snd_input_buffer_open(&in, local_config_.data(), static_cast<ssize_t>(local_config_.size())) < 0) {
                snd_config_delete(config);
                return false;
            }
            rc = snd_config_load(config, in);
            snd_input_close(in);
            if (rc >= 0)
                rc = snd_pcm_open_lconf(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK, config);
            snd_config_delete(config);
        } else {
            rc = snd_pcm_open(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        }
        if (rc < 0) {
            pcm_ = nullptr;
            return false;
        }
        if (snd_pcm_nonblock(pcm_, 0) < 0 ||
            snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kToneRate, 1,
                               50000) < 0) {
            close();
            return false;
        }
        broken_ = false;
        return true;
    }

    void close() {
        if (pcm_) snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }

    std::string device_;
    std::string local_config_;
    snd_pcm_t* pcm_ = nullptr;
    bool broken_ = false;
};

}  // namespace

std::unique_ptr<ToneOutput> make_alsa_output(std::string device, std::string local_config) {
    return std::make_unique<AlsaOutput>(std::move(device), std::move(local_config));
}

}  // namespace platform
