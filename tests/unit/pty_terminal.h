// A pseudo-terminal for running the real terminal host without a screen:
// the host writes to the slave side, a reader thread collects what arrives
// on the master side, and keys are written to the master as a terminal
// would send them. Shared by the unit tests and the benchmarks.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_pty {

class PtyTerminal {
public:
    PtyTerminal(int cols, int rows) {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(cols);
        ws.ws_row = static_cast<unsigned short>(rows);
        if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
        out_ = fdopen(dup(slave_), "w");
        in_ = fdopen(dup(slave_), "r");
        reader_ = std::thread([this] { read_loop(); });
        // Until the new thread runs, the sanitizer's allocator may be busy
        // setting it up; a child forked meanwhile inherits that lock held
        // and hangs at its first allocation.
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [this] { return running_; });
    }
    ~PtyTerminal() {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
        if (out_) std::fclose(out_);
        if (in_) std::fclose(in_);
        if (slave_ >= 0) ::close(slave_);
        close_master();
    }
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    bool ok() const { return out_ && in_; }
    FILE* out() const { return out_; }
    FILE* in() const { return in_; }
    int slave() const { return slave_; }

    // Sends bytes as typed on the terminal.
    void type(std::string_view bytes) {
        ssize_t n = ::write(master_, bytes.data(), bytes.size());
        (void)n;
    }

    // The terminal's new size, as a dragged window edge sets it; the caller
    // sends the program its SIGWINCH.
    void resize(int cols, int rows) {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(cols);
        ws.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &ws);
    }

    // Waits until the program has read every byte typed so far (or gives
    // up after ten seconds); true when it has.
    bool wait_until_read() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int pending = 0;
        while (ioctl(slave_, FIONREAD, &pending) == 0 && pending > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Everything the program wrote to the terminal since the last call: a
    // marker written behind it on the same tty shows where it ends.
    std::string take_output() {
        static constexpr std::string_view kMarker = "\x1b[>end-of-take]";
        ssize_t n = ::write(slave_, kMarker.data(), kMarker.size());
        (void)n;
        std::unique_lock<std::mutex> lock(mutex_);
        std::size_t at = std::string::npos;
        cv_.wait(lock, [&] { return (at = buffer_.find(kMarker)) != std::string::npos || ended_; });
        if (at == std::string::npos) return {};
        std::string out = buffer_.substr(0, at);
        buffer_.erase(0, at + kMarker.size());
        return out;
    }

    // Everything the program wrote up to and including the first text that
    // has not been taken yet, once it has arrived; empty when it has not come
    // within ten seconds. For a program in another process, which take_output()
    // cannot follow.
    std::string take_until(std::string_view text) {
        std::unique_lock<std::mutex> lock(mutex_);
        std::size_t at = std::string::npos;
        cv_.wait_for(lock, std::chrono::seconds(10),
                     [&] { return (at = buffer_.find(text)) != std::string::npos || ended_; });
        if (at == std::string::npos) return {};
        std::string out = buffer_.substr(0, at + text.size());
        buffer_.erase(0, at + text.size());
        return out;
    }

    // The terminal goes away: the program's reads end.
    void close_master() {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    void read_loop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            running_ = true;
        }
        cv_.notify_all();
        char buf[4096];
        while (!stop_) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) break;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                buffer_.append(buf, static_cast<std::size_t>(n));
            }
            cv_.notify_all();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ended_ = true;
        }
        cv_.notify_all();
    }

    int master_ = -1;
    int slave_ = -1;
    FILE* out_ = nullptr;
    FILE* in_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::string buffer_;
    bool running_ = false;
    bool ended_ = false;
};

}  // namespace testing_pty
