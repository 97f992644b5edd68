// The key decoder: two states, "Esc seen, waiting for the next input" and
// "the first bytes of a character seen".
#include "key_decoder.h"

#include "gridwright/platform/cp437.h"
#include "key_table.h"

namespace gridwright::platform {

namespace {

constexpr int kEsc = 27;

int alt_scan(char32_t c) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    for (const AltKey& k : alt_keys())
        if (k.ch == c) return k.scan;
    return -1;
}

void extended(std::vector<int>& out, int scan) {
    out.push_back(0);
    out.push_back(scan);
}

}  // namespace

void KeyDecoder::decode(TermInput in, std::vector<int>& out) const {
    if (in.kind == TermInput::Kind::key) {
        for (const KeyMeaning& k : fixed_keys()) {
            if (k.key != in.value) continue;
            if (k.extended)
                extended(out, k.code);
            else
                out.push_back(k.code);
            return;
        }
        auto it = runtime_.find(in.value);
        if (it != runtime_.end()) extended(out, it->second);
        return;  // keys with no platform meaning are dropped
    }
    char32_t c = static_cast<char32_t>(in.value);
    if (c == 0) {
        extended(out, 3);  // Ctrl+@, as the PC keyboard gives it
    } else if (c == 0x7F) {
        out.push_back(8);
    } else if (c < 0x20) {
        out.push_back(static_cast<int>(c));
    } else {
        int b = cp437::from_unicode(c);
        if (b > 0) out.push_back(b);
    }
}

std::optional<char32_t> KeyDecoder::assemble(unsigned char b) {
    char byte = static_cast<char>(b);
    wchar_t wc = 0;
    std::size_t n = std::mbrtowc(&wc, &byte, 1, &bytes_);
    if (n == static_cast<std::size_t>(-2)) {
        partial_ = true;
        return std::nullopt;
    }
    if (n == static_cast<std::size_t>(-1)) {
        bytes_ = std::mbstate_t{};
        if (!partial_) return std::nullopt;  // a byte no character starts with
        partial_ = false;
        return assemble(b);  // the cut sequence is dropped; b starts afresh
    }
    partial_ = false;
    return static_cast<char32_t>(wc);
}

std::vector<int> KeyDecoder::feed(TermInput in) {
    if (in.kind == TermInput::Kind::byte) {
        std::optional<char32_t> c = assemble(static_cast<unsigned char>(in.value));
        if (!c) return {};
        in = TermInput::character(*c);
    } else if (in.kind == TermInput::Kind::key && partial_) {
        bytes_ = std::mbstate_t{};  // a key cuts a character short
        partial_ = false;
    }
    std::vector<int> out;
    bool is_escape = in.kind == TermInput::Kind::character && in.value == kEsc;
    if (escape_pending_) {
        if (in.kind == TermInput::Kind::timeout) {
            escape_pending_ = false;
            out.push_back(kEsc);
            return out;
        }
        if (in.kind == TermInput::Kind::character && !is_escape) {
            int scan = alt_scan(static_cast<char32_t>(in.value));
            if (scan >= 0) {
                escape_pending_ = false;
                extended(out, scan);
                return out;
            }
        }
        // Not an Alt key: the Esc stands alone, and this input counts by itself.
        out.push_back(kEsc);
        escape_pending_ = false;
    }
    if (is_escape) {
        escape_pending_ = true;
        return out;
    }
    if (in.kind != TermInput::Kind::timeout) decode(in, out);
    return out;
}

std::vector<int> decode_keys(std::span<const TermInput> inputs, const RuntimeKeys& runtime) {
    KeyDecoder decoder(runtime);
    std::vector<int> out;
    for (const TermInput& in : inputs) {
        std::vector<int> codes = decoder.feed(in);
        out.insert(out.end(), codes.begin(), codes.end());
    }
    return out;
}

}  // namespace gridwright::platform
