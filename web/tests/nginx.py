"""Debian's nginx, started privately on 127.0.0.1 with the shipped site
configuration, for the tests and the benchmark; and the requests they make."""
import contextlib
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

SERVERMAP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'server')
BROTLI = '/usr/lib/nginx/modules/ngx_http_brotli_filter_module.so'


def vrije_poort():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Nginx:
    """nginx on a free port of 127.0.0.1, serving root, until stopped."""

    def __init__(self, root):
        self.prefix = tempfile.mkdtemp(prefix='versleping-nginx-')
        self.poort = vrije_poort()
        self.adres = f'http://127.0.0.1:{self.poort}/'
        conf = os.path.join(self.prefix, 'conf')
        os.makedirs(conf)
        with open(os.path.join(SERVERMAP, 'nginx.conf'), encoding='utf-8') as bron:
            site = bron.read()
        # The two lines the user edits, and nothing else.
        site, n = re.subn(r'^(\s*)listen [^;]*;', rf'\g<1>listen 127.0.0.1:{self.poort};', site,
                          flags=re.M)
        site, m = re.subn(r'^(\s*)root [^;]*;', rf'\g<1>root {root};', site, flags=re.M)
        assert n == m == 1, 'one listen line and one root line'
        with open(os.path.join(conf, 'versleping.conf'), 'w', encoding='utf-8') as doel:
            doel.write(site)
        module = ''
        if os.path.exists(BROTLI):
            module = f'load_module {BROTLI};'
            shutil.copy(os.path.join(SERVERMAP, 'versleping-brotli.conf'), conf)
        tijdelijk = os.path.join(self.prefix, 'tmp')
        os.makedirs(tijdelijk)
        with open(os.path.join(conf, 'nginx.conf'), 'w', encoding='utf-8') as hoofd:
            hoofd.write(f'''{module}
daemon off;
pid {self.prefix}/nginx.pid;
error_log stderr warn;
events {{}}
http {{
    access_log off;
    client_body_temp_path {tijdelijk}/body;
    proxy_temp_path {tijdelijk}/proxy;
    fastcgi_temp_path {tijdelijk}/fastcgi;
    uwsgi_temp_path {tijdelijk}/uwsgi;
    scgi_temp_path {tijdelijk}/scgi;
    include versleping.conf;
}}
''')
        self.proces = subprocess.Popen(['nginx', '-p', self.prefix, '-c', 'conf/nginx.conf',
                                        '-e', 'stderr'])
        for _ in range(100):
            if self.proces.poll() is not None:
                break
            try:
                socket.create_connection(('127.0.0.1', self.poort), timeout=0.2).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError('nginx did not start')

    def stop(self):
        if self.proces:
            self.proces.terminate()
            self.proces.wait(10)
            self.proces = None
        shutil.rmtree(self.prefix, ignore_errors=True)


def pak_uit(archief, map):
    """Unpacks as a user would, and gives the one folder it holds."""
    subprocess.run(['tar', '-xzf', archief, '-C', map], check=True)
    [naam] = os.listdir(map)
    return os.path.join(map, naam)


@contextlib.contextmanager
def door_nginx(archief):
    """The release archive unpacked as a user would, in a folder of its own,
    and served by nginx until the block ends: gives (folder, nginx)."""
    with tempfile.TemporaryDirectory(prefix='versleping-uitgepakt-') as map:
        os.chmod(map, 0o755)  # nginx's workers read it as another user when run as root
        root = pak_uit(archief, map)
        nginx = Nginx(root)
        try:
            yield root, nginx
        finally:
            nginx.stop()


def vraag(adres, **koppen):
    """The response's status, headers and body; 304 and errors included."""
    verzoek = urllib.request.Request(adres, headers=koppen)
    try:
        with urllib.request.urlopen(verzoek) as antwoord:
            return antwoord.status, antwoord.headers, antwoord.read()
    except urllib.error.HTTPError as fout:
        return fout.code, fout.headers, fout.read()
