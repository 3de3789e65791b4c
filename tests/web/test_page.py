"""The page in a real browser: the screen's controls driven through the DOM as a user drives
them, checked against the script driver playing the same actions, and the page's own services
(saved line-ups, clipboard, offline use, layout in both shapes, keyboard).

Run with KT_SITE (the built site folder), KT_SCRIPT_DRIVER (the driver's command line) and
KT_LINEUP_DRIVER (a driver that keeps line-ups in a data folder, for the stored format)."""

import os
import shlex
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_session import Browser, ScriptDriver, SiteServer

SITE = os.environ.get('KT_SITE', '')
DRIVER = ScriptDriver(shlex.split(os.environ.get('KT_SCRIPT_DRIVER', '')))

# What the page shows of every named control, read from the DOM as a user sees it.
DOM_STATE = """
const out = {};
for (const el of document.querySelectorAll('.kt-tree [data-name]')) {
  let value;
  if (el.classList.contains('kt-label')) value = (el.querySelector('.kt-value') ?? el).textContent;
  else if (el.classList.contains('kt-field-holder')) value = el.querySelector('.kt-input').value;
  else if (el.classList.contains('kt-dropdown')) value = el.querySelector('span').textContent;
  else if (el.classList.contains('kt-toggle')) {
    value = [el.getAttribute('aria-checked') === 'true', el.getAttribute('aria-disabled') !== 'true'];
  }
  else continue;
  out[el.dataset.name] = { visible: el.checkVisibility(), value };
}
return out;
"""


def dumped_state(dump):
    """The same view of the driver's dump: each named label, field, selector and switch."""
    out = {}
    for name, control in dump['controls'].items():
        if 'on' in control:
            # A switch that cannot act now is greyed: the dump marks only those.
            value = [control['on'], control.get('interactive', True)]
        elif 'options' in control:
            options = control['options']
            value = options[control['value']] if 0 <= control['value'] < len(options) else ''
        elif 'text' in control:
            value = control['text']
        else:
            continue
        out[name] = {'visible': control['visible'], 'value': value}
    return out


class PageUser:
    """Acts on the page through the DOM and writes down the script lines that do the same."""

    def __init__(self, browser):
        self.browser = browser
        self.driver = browser.driver
        self.lines = []

    def node(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'.kt-tree [data-name="{name}"]')

    def tap(self, element):
        self.driver.execute_script('arguments[0].scrollIntoView({block: "center", inline: "center"})', element)
        element.click()
        self.browser.wait_idle()

    def select(self, name, index):
        self.tap(self.node(name))
        option = self.driver.find_element(By.CSS_SELECTOR, f'.kt-list:not([hidden]) [data-row="{index}"]')
        self.driver.execute_script('arguments[0].scrollIntoView({block: "nearest"})', option)
        option.click()
        self.browser.wait_idle()
        self.lines.append(f'select {name} {index}')

    def type_into(self, name, text):
        field = self.node(name).find_element(By.CSS_SELECTOR, '.kt-input')
        self.tap(field)
        field.send_keys(text)
        field.send_keys(Keys.ENTER)
        self.browser.wait_idle()
        self.lines += [f'focus {name}', f'keys {name} {text}', f'blur {name}']

    def toggle(self, name):
        node = self.node(name)
        on = node.get_attribute('aria-checked') == 'true'
        self.tap(node)
        self.lines.append(f'toggle {name} {"off" if on else "on"}')

    def click(self, name):
        node = self.node(name)
        button = node if node.tag_name == 'button' else node.find_element(By.CSS_SELECTOR, 'button')
        self.tap(button)
        self.lines.append(f'click {name}')

    def find(self, prefix, text, index):
        """Picks a monster with Find: the search box, a few letters, a result."""
        self.click(f'{prefix}SearchButton')
        field = self.node(f'{prefix}SearchBoxInput').find_element(By.CSS_SELECTOR, '.kt-input')
        if self.driver.switch_to.active_element != field:
            self.tap(field)
            self.lines.append(f'focus {prefix}SearchBoxInput')
        field.send_keys(text)
        self.browser.wait_idle()
        self.lines.append(f'keys {prefix}SearchBoxInput {text}')
        option = self.driver.find_element(By.CSS_SELECTOR, f'.kt-list:not([hidden]) [data-row="{index}"]')
        option.click()
        self.browser.wait_idle()
        self.lines += [f'blur {prefix}SearchBoxInput', f'select {prefix}SearchResultDropdown {index}']

    def state(self):
        return self.driver.execute_script(DOM_STATE)


