#!/usr/bin/python3
"""Serves the built page as a real host should (tools/web serve, the browser test).

    serve.py DIRECTORY HOST PORT

Each file goes out precompressed when the browser takes it: the .br copy beside it for
a browser that accepts brotli, else the .gz copy, with Content-Encoding and
Vary: Accept-Encoding. The page's files keep their names from build to build, so every
response says Cache-Control: no-cache with a strong ETag of the file's content: the
browser (and the service worker's install) revalidates and gets a 304 while nothing
changed. The types are the ones browsers insist on: application/wasm for streaming
compilation, application/manifest+json for the manifest. Only files inside DIRECTORY
are served (the standard handler refuses paths that climb out of it).
"""
import hashlib
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
}
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class PageHandler(http.server.SimpleHTTPRequestHandler):
    etags = {}

    def etag(self, path):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        if key not in self.etags:
            with open(path, 'rb') as f:
                self.etags[key] = '"' + hashlib.sha256(f.read()).hexdigest()[:32] + '"'
        return self.etags[key]

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path) or path.endswith(('.gz', '.br')):
            self.send_error(404, 'Not found')
            return None
        accepted = [e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')]
        body, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                body, encoding = path + suffix, name
                break
        tag = self.etag(body)
        if tag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return None
        f = open(body, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
        self.send_header('ETag', tag)
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return f

    def log_message(self, *args):
        pass


def main():
    directory, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = lambda *a, **k: PageHandler(*a, directory=directory, **k)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        server.serve_forever()


if __name__ == '__main__':
    main()
