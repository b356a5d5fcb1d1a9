#!/usr/bin/env python3
"""Asks a DICT server (RFC 2229) for the definition of every word read from
standard input, over one connection, and writes the server's answers to
standard output. The commands are sent without waiting for each answer
(pipelined), the fastest way a client can ask: scripts/compare-peers.sh
times the server's lookups with it.

usage: dict_client.py HOST PORT DATABASE < words
"""

import socket
import sys
import threading


def main():
    host, port, database = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    words = [line.strip() for line in sys.stdin if line.strip()]
    with socket.create_connection((host, port)) as connection:
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        commands = "".join('DEFINE %s "%s"\r\n' % (database, word) for word in words) + "QUIT\r\n"
        # A thread sends while this one reads, so that neither side blocks
        # on a full socket buffer.
        sender = threading.Thread(target=connection.sendall, args=(commands.encode("utf-8"),))
        sender.start()
        answers = connection.makefile("rb")
        out = sys.stdout.buffer
        for line in answers:
            out.write(line)
        sender.join()


if __name__ == "__main__":
    main()