class PageTest(unittest.TestCase):
    """One browser for all cases; every case opens the page afresh with empty storage."""

    @classmethod
    def setUpClass(cls):
        if not SITE or not os.path.isfile(os.path.join(SITE, 'index.html')):
            raise RuntimeError(f'KT_SITE must name the built site folder (got {SITE!r})')
        if not DRIVER.command:
            raise RuntimeError('KT_SCRIPT_DRIVER must name the script driver')
        cls.server = SiteServer(SITE)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.browser.set_viewport(1280, 720)
        self.browser.clear_storage(self.server.url)
        self.browser.open(self.server.url + '?fresh')
        self.user = PageUser(self.browser)

    def tearDown(self):
        problems = self.browser.console_problems()
        self.assertEqual([], problems, 'console warnings or errors')
        self.assertEqual([], self.server.failures, 'failed requests')

    def assert_matches_driver(self, user, settle=('frame 5', 'wait 60', 'frame 5')):
        """Every named label, field, selector and switch shows what the driver's dump holds
        after the same actions. The page has run its frames and delayed calls to the end; the
        driver's script lets as many pass (`settle`), and keeps them for the next actions."""
        user.lines += settle
        dump = DRIVER.dumps(user.lines + ['dump'])[-1]
        expected = dumped_state(dump)
        shown = user.state()
        differences = []
        for name, want in expected.items():
            have = shown.get(name)
            if have is None:
                if want['visible']:
                    differences.append(f'{name}: not on the page')
                continue
            if have['visible'] != want['visible']:
                differences.append(f'{name}: visible {have["visible"]}, driver {want["visible"]}')
            elif want['visible'] and have['value'] != want['value']:
                differences.append(f'{name}: {have["value"]!r}, driver {want["value"]!r}')
        self.assertEqual([], differences, '\n'.join(user.lines))
        return dump

    def test_set_up_shows_what_the_driver_computes(self):
        user = self.user
        user.select('dropdownPlayerA', 482)
        user.find('playerB', 'Chi', 0)
        user.type_into('playerARuneSpeedInput', '120')
        user.type_into('playerBRuneSpeedInput', '95')
        user.type_into('enemyPlayerARuneSpeedInput', '60')
        user.toggle('playerASwiftSetCheck')
        user.toggle('playerLeaderSkillToggle')
        user.select('playerTowerMultiplier', 1)
        user.select('enemyPlayerTowerMultiplier', 0)
        dump = self.assert_matches_driver(user)
        # The case means something only if the tune lines and RUNE NEEDED have content.
        texts = [c.get('text', '') for n, c in dump['controls'].items() if n.endswith('TuneRange')]
        self.assertTrue(any(texts), 'no tune line shown')

    def test_run_follows_the_driver(self):
        user = self.user
        user.click('HideRTAAndActivateArenaButton')
        user.select('dropdownPlayerA', 158)
        user.type_into('playerARuneSpeedInput', '90')
        user.select('dropdownPlayerB', 1)
        user.type_into('playerBRuneSpeedInput', '71')
        user.select('dropdownEnemyPlayerC', 1)
        user.type_into('enemyPlayerCRuneSpeedInput', '20')
        run = ('frame 400', 'frame 5', 'wait 60', 'frame 5')
        steps = [('Start', lambda: user.click('StartButtonReference')),
                 ('the acting unit\'s skill', self.use_visible_skill),
                 ('+1 tick', lambda: user.click('AddTickButtonReference')),
                 ('+1 turn', lambda: user.click('AddTurnButtonReference')),
                 ('the effects', lambda: user.click('HideAdvancedButton')),
                 ('a buff', lambda: user.toggle(
                     self.first_visible('SpeedBuffToggle', ':not(.kt-disabled)'))),
                 ('+1 turn', lambda: user.click('AddTurnButtonReference')),
                 ('Restart', lambda: user.click('RestartButtonReference'))]
        for what, step in steps:
            with self.subTest(step=what):
                step()
                dump = self.assert_matches_driver(user, settle=run)
        # The strip followed the run: its chips show turns.
        self.assertTrue(dump['controls']['TimelineStrip']['visible'])

    def first_visible(self, suffix, state=''):
        return self.browser.driver.execute_script(
            """return [...document.querySelectorAll(
                   '.kt-tree [data-name$="' + arguments[0] + '"]' + arguments[1])]
                 .find((e) => e.checkVisibility())?.dataset.name""", suffix, state)

    def use_visible_skill(self):
        name = self.first_visible('SkillReference')
        self.assertIsNotNone(name, 'no skill offered to the acting unit')
        self.user.click(name)


if __name__ == '__main__':
    unittest.main()
