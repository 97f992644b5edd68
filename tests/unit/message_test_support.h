// Test support for the messages: the message language and LC_CTYPE set for
// one test and put back after it, and an ISO-8859-1 locale built on the spot.
#pragma once

#include <clocale>
#include <string>

#include "built_locale.h"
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

// While it lives, LC_CTYPE is de_DE.ISO-8859-1, built with localedef. The
// locale tools are part of the test machine's setup (scripts/packages/test):
// ok() false fails the test that asks.
class Latin1Ctype {
public:
    bool ok() const { return locale_.ok(); }

private:
    test_locale::BuiltLocale locale_{LC_CTYPE, "de_DE.ISO-8859-1", "-i de_DE -f ISO-8859-1"};
};

}  // namespace message_test
