// The German texts of the play mode's core.
#include "core_texts.h"

namespace play {

// Supplies the German wording that core_texts() returns for Language::german. The strings are
// matched to CoreTexts by position alone: the outer list follows the order of its members, the
// inner one the order of solver::logic::Technique. Two swapped lines still compile and show the
// wrong message, and a line left out at the end leaves a null pointer. fill() puts the arguments
// into the "{}" from left to right, so a translation must name them in the same order as the
// English line: in "Zeile {}: „{}“ erwartet" the line's number comes first, then the word. Reword
// around the placeholders and never reorder them.
const CoreTexts kGermanCoreTexts = {
    "{} enthält eine falsche Ziffer",
    "{} enthält eine falsche Ziffer: der Hinweis löscht sie",
    "{}: den Notizen fehlt eine Ziffer, die dort stehen kann",
    "{}: den Notizen fehlt eine Ziffer, die dort stehen kann; der Hinweis ergänzt {}",
    {
        "nächster Schritt: ein Full House in {}",
        "nächster Schritt: ein nackter Einer in {}",
        "nächster Schritt: ein versteckter Einer in {}",
        "nächster Schritt: gesperrte Kandidaten (Pointing) in {}",
        "nächster Schritt: gesperrte Kandidaten (Claiming) in {}",
        "nächster Schritt: ein nacktes Paar in {}",
        "nächster Schritt: ein verstecktes Paar in {}",
        "nächster Schritt: ein nackter Dreier in {}",
        "nächster Schritt: ein versteckter Dreier in {}",
        "nächster Schritt: ein nackter Vierer in {}",
        "nächster Schritt: ein versteckter Vierer in {}",
        "nächster Schritt: ein X-Wing in {}",
        "nächster Schritt: ein Schwertfisch in {}",
        "nächster Schritt: eine Qualle in {}",
        "nächster Schritt: ein Wolkenkratzer in {}",
        "nächster Schritt: ein Drachen in {}",
        "nächster Schritt: ein XY-Wing in {}",
        "nächster Schritt: ein XYZ-Wing in {}",
        "nächster Schritt: ein W-Wing in {}",
        "nächster Schritt: einfaches Färben in {}",
        "nächster Schritt: ein eindeutiges Rechteck in {}",
        "nächster Schritt: eine X-Kette in {}",
        "nächster Schritt: eine XY-Kette in {}",
        "nächster Schritt: eine alternierende Kette in {}",
        "nächster Schritt: ein ALS-XZ in {}",
        "nächster Schritt: ein ALS-XY-Wing in {}",
        "nichts Einfacheres hilft: ein Versuch in {}",
    },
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
