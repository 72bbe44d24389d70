"""The site served on 127.0.0.1 for the benchmarks that load it in a browser."""
import functools
import http.server
import threading

LEEG = b'<!DOCTYPE html><html lang="nl"><meta charset="utf-8"><title>leeg</title></html>'


class Bestanden(http.server.SimpleHTTPRequestHandler):
    """The site's files with the types a browser wants, and at /leeg.html an
    empty page to measure beside it."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.mjs': 'text/javascript', '.js': 'text/javascript',
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

    def do_GET(self):
        if self.path == '/leeg.html':
            self.send_response(200)
            self.send_header('Content-Type', 'text/html')
            self.send_header('Content-Length', str(len(LEEG)))
            self.end_headers()
            self.wfile.write(LEEG)
            return
        super().do_GET()

    def log_message(self, *args):
        pass


def serveer(site):
    """A server of the site on a free port, running until shutdown(), and its
    address."""
    handler = functools.partial(Bestanden, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f'http://127.0.0.1:{server.server_address[1]}/'
