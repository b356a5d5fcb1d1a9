#!/usr/bin/env python3
"""Asks a DICT server (RFC 2229) for the definition of every word read from
standard input, over one connection, and writes the server's answers to
standard output. The commands are sent without waiting for each answer
(pipelined), the fastest way a client can ask: scripts/compare-peers.sh
times the server's lookups with it.

usage: dict_client.py [--time] HOST PORT DATABASE < words
  --time  writes the seconds from the connect to the last answer to
          standard error, so that the start of python3 is not counted
"""

import socket
import sys
import threading
import time


def main():
    args = sys.argv[1:]
    timed = args[:1] == ["--time"]
    if timed:
        args = args[1:]
    host, port, database = args[0], int(args[1]), args[2]
    words = [line.strip() for line in sys.stdin if line.strip()]
    commands = "".join('DEFINE %s "%s"\r\n' % (database, word) for word in words) + "QUIT\r\n"
    start = time.perf_counter()
    with socket.create_connection((host, port)) as connection:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        # A thread sends while this one reads, so that neither side blocks
        # on a full socket buffer.
        sender = threading.Thread(target=connection.sendall, args=(commands.encode("utf-8"),))
        sender.start()
        answers = connection.makefile("rb").read()
        sender.join()
    elapsed = time.perf_counter() - start
    sys.stdout.buffer.write(answers)
    if timed:
        print("%.6f" % elapsed, file=sys.stderr)


if __name__ == "__main__":
    main()
