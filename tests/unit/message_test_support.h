// Test support for the messages: the message language and LC_CTYPE set for
// one test and put back after it, and an ISO-8859-1 locale built on the spot.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gridwright/platform/message_language.h"

namespace message_test {

class MessageLanguageSetting {
public:
    explicit MessageLanguageSetting(platform::MessageLanguage language) : old_(platform::message_language()) {
        platform::set_message_language(language);
    }
    ~MessageLanguageSetting() { platform::set_message_language(old_); }
    MessageLanguageSetting(const MessageLanguageSetting&) = delete;
    MessageLanguageSetting& operator=(const MessageLanguageSetting&) = delete;

private:
    platform::MessageLanguage old_;
};

// LC_CTYPE for one test.
class CtypeSetting {
public:
    explicit CtypeSetting(const char* name) : old_(std::setlocale(LC_CTYPE, nullptr)) {
        ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CtypeSetting() { std::setlocale(LC_CTYPE, old_.c_str()); }
    CtypeSetting(const CtypeSetting&) = delete;
    CtypeSetting& operator=(const CtypeSetting&) = delete;
    bool ok() const { return ok_; }

private:
    std::string old_;
    bool ok_ = false;
};

// While it lives, LC_CTYPE is de_DE.ISO-8859-1, built with localedef into a
// folder of its own (LOCPATH). The locale tools are part of the test
// machine's setup (scripts/packages/test): a test fails without them.
class Latin1Ctype {
public:
    Latin1Ctype() {
        char dir[] = "/tmp/latin1_locale_XXXXXX";
        if (!mkdtemp(dir)) return;
        dir_ = dir;
        std::string cmd = "localedef -i de_DE -f ISO-8859-1 " + dir_ + "/de_DE.ISO-8859-1 >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == -1) return;
        setenv("LOCPATH", dir_.c_str(), 1);
        old_ = std::setlocale(LC_CTYPE, nullptr);
        ok_ = std::setlocale(LC_CTYPE, "de_DE.ISO-8859-1") != nullptr;
        if (!ok_) ADD_FAILURE() << "localedef cannot build de_DE.ISO-8859-1 (package locales)";
    }
    ~Latin1Ctype() {
        if (!old_.empty()) std::setlocale(LC_CTYPE, old_.c_str());
        unsetenv("LOCPATH");
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    Latin1Ctype(const Latin1Ctype&) = delete;
    Latin1Ctype& operator=(const Latin1Ctype&) = delete;
    bool ok() const { return ok_; }

private:
    std::string dir_;
    std::string old_;
    bool ok_ = false;
};

}  // namespace message_test
