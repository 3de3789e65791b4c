"""The page's services in a real browser: line-ups and the last set-up in the browser's storage
(the line-ups file's format and rules), two tabs saving in turn, Copy and Paste, and the page
working offline once loaded."""

import json
import os
import shlex
import shutil
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.by import By

from page_session import Browser, ScriptDriver, SiteServer
from test_page import PageUser

SITE = os.environ.get('KT_SITE', '')
# A driver that keeps line-ups in a data folder, to write the line-ups file the page's storage
# must match.
DRIVER = ScriptDriver(shlex.split(os.environ.get('KT_LINEUP_DRIVER', os.environ.get('KT_SCRIPT_DRIVER', ''))))
KEY = 'keltoticks/lineups.json'


class ServicesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE)
        cls.browser = Browser(540, 1100)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.browser.clear_storage(self.server.url)
        self.open('?fresh')

    def tearDown(self):
        self.assertEqual([], self.browser.console_problems(), 'console warnings or errors')
        self.assertEqual([], self.server.failures, 'failed requests')

    def open(self, query=''):
        self.browser.open(self.server.url + query)
        self.user = PageUser(self.browser)

    def stored(self):
        text = self.driver.execute_script('return localStorage.getItem(arguments[0])', KEY)
        return None if text is None else json.loads(text)

    def put(self, key, text):
        """Stores `text` from a page of the site that is not the calculator's: the calculator's
        own page would keep its set-up as it is left, reading the entry first."""
        self.driver.get(self.server.url + self.server.blank)
        self.driver.execute_script('localStorage.setItem(arguments[0], arguments[1])', key, text)

    def message(self):
        return self.driver.execute_script(
            'return document.querySelector(\'[data-name="LineUpMessage"]\')?.textContent ?? ""')

    def save(self, name):
        user = self.user
        if not self.driver.execute_script(
                'return document.querySelector(\'[data-name="LineUpPanel"]\')?.checkVisibility() ?? false'):
            user.click('LineUpsButton')
        field = user.node('LineUpNameInput').find_element(By.CSS_SELECTOR, '.kt-input')
        field.clear()
        user.type_into('LineUpNameInput', name)
        user.click('LineUpSaveButton')

    def set_up_tiana(self):
        self.user.select('dropdownPlayerA', 482)
        self.user.type_into('playerARuneSpeedInput', '120')

    def shown(self, name):
        return self.user.state()[name]['value']

    def test_saved_line_up_survives_a_reload_in_the_files_format(self):
        self.set_up_tiana()
        self.save('Arena')
        self.assertIn('Arena', self.message())
        # The stored document is the line-ups file the script driver writes for the same teams.
        with tempfile.TemporaryDirectory() as data:
            subprocess.run(DRIVER.command + ['--data-dir', data], check=True, text=True,
                           input='select dropdownPlayerA 482\ntype playerARuneSpeedInput 120\nsave Arena\n')
            with open(os.path.join(data, 'lineups.json'), encoding='utf-8') as f:
                written = json.load(f)
        self.assertEqual(written['format'], self.stored()['format'])
        self.assertEqual(written['lineUps'], self.stored()['lineUps'])

        self.open('?fresh')
        self.assertEqual('Abellio', self.shown('dropdownPlayerA'))
        self.user.click('LineUpsButton')
        self.assertEqual('Arena', self.shown('LineUpList'))
        self.user.click('LineUpLoadButton')
        self.assertEqual('Tiana', self.shown('dropdownPlayerA'))
        self.assertEqual('120', self.shown('playerARuneSpeedInput'))

    def test_last_set_up_is_restored_unless_fresh(self):
        self.set_up_tiana()
        self.open()
        self.assertEqual('Tiana', self.shown('dropdownPlayerA'))
        self.assertEqual('120', self.shown('playerARuneSpeedInput'))
        self.open('?fresh')
        self.assertEqual('Abellio', self.shown('dropdownPlayerA'))

    def test_stored_documents_follow_the_files_rules(self):
        cases = [
            # (what is stored, what the panel says at the start, whether a save goes through)
            ('{"format": 1, "lineUps": [', 'not valid JSON', True),
            ('[1, 2]', 'does not hold a JSON object', True),
            ('{"format": 1, "x": ' + '[' * 70 + ']' * 70 + '}', 'deeper than 64 levels', True),
            ('{"format": 9, "lineUps": [{"name": "Later"}]}', '', False),
        ]
        for stored, said, saves in cases:
            with self.subTest(stored=stored):
                self.browser.clear_storage(self.server.url)
                self.put(KEY, stored)
                # Without ?fresh the page reads the storage at once, for the last set-up.
                self.open()
                self.assertIn(said, self.message())
                moved = self.driver.execute_script(
                    'return Object.keys(localStorage).filter((k) => k.includes("broken"))')
                self.assertEqual(1 if saves else 0, len(moved))
                if moved:
                    self.assertEqual(stored, self.driver.execute_script(
                        'return localStorage.getItem(arguments[0])', moved[0]))
                self.save('Mine')
                if saves:
                    self.assertEqual(['Mine'], [e['name'] for e in self.stored()['lineUps']])
                else:
                    self.assertIn('newer version', self.message())
                    self.assertEqual(json.loads(stored), self.stored())
                self.assertEqual([], self.browser.console_problems())

    def test_members_this_version_does_not_know_are_kept(self):
        self.put(KEY, json.dumps({'format': 1, 'lineUps': [{'name': 'Old', 'note': {'by': 'x'}}],
                                  'sharedWith': ['a']}))
        self.open('?fresh')
        self.save('New')
        document = self.stored()
        self.assertEqual(['a'], document['sharedWith'])
        self.assertEqual({'by': 'x'}, document['lineUps'][0]['note'])
        self.assertEqual(['Old', 'New'], [e['name'] for e in document['lineUps']])

    def test_two_tabs_saving_in_turn_keep_both(self):
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.open('?fresh')
        second = self.driver.current_window_handle
        self.driver.switch_to.window(first)
        self.user = PageUser(self.browser)
        self.save('From the first')
        self.driver.switch_to.window(second)
        self.user = PageUser(self.browser)
        self.save('From the second')
        self.assertEqual(['From the first', 'From the second'],
                         [e['name'] for e in self.stored()['lineUps']])
        self.driver.close()
        self.driver.switch_to.window(first)

    def test_a_save_in_one_window_shows_in_the_others_list(self):
        first = self.driver.current_window_handle
        self.user.click('LineUpsButton')
        self.assertEqual('', self.shown('LineUpList'))
        self.driver.switch_to.new_window('window')
        self.open('?fresh')
        self.set_up_tiana()
        self.save('From the second')
        self.driver.close()
        self.driver.switch_to.window(first)
        self.user = PageUser(self.browser)
        self.browser.wait_idle()
        # The open panel's list follows without being opened again, and Load takes the new one.
        self.assertEqual('From the second', self.shown('LineUpList'))
        self.user.click('LineUpLoadButton')
        self.assertEqual('Tiana', self.shown('dropdownPlayerA'))

    def test_a_notice_found_by_a_page_going_away_shows_at_the_next_start_once(self):
        # The entry breaks under a page that is open (a tab's own writes raise no storage event
        # in it).
        self.driver.execute_script('localStorage.setItem(arguments[0], arguments[1])', KEY,
                                   '{"format": 1, "lineUps": [')
        self.assertEqual('', self.message())
        # Leaving keeps the set-up: the keeping finds the broken entry, and no one sees the page.
        self.driver.get(self.server.url + self.server.blank)
        moved = self.driver.execute_script(
            'return Object.keys(localStorage).filter((k) => k.includes("broken"))')
        self.assertEqual(1, len(moved))
        self.open('?fresh')
        self.assertIn('not valid JSON', self.message())
        self.assertIn(moved[0], self.message())
        self.open('?fresh')
        self.assertEqual('', self.message())

    def grant_clipboard(self, readable):
        origin = self.server.url.rstrip('/')
        self.driver.execute_cdp_cmd('Browser.resetPermissions', {})
        self.driver.execute_cdp_cmd('Browser.setPermission', {
            'origin': origin, 'permission': {'name': 'clipboard-write'}, 'setting': 'granted'})
        self.driver.execute_cdp_cmd('Browser.setPermission', {
            'origin': origin, 'permission': {'name': 'clipboard-read'},
            'setting': 'granted' if readable else 'denied'})

    def test_copy_and_paste_through_the_clipboard(self):
        self.grant_clipboard(True)
        self.set_up_tiana()
        self.user.click('LineUpsButton')
        self.user.click('LineUpCopyButton')
        line = self.driver.execute_async_script(
            'navigator.clipboard.readText().then(arguments[arguments.length - 1])')
        self.assertTrue(line.startswith('KT1|Tiana/120|'), line)
        self.assertIn(line, self.message())
        self.open('?fresh')
        self.user.click('LineUpsButton')
        self.user.click('LineUpPasteButton')
        self.browser.wait_idle()
        self.assertEqual('Tiana', self.shown('dropdownPlayerA'))

    def test_paste_box_where_the_clipboard_is_refused(self):
        self.grant_clipboard(False)
        self.user.click('LineUpsButton')
        self.user.click('LineUpPasteButton')
        box = self.driver.find_element(By.CSS_SELECTOR, '#kt-paste-box[open] textarea')
        box.send_keys('KT1|Tiana/120|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/|Abellio/'
                      '|L0|T15|B2|D2|S100|P100|L0|T15|B2|D2|S100|P100|RTA')
        self.driver.find_element(By.CSS_SELECTOR, '#kt-paste-box button[value="paste"]').click()
        self.browser.wait_idle()
        self.assertEqual('Tiana', self.shown('dropdownPlayerA'))
        self.assertEqual('120', self.shown('playerARuneSpeedInput'))

    def test_page_works_offline_once_loaded(self):
        server = SiteServer(SITE)
        try:
            self.browser.clear_storage(server.url)
            self.browser.open(server.url + '?fresh')
            self.wait_for_worker()
        finally:
            server.stop()
        self.browser.open(server.url + '?fresh')
        self.user = PageUser(self.browser)
        self.user.type_into('playerARuneSpeedInput', '120')
        self.assertEqual('234', self.shown('playerACombatSpeedText'))
        # The stopped server's refusals are the point of this case, not a fault of the page.
        self.browser.console_problems()
        self.assertEqual([], server.failures)


    def test_an_update_replaces_the_cached_files_at_the_next_load(self):
        with tempfile.TemporaryDirectory() as folder:
            site = os.path.join(folder, 'site')
            shutil.copytree(SITE, site)
            server = SiteServer(site)
            try:
                self.browser.clear_storage(server.url)
                self.browser.open(server.url + '?fresh')
                self.wait_for_worker()
                # A new build: another style sheet, and a worker whose cache has another name.
                with open(os.path.join(site, 'page.css'), 'a', encoding='utf-8') as f:
                    f.write('\n/* updated */\n')
                worker = os.path.join(site, 'sw.js')
                with open(worker, encoding='utf-8') as f:
                    text = f.read()
                with open(worker, 'w', encoding='utf-8') as f:
                    f.write(text.replace("const cacheName = 'keltoticks-", "const cacheName = 'keltoticks-updated-"))
                self.browser.open(server.url + '?fresh')
                self.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => {
                      const check = () => caches.keys().then((names) =>
                        names.length === 1 && names[0].includes('updated') ? done(true) : setTimeout(check, 50));
                      check();
                    });""")
                self.browser.open(server.url + '?fresh')
                css = self.driver.execute_async_script(
                    "fetch('page.css').then((r) => r.text()).then(arguments[arguments.length - 1])")
                self.assertIn('/* updated */', css)
                self.assertEqual([], server.failures)
            finally:
                server.stop()

    def wait_for_worker(self):
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => {
              if (navigator.serviceWorker.controller) done(true);
              else navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
            });""")


if __name__ == '__main__':
    unittest.main()
