"""A terminal of another character set inside a UTF-8 terminal, as luit does.

    charset_relay.py ENCODING RAW_LOG PROGRAM [ARG ...]

runs PROGRAM on a pseudo-terminal of its own (the size of this one) and
relays: what PROGRAM writes is decoded from ENCODING and written to this
terminal in UTF-8; what is typed here in UTF-8 goes to PROGRAM in ENCODING.
Every byte PROGRAM writes is also appended to RAW_LOG, so a test can check
that nothing of another encoding went out. Ends with PROGRAM's exit status.
"""

import codecs
import fcntl
import os
import select
import signal
import struct
import sys
import termios
import tty


def main():
    encoding, raw_log, argv = sys.argv[1], sys.argv[2], sys.argv[3:]
    size = fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)
    pid, master = os.forkpty()
    if pid == 0:
        try:
            fcntl.ioctl(0, termios.TIOCSWINSZ, size)
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)

    def follow_size(*_):
        fcntl.ioctl(master, termios.TIOCSWINSZ, fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8))
        os.kill(pid, signal.SIGWINCH)

    signal.signal(signal.SIGWINCH, follow_size)
    saved = termios.tcgetattr(0)
    tty.setraw(0)
    from_program = codecs.getincrementaldecoder(encoding)(errors="replace")
    from_user = codecs.getincrementaldecoder("utf-8")(errors="ignore")
    try:
        with open(raw_log, "ab", buffering=0) as log:
            while True:
                try:
                    ready, _, _ = select.select([0, master], [], [])
                except InterruptedError:
                    continue
                if master in ready:
                    try:
                        data = os.read(master, 4096)
                    except OSError:
                        data = b""
                    if not data:
                        break
                    log.write(data)
                    os.write(1, from_program.decode(data).encode("utf-8"))
                if 0 in ready:
                    data = os.read(0, 4096)
                    if not data:
                        break
                    os.write(master, from_user.decode(data).encode(encoding, errors="ignore"))
    finally:
        termios.tcsetattr(0, termios.TCSAFLUSH, saved)
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main()
