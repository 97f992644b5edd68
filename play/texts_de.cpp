// The German texts of the play mode's core.
#include "texts.h"

namespace play {

// Fills PlayTexts by position, so the entries must keep the order of its members and of the
// English table. Each {} is a gap for a value, and every text has as many gaps as its English
// counterpart. The bare braces leave the list of articles empty.
const PlayTexts kGermanPlayTexts = {
    "{} enthält eine falsche Ziffer",
    "{} enthält eine falsche Ziffer: der Hinweis löscht sie",
    "{}: den Notizen fehlt eine Ziffer, die dort stehen kann",
    "{}: den Notizen fehlt eine Ziffer, die dort stehen kann; der Hinweis ergänzt {}",
    "nächster Schritt: {} in {}",
    "nichts Einfacheres hilft: ein Versuch in {}",
    {},
    "die erste Zeile ist nicht „{}“",
    "Zeile {}: „{}“ erwartet",
    "Zeile {}: {} ist ungültig",
    "die Lösung löst das Rätsel nicht",
    "das Rätsel hat nicht genau eine Lösung",
    "das Spielfeld ändert die Vorgabe in {}",
    "Zeile {}: die Änderung passt nicht zum Spielfeld",
    "das Spielfeld ist nicht das, was sein Verlauf ergibt",
    "nicht lesbar: {}",
    "{}; beiseitegelegt als {}",
    "{}; konnte nicht beiseitegelegt werden: {}",
};

}  // namespace play
