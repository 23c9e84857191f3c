#!/usr/bin/env python3
"""Serves the browser build on this machine only, as a phone's browser should get
it: each file's gzip copy (written by finish_page.py) where the browser accepts
gzip, and every answer revalidated (ETag), so a reload costs a round trip while
the service worker keeps the files for offline play.

  serve.py ROOT [--port N] [--mount PREFIX=DIR]...

Prints "serving http://127.0.0.1:PORT/" once it listens (port 0 picks a free one).
"""
import argparse
import email.utils
import mimetypes
import os
import sys
from functools import partial
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


class Handler(BaseHTTPRequestHandler):
    def __init__(self, *args, mounts, **kwargs):
        self.mounts = mounts
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def file_for(self, path):
        """The file a request path names inside one of the mounts, or None."""
        for prefix, root in self.mounts:
            if path.startswith(prefix):
                file = (root / path[len(prefix):]).resolve()
                if file.is_relative_to(root) and file.is_file():
                    return file
        return None

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def answer(self, send_body):
        file = self.file_for(unquote(urlsplit(self.path).path))
        if not file:
            self.send_error(404)
            return
        packed = file.with_name(file.name + ".gz")
        gzip = packed.is_file() and "gzip" in self.headers.get("Accept-Encoding", "")
        sent = packed if gzip else file
        stat = sent.stat()
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-gz" if gzip else ""}"'
        self.send_response(304 if self.headers.get("If-None-Match") == tag else 200)
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        # Cross-origin isolation gives the page a clock fine enough for the bench page.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        if self.headers.get("If-None-Match") == tag:
            self.end_headers()
            return
        kind = TYPES.get(file.suffix) or mimetypes.guess_type(file.name)[0]
        self.send_header("Content-Type", kind or "application/octet-stream")
        if gzip:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if send_body:
            with open(sent, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", type=Path)
    parser.add_argument("--port", type=int, default=int(os.environ.get("PORT", "8080")))
    parser.add_argument("--mount", action="append", default=[])
    args = parser.parse_args()
    mounts = [(p if p.endswith("/") else p + "/", Path(d).resolve())
              for p, d in (m.split("=", 1) for m in args.mount)]
    mounts.append(("/", args.root.resolve()))
    server = ThreadingHTTPServer(("127.0.0.1", args.port), partial(Handler, mounts=mounts))
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
