// The German texts of the explanations.
#include "solver/logic/explanation_texts.h"

namespace solver::logic {

// The members are filled by position: names, lines, the placing trial's line, the colour wrap's
// line, then levels, unit words and their plurals. Names and lines are read with the same index,
// so an entry added, moved or removed in one needs the same in the other. Field names in braces
// stay English because field() compares them literally; the words around them can be reordered
// freely. Names also serve as option words through technique_key: renaming "nacktes Paar" changes
// the accepted word "nacktes-paar". With unit 23, the third line gives "versteckter Einer: r4c7 =
// 5 (einziger Platz in Block 6)".
const ExplanationTexts kGermanTexts = {
    {
        "Full House", "nackter Einer", "versteckter Einer", "gesperrte Kandidaten im Block",
        "gesperrte Kandidaten in der Reihe", "nacktes Paar", "verstecktes Paar", "nackter Dreier", "versteckter Dreier",
        "nackter Vierer", "versteckter Vierer", "X-Wing", "Schwertfisch", "Qualle", "Wolkenkratzer", "Drachen",
        "XY-Wing", "XYZ-Wing", "W-Wing", "einfaches Färben", "leeres Rechteck", "X-Wing mit Flosse", "Sashimi-X-Wing",
        "Schwertfisch mit Flosse", "Sashimi-Schwertfisch", "Qualle mit Flosse", "Sashimi-Qualle",
        "eindeutiges Rechteck Typ 1", "X-Kette", "XY-Kette", "alternierende Kette", "Versuch",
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
        "{name}: {digits} in {unit} liegt nur in {unit2} oder {unit3}, in {unit4} nur in {cells}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover} oder in {fins}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover} oder in {fins}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover} oder in {fins}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover} oder in {fins}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover} oder in {fins}, also {removed}",
        "{name}: {digits} in {base} liegt nur in {cover} oder in {fins}, also {removed}",
        "{name}: {cells} mit {digits} hätten zwei Lösungen, also {removed}",
        "{name}: {chain}, also {changes}",
        "{name}: {chain}, also {changes}",
        "{name}: {chain}, also {changes}",
        "{name}: {tried} führt zu einem Widerspruch, also {removed}",
    },
    "{name}: {placed} (keine Ziffer führt zu einem Widerspruch: die Ziffer der Lösung)",
    "{name}: {digits} in {first} und {second} haben dieselbe Farbe (entlang {path}) und beide liegen in {unit}, also "
    "ist diese Farbe falsch: {removed}",
    {"leicht", "mittel", "schwer", "experte", "extrem"},
    {"Zeile", "Spalte", "Block"},
    {"Zeilen", "Spalten", "Blöcke"},
};

}  // namespace solver::logic
