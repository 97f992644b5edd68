// ANSI primitives, the attribute setter, tones and the screen-size query.
#include "gridwright/console/terminal.h"

#include "gridwright/platform/platform.h"

namespace gridwright {

const char* tzstr = "TZ=PST8PDT";

void clrscr() { platform::printf("\x1b[2J"); }
// Columns and rows count from 0 here but from 1 in the escape sequence, which takes the row first:
// gotoxy(4, 2) sends row 3, column 5.
void gotoxy(unsigned char x, unsigned char y) { platform::printf("\x1b[%d;%dH", y + 1, x + 1); }
void csr_up(unsigned char n) { platform::printf("\x1b[%dA", n); }
void csr_down(unsigned char n) { platform::printf("\x1b[%dB", n); }
void csr_right(unsigned char n) { platform::printf("\x1b[%dC", n); }
void csr_left(unsigned char n) { platform::printf("\x1b[%dD", n); }
void saveXY() { platform::printf("\x1b[s"); }
void restoreXY() { platform::printf("\x1b[u"); }

// The background goes into the high four bits: v_attr(1, 15) sets 31. An fg above 15 would carry
// into the background.
void v_attr(unsigned char bg, unsigned char fg) { v_attrib(bg * 16 + fg); }

void ton() { DosBeep(443, 200); }
void ton1(int hz, int ms) { DosBeep(static_cast<unsigned>(hz), static_cast<unsigned>(ms)); }

void ton2(int hz1, int ms1, int hz2, int ms2) {
    ton1(hz1, ms1);
    _sleep2(2);
    ton1(hz2, ms2);
}

// The caller owns the array, columns then rows, and must release it with delete[].
int* OS2winSZ() {
    clrscr();
    int* size = new int[2];
    _scrsize(size);
    return size;
}

}  // namespace gridwright
