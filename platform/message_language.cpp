// The message language setting and the system's reasons in it.
#include "gridwright/platform/message_language.h"

#include <cstring>

namespace platform {

namespace {

MessageLanguage current = MessageLanguage::german;

}  // namespace

void set_message_language(MessageLanguage language) { current = language; }

MessageLanguage message_language() { return current; }

std::string system_reason(int error) { return std::strerror(error); }

}  // namespace platform
