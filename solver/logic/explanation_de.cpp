// The German texts of the explanations.
#include "solver/logic/explanation_texts.h"

namespace solver::logic {

const ExplanationTexts kGermanTexts = {
    {
        "Full House", "nackter Einer", "versteckter Einer", "gesperrte Kandidaten im Block",
        "gesperrte Kandidaten in der Reihe", "nacktes Paar", "verstecktes Paar", "nackter Dreier",
        "versteckter Dreier", "nackter Vierer", "versteckter Vierer", "X-Wing", "Schwertfisch", "Qualle",
        "Wolkenkratzer", "Drachen", "XY-Wing", "XYZ-Wing", "W-Wing", "einfaches Färben",
        "eindeutiges Rechteck Typ 1", "X-Kette", "XY-Kette", "alternierende Kette", "ALS-XZ", "ALS-XY-Wing", "Feld-Erzwingungskette",
        "Einheiten-Erzwingungskette", "Versuch",
    },
    {
        "{name}: {placed} (letztes freies Feld in {unit})",
        "{name}: {placed} (einziger Kandidat des Feldes)",
        "{name}: {placed} (einziger Platz in {unit})",
        "{name}: {digits} in {unit} liegt nur in {unit2}, also {removed}",
        "{name}: {digits} in {unit} liegt nur in {unit2}, also {removed}",
        "{name}: {cells} enthalten nur {digits} in {unit}, also {removed}",
        "{name}: {digits} nur in {cells} in {unit}, also {removed}",
        "{name}: {cells} enthalten nur {digits} in {unit}, also {removed}",
        "{name}: {digits} nur in {cells} in {unit}, also {removed}",
        "{name}: {cells} enthalten nur {digits} in {unit}, also {removed}",
        "{name}: {digits} nur in {cells} in {unit}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover}, also {removed}",
        "{name}: {digits} auf {pattern}, also {removed}",
        "{name}: {digits} auf {pattern}, also {removed}",
        "{name}: Angelpunkt {pivot}, Zangen {pincers} mit {digits}, also {removed}",
        "{name}: Angelpunkt {pivot}, Zangen {pincers} mit {digits}, also {removed}",
        "{name}: {digits} auf {pattern}, also {removed}",
        "{name}: {digits} auf {pattern}, also {changes}",
        "{name}: {cells} mit {digits} hätten zwei Lösungen, also {removed}",
        "{name}: {chain}, also {changes}",
        "{name}: {chain}, also {changes}",
        "{name}: {chain}, also {changes}",
        "{name}: fast gesperrte Mengen {sets}; {digits} in höchstens einer davon, also {removed}",
        "{name}: fast gesperrte Mengen {sets}; die erste teilt {digits} mit den anderen, jeweils in höchstens einer "
        "der beiden, also {removed}",
        "{name}: jede Ziffer von {cells} führt zu {changes}: {branches}",
        "{name}: jeder Platz der {digits} in {unit} führt zu {changes}: {branches}",
        "{name}: {tried} führt zu einem Widerspruch, also {removed}",
    },
    "{name}: {placed} (keine Ziffer führt zu einem Widerspruch: die Ziffer der Lösung)",
    "{name}: {digits} in {first} und {second} haben dieselbe Farbe (entlang {path}) und beide liegen in {unit}, also "
    "ist diese Farbe falsch: {removed}",
    {"leicht", "mittel", "schwer", "experte", "extrem"},
    {"Zeile", "Spalte", "Block"},
    {"Zeilen", "Spalten", "Blöcke"},
    "und",
};

}  // namespace solver::logic
