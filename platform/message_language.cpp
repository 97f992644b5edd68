// The message language setting and the system's reasons in it.
#include "gridwright/platform/message_language.h"

#include <cerrno>
#include <cstring>

namespace gridwright::platform {

namespace {

MessageLanguage current = MessageLanguage::german;

// The German words for the common errno values, as the C library's German
// translation has them.
struct GermanReason {
    int error;
    const char* words;
};

constexpr GermanReason kGermanReasons[] = {
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EACCES, "Keine Berechtigung"},
    {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
    {EISDIR, "Ist ein Verzeichnis"},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {EROFS, "Das Dateisystem ist nur lesbar"},
    {ENXIO, "Kein passendes Gerät bzw. keine passende Adresse gefunden"},
    {EBUSY, "Das Gerät oder die Ressource ist belegt"},
    {EIO, "Eingabe-/Ausgabefehler"},
};

}  // namespace

void set_message_language(MessageLanguage language) { current = language; }

MessageLanguage message_language() { return current; }

std::string system_reason(int error) {
    if (current == MessageLanguage::german)
        for (const GermanReason& r : kGermanReasons)
            if (r.error == error) return r.words;
    return std::strerror(error);
}

}  // namespace gridwright::platform
