#!/usr/bin/env python3
"""A cloud drive for the tests, on the loopback address only, speaking the protocol of docs/formats/cloud-drive.md.

It prints "port N" once it listens on 127.0.0.1:N (port 0 lets the system choose), then reads commands, one a line, on
its standard input, and answers each with "ok":

    fault NAME [COUNT [PATH]]
                         the next COUNT requests (all, for none or 0) whose path begins with PATH (any path, without
                         one) meet the fault: silent (never answered), slow (answered after --slow seconds), cut (half
                         the body behind a full length), 500 (a server error), refuse-token (sign-in refused), nested
                         (16 MiB of nested arrays), deep (a small answer nested 64 deep), junk (16 MiB of random bytes),
                         gzip-bomb (a gzip stream of 64 MiB of zeros, sent as gzip-encoded), numeric-id (a listing
                         whose first file's id is a number) or expire (every token runs out before the request is
                         answered); "fault none" ends a fault
    log                  prints each request so far as "METHOD PATH", then "end"

It stops when its standard input closes, or after --lifetime seconds (120) in any case. Files are kept in memory.
"""

import argparse
import functools
import hashlib
import http.server
import json
import random
import secrets
import sys
import threading
import urllib.parse
import zlib

LOOPBACK = "127.0.0.1"
APP_FOLDER = "appdata"


class Drive:
    def __init__(self, slow_seconds):
        self.lock = threading.Lock()
        self.tokens = set()
        self.files = []  # dicts in upload order: id, title, type, folder, bytes
        self.log = []
        self.fault = None
        self.fault_count = None
        self.fault_path = ""
        self.slow_seconds = slow_seconds
        self.stopping = threading.Event()

    def take_fault(self, path):
        with self.lock:
            fault = self.fault if path.startswith(self.fault_path) else None
            if fault and self.fault_count is not None:
                self.fault_count -= 1
                if self.fault_count <= 0:
                    self.fault, self.fault_count = None, None
            return fault


HOSTILE_BYTES = 16 << 20


@functools.cache
def gzip_bomb():
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)  # 31: a gzip stream
    zeros = bytes(1 << 20)
    return b"".join(packer.compress(zeros) for _ in range(64)) + packer.flush()


def hostile_answer(fault):
    """The status, body and headers of a hostile fault, or None for another fault."""
    if fault == "nested":
        return 200, b"[" * (HOSTILE_BYTES // 2) + b"]" * (HOSTILE_BYTES // 2), {}
    if fault == "deep":
        return 200, b'{"token": "t", "id": "i", "files": ' + b"[" * 64 + b"]" * 64 + b"}", {}
    if fault == "junk":
        # its first four bytes claim a version far above any app's
        return 200, b"\0\0\0\x40" + random.Random(7).randbytes(HOSTILE_BYTES - 4), {}
    if fault == "gzip-bomb":
        return 200, gzip_bomb(), {"Content-Encoding": "gzip"}
    return None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    drive: Drive = None

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.handle_request()

    def do_POST(self):
        self.handle_request()

    def answer(self, status, body=b"", content_type="application/json", cut=False, headers=None):
        if isinstance(body, (dict, list)):
            body = json.dumps(body).encode()
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Connection", "close")
        self.end_headers()
        try:
            self.wfile.write(body[: len(body) // 2] if cut else body)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client stopped reading, as it may
        self.close_connection = True

    def signed_in(self):
        header = self.headers.get("Authorization", "")
        return header.startswith("Bearer ") and header[len("Bearer "):] in self.drive.tokens

    def handle_request(self):
        drive = self.drive
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        with drive.lock:
            drive.log.append(f"{self.command} {url.path}")
        fault = drive.take_fault(url.path)
        if fault == "silent":
            drive.stopping.wait(60)
            self.close_connection = True
            return
        if fault == "slow":
            drive.stopping.wait(drive.slow_seconds)
        if fault == "500":
            return self.answer(500, {"error": "the drive failed"})
        if hostile := hostile_answer(fault):
            status, hostile_body, headers = hostile
            return self.answer(status, hostile_body, headers=headers)
        cut = fault == "cut"

        if self.command == "POST" and url.path == "/token":
            try:
                client = json.loads(body or b"{}").get("client_id", "")
            except (ValueError, AttributeError):
                client = ""
            if fault == "refuse-token" or not client:
                return self.answer(401, {"error": "sign-in refused"})
            token = secrets.token_hex(16)
            with drive.lock:
                drive.tokens.add(token)
            return self.answer(200, {"token": token}, cut=cut)
        if fault == "expire":
            with drive.lock:
                drive.tokens.clear()
        if not self.signed_in():
            return self.answer(401, {"error": "not signed in"})
        if self.command == "POST" and url.path == "/revoke":
            with drive.lock:
                drive.tokens.discard(self.headers["Authorization"][len("Bearer "):])
            return self.answer(200, {}, cut=cut)
        if self.command == "GET" and url.path == "/appdata":
            return self.answer(200, {"id": APP_FOLDER}, cut=cut)
        if url.path == "/files":
            folder = query.get("folder", [""])[0]
            if folder != APP_FOLDER:
                return self.answer(404, {"error": "no such folder"})
            if self.command == "GET":
                with drive.lock:
                    listing = [{"id": f["id"], "title": f["title"], "size": len(f["bytes"])}
                               for f in reversed(drive.files)]
                if fault == "numeric-id" and listing:
                    listing[0]["id"] = int(listing[0]["id"][1:])
                return self.answer(200, {"files": listing}, cut=cut)
            title = query.get("title", [""])[0]
            digest = self.headers.get("X-Content-SHA256", "")
            if not title or hashlib.sha256(body).hexdigest() != digest:
                return self.answer(400, {"error": "the upload is not whole"})
            with drive.lock:
                entry = {"id": f"f{len(drive.files) + 1}", "title": title, "folder": folder,
                         "type": self.headers.get("Content-Type", ""), "bytes": body}
                drive.files.append(entry)  # visible only once checked
            return self.answer(201, {"id": entry["id"], "title": title}, cut=cut)
        if self.command == "GET" and url.path.startswith("/files/"):
            wanted = url.path[len("/files/"):]
            with drive.lock:
                found = next((f for f in drive.files if f["id"] == wanted), None)
            if not found:
                return self.answer(404, {"error": "no such file"})
            return self.answer(200, found["bytes"], "application/octet-stream", cut=cut)
        return self.answer(404, {"error": "no such request"})


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--port", type=int, default=0)
    options.add_argument("--lifetime", type=float, default=120)
    options.add_argument("--slow", type=float, default=2)
    args = options.parse_args()

    drive = Drive(args.slow)
    Handler.drive = drive
    server = http.server.ThreadingHTTPServer((LOOPBACK, args.port), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"port {server.server_address[1]}", flush=True)

    def commands():
        for line in sys.stdin:
            words = line.split()
            if words[:1] == ["fault"] and len(words) >= 2:
                with drive.lock:
                    drive.fault = None if words[1] == "none" else words[1]
                    count = int(words[2]) if len(words) > 2 else 0
                    drive.fault_count = count if count > 0 else None
                    drive.fault_path = words[3] if len(words) > 3 else ""
            elif words == ["log"]:
                with drive.lock:
                    for entry in drive.log:
                        print(entry)
                print("end")
            print("ok", flush=True)
        drive.stopping.set()

    threading.Thread(target=commands, daemon=True).start()
    drive.stopping.wait(args.lifetime)
    drive.stopping.set()
    server.shutdown()
    server.server_close()


if __name__ == "__main__":
    main()
