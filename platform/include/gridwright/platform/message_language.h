// The language of the toolkit's and the platform's own messages: the entry
// fields' and windows' messages, the terminal's refusals and enlarge notice,
// and the printer's reasons. One setting for the whole program, German
// unless a program sets it otherwise (gridwright sets English, feldwirk
// German, toolkit-demo what its --language says). The English texts of the
// entry fields and windows are exactly as wide as the German ones.
#pragma once

#include <string>

namespace gridwright::platform {

enum class MessageLanguage { german, english };

void set_message_language(MessageLanguage language);
MessageLanguage message_language();

// The text of the current language.
inline const char* in_message_language(const char* german, const char* english) {
    return message_language() == MessageLanguage::german ? german : english;
}

// The system's reason for an errno value in the current language: German
// words for the common ones, otherwise the system's own (strerror).
std::string system_reason(int error);

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
