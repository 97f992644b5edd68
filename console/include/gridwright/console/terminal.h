// The lowest layer of the console toolkit: ANSI escape primitives on the
// console's standard output, the screen library's colour attribute, tones,
// the time-zone setting and the screen-size query.
#pragma once

#include "gridwright/console/colour_strings.h"

namespace gridwright {

// ANSI primitives; positions are 0-based and written 1-based, row first.
void clrscr();
void gotoxy(unsigned char x, unsigned char y);
void csr_up(unsigned char n);
void csr_down(unsigned char n);
void csr_right(unsigned char n);
void csr_left(unsigned char n);
void saveXY();
void restoreXY();

// Sets the screen library's attribute to bg * 16 + fg, unmasked: a
// foreground above 15 carries into the background bits.
void v_attr(unsigned char bg, unsigned char fg);

// The time-zone setting the generator places in its environment.
extern const char* tzstr;

void ton();                                   // 443 Hz, 200 ms
void ton1(int hz, int ms);
void ton2(int hz1, int ms1, int hz2, int ms2);  // two tones, 2 ms apart

// Clears the screen as clrscr does and returns a new block {columns, rows};
// the caller owns it and frees it with delete[].
int* OS2winSZ();

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::clrscr;
using gridwright::gotoxy;
using gridwright::csr_up;
using gridwright::csr_down;
using gridwright::csr_right;
using gridwright::csr_left;
using gridwright::saveXY;
using gridwright::restoreXY;
using gridwright::v_attr;
using gridwright::tzstr;
using gridwright::ton;
using gridwright::ton1;
using gridwright::ton2;
using gridwright::OS2winSZ;
#endif
