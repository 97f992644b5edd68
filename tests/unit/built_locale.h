// A locale built on the spot with localedef into a folder of its own, for
// the tests that need one the machine may not have installed.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_locale {

// While it lives, category is the locale name that localedef builds from
// args (with the source text, when given, as its input file -i); LOCPATH
// points at its folder. ok() is false where the locale tools are missing.
class BuiltLocale {
public:
    BuiltLocale(int category, const std::string& name, const std::string& args, const char* source = nullptr)
        : category_(category) {
        char dir[] = "/tmp/test_locale_XXXXXX";
        if (!mkdtemp(dir)) return;
        dir_ = dir;
        std::string input;
        if (source) {
            input = " -i " + dir_ + "/" + name + ".src";
            std::FILE* f = std::fopen((dir_ + "/" + name + ".src").c_str(), "w");
            if (!f) return;
            std::fputs(source, f);
            std::fclose(f);
        }
        std::string cmd = "localedef " + args + input + " " + dir_ + "/" + name + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == -1) return;
        setenv("LOCPATH", dir_.c_str(), 1);
        old_ = std::setlocale(category_, nullptr);
        ok_ = std::setlocale(category_, name.c_str()) != nullptr;
    }
    ~BuiltLocale() {
        if (!old_.empty()) std::setlocale(category_, old_.c_str());
        unsetenv("LOCPATH");
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    BuiltLocale(const BuiltLocale&) = delete;
    BuiltLocale& operator=(const BuiltLocale&) = delete;

    bool ok() const { return ok_; }

private:
    int category_;
    std::string dir_;
    std::string old_;
    bool ok_ = false;
};

}  // namespace test_locale
