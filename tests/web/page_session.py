"""A local server for the built site and a headless Chromium driven by Selenium, shared by the
browser tests and the page benchmarks."""

import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class SiteServer:
    """Serves a folder on 127.0.0.1 at a free port and notes every request it answered with an
    error status."""

    # A page of the site's origin that runs none of the site's code, for tests that set up the
    # storage before the calculator's page reads it.
    blank = '__blank__.html'
    blank_page = b'<!doctype html><title>blank</title><link rel="icon" href="data:,">'

    def __init__(self, folder, port=0, overrides=None):
        self.failures = []
        # Files served in place of the folder's own: {"/config.json": b"..."}.
        self.overrides = dict(overrides or {})
        # Files held back until their event is set (hold).
        self.held = {}
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split('?')[0]
                if path in server.held:
                    server.held[path].wait(60)
                content = server.overrides.get(path)
                if path == '/' + SiteServer.blank:
                    content = SiteServer.blank_page
                if content is not None:
                    self.send_response(200)
                    self.send_header('Content-Type', 'text/html' if path.endswith('.html') else 'application/json')
                    self.end_headers()
                    self.wfile.write(content)
                    return
                super().do_GET()

            def log_request(self, code='-', size='-'):
                if isinstance(code, int) and code >= 400:
                    server.failures.append(f'{code} {self.path}')

            def log_message(self, *args):
                pass

            def end_headers(self):
                # Every load asks again, as a deployer's static host may be set up to.
                self.send_header('Cache-Control', 'no-cache')
                super().end_headers()

        Handler.extensions_map = dict(Handler.extensions_map, **{
            '.wasm': 'application/wasm', '.js': 'text/javascript',
            '.webmanifest': 'application/manifest+json'})
        class Server(http.server.ThreadingHTTPServer):
            allow_reuse_address = True

            def handle_error(self, request, client_address):
                # A browser that drops a connection it no longer needs is no fault of the page.
                pass

        self.httpd = Server(('127.0.0.1', port), functools.partial(Handler, directory=folder))
        self.port = self.httpd.server_address[1]
        self.url = f'http://127.0.0.1:{self.port}/'
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def hold(self, path):
        """Answers requests for `path` only once the returned event is set."""
        self.held[path] = threading.Event()
        return self.held[path]

    def release(self):
        for event in self.held.values():
            event.set()
        self.held.clear()

    def stop(self):
        self.release()
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium_binary():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError('no Chromium found (install the chromium package)')


def chromedriver_binary():
    path = shutil.which('chromedriver') or '/usr/bin/chromedriver'
    if not os.path.exists(path):
        raise RuntimeError('no chromedriver found (install the chromium-driver package)')
    return path


class Browser:
    """A headless Chromium with a profile of its own, removed at the end."""

    def __init__(self, width=1280, height=720, page_load_strategy='normal'):
        """`page_load_strategy` 'eager': a page counts as opened once its document is parsed
        and its scripts have run, before the files it goes on fetching are in."""
        self.profile = tempfile.mkdtemp(prefix='kt-chromium-')
        options = webdriver.ChromeOptions()
        options.page_load_strategy = page_load_strategy
        options.binary_location = chromium_binary()
        arguments = ['--headless=new', '--disable-gpu', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--no-first-run',
                     '--disable-default-apps', f'--user-data-dir={self.profile}',
                     f'--window-size={width},{height}']
        # Chromium refuses to run as root inside its sandbox.
        if os.geteuid() == 0:
            arguments.append('--no-sandbox')
        for argument in arguments:
            options.add_argument(argument)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(chromedriver_binary()), options=options)
        self.driver.set_script_timeout(30)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def console_problems(self):
        """Console messages of level warning or error since the last call."""
        return [entry for entry in self.driver.get_log('browser')
                if entry['level'] in ('WARNING', 'SEVERE')]

    def clear_storage(self, url):
        """Empties the site's storage and drops its service worker: a first visit."""
        self.driver.execute_cdp_cmd('Storage.clearDataForOrigin', {
            'origin': url.rstrip('/'), 'storageTypes': 'local_storage,service_workers,cache_storage'})

    def set_viewport(self, width, height, touch=False, scale=1):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': touch})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {
            'enabled': touch, 'maxTouchPoints': 5 if touch else 1})

    def open(self, url):
        self.driver.get(url)
        self.wait_ready()

    def wait_ready(self):
        """Until the page has started, and done what it leaves for after its first paint."""
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const settle = () => Promise.resolve(window.keltoTicks.settled).then(() => done(true));
            if (window.keltoTicks) settle();
            else window.addEventListener('kt-ready', settle, { once: true });
        """)
        self.wait_idle()

    def wait_idle(self):
        """Until the page asks for no more frames."""
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const check = () => {
              if (!window.keltoTicks.screen.needsFrames() && !window.keltoTicks.frames.scheduled) done(true);
              else requestAnimationFrame(check);
            };
            requestAnimationFrame(check);
        """)


class ScriptDriver:
    """The scenario-script driver: plays a script on a fresh screen and returns its dumps. A
    driver built with a line-up store gets an empty data folder of its own."""

    def __init__(self, command):
        self.command = command
        self._keeps_lineups = None

    def keeps_lineups(self):
        if self._keeps_lineups is None:
            with tempfile.TemporaryDirectory() as data:
                self._keeps_lineups = subprocess.run(
                    self.command + ['--data-dir', data], input='', capture_output=True,
                    check=False, timeout=60).returncode == 0
        return self._keeps_lineups

    def dumps(self, lines):
        with tempfile.TemporaryDirectory() as data:
            options = ['--data-dir', data] if self.keeps_lineups() else []
            result = subprocess.run(self.command + options, input='\n'.join(lines) + '\n',
                                    capture_output=True, text=True, check=False, timeout=120)
        if result.returncode != 0:
            raise AssertionError(f'the script driver failed ({result.returncode}): {result.stderr}')
        return [json.loads(line) for line in result.stdout.splitlines() if line.strip()]


class PageCase(unittest.TestCase):
    """One server for the built site (KT_SITE) and one browser for a class's cases; each case
    leaves the page at the wide viewport, the server serving the site's own files, and no
    console warnings or errors."""
    page_load_strategy = 'normal'

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(os.environ.get('KT_SITE', ''))
        cls.browser = Browser(page_load_strategy=cls.page_load_strategy)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def tearDown(self):
        self.server.release()
        self.server.overrides.clear()
        self.browser.set_viewport(1280, 720)
        self.assertEqual([], self.browser.console_problems(), 'console warnings or errors')
