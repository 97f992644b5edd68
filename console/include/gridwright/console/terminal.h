// The lowest layer of the console toolkit: ANSI escape primitives on the
// console's standard output, the screen library's colour attribute, tones,
// the time-zone setting and the screen-size query.
#pragma once

#include "gridwright/console/colour_strings.h"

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
