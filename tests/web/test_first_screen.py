"""The first screen painted before the WebAssembly screen has started, from the markup the
site's build made: taken over as it is where it is the screen's own, replaced where it is not,
left out where the screen will show another one, and nothing the user does on it before the
screen has taken over is lost; and the markup the views write parses into the elements they set
up."""

import os
import re
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_session import PageCase
from test_page import PageUser

SITE = os.environ.get('KT_SITE', '')

HOW_IT_CAME = """
return [window.keltoTicks.renderer.firstScreen, document.querySelectorAll('.kt-tree > *').length,
        document.querySelector('.kt-root').getBoundingClientRect().width / window.keltoTicks.layout.scale];
"""

# The screen's own state of an element, as the page's renderer holds it.
RECORD = """
const r = window.keltoTicks.renderer;
return r.records.get(r.idOfName(arguments[0]));
"""


def page_with_another_title():
    """The page, its painted screens' title changed: markup that is not the screen's."""
    with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as f:
        page = f.read()
    changed, count = re.subn(r'(AppTitle[^>]*>)Kelto Ticks<', r'\1Another title<', page)
    if count == 0:
        raise AssertionError('the page holds no painted title to change')
    return changed.encode('utf-8')


class FirstScreenTest(PageCase):

    def start(self, width, height, touch, address='?fresh'):
        self.browser.set_viewport(width, height, touch=touch)
        self.browser.clear_storage(self.server.url)
        self.browser.open(self.server.url + address)
        return self.driver.execute_script(HOW_IT_CAME)

    def test_the_painted_screen_is_taken_over_in_each_fixed_shape(self):
        for shape, width, height, touch, screen_width in [
                ('wide', 1280, 720, False, 1080), ('phone', 390, 844, True, 360),
                ('tablet held upright', 600, 900, True, 540)]:
            with self.subTest(shape):
                self.assertEqual(['taken over', 1, screen_width], self.start(width, height, touch))
                self.assertTrue(self.driver.execute_script(
                    "return window.ktPainted.node === document.querySelector('.kt-root')"))

    def test_the_screen_builds_its_own_where_the_painted_one_is_not_what_it_shows(self):
        cases = [
            ('the smallest phones', 320, 640, True, 'built', 320),
            ('markup that is not the screen\'s', 1280, 720, False, 'replaced', 1080),
        ]
        for case, width, height, touch, how, screen_width in cases:
            with self.subTest(case):
                address = '?fresh'
                if how == 'replaced':
                    self.server.overrides['/index.html'] = page_with_another_title()
                    address = 'index.html?fresh'
                self.assertEqual([how, 1, screen_width], self.start(width, height, touch, address))
                self.assertEqual('Kelto Ticks', PageUser(self.browser).state()['AppTitle']['value'])

    def test_a_set_up_kept_by_the_last_visit_is_shown_from_the_start(self):
        self.start(1280, 720, False)
        user = PageUser(self.browser)
        user.select('dropdownPlayerA', 482)
        user.type_into('playerARuneSpeedInput', '120')
        # The page keeps its set-up as it goes away.
        self.browser.open(self.server.url)
        self.assertEqual('built', self.driver.execute_script(HOW_IT_CAME)[0])
        self.assertEqual('Tiana', user.state()['dropdownPlayerA']['value'])
        self.assertEqual('120', user.state()['playerARuneSpeedInput']['value'])


# Each case sets a markup node's properties, has the browser parse its markup, and reads the
# same properties back from the parsed element.
MARKUP_ROUND_TRIP = """
const doc = window.keltoTicks.renderer.doc;
const parser = document.createElement('template');
const out = {};
for (const [name, tag, settings] of arguments[0]) {
  const node = doc.createElement(tag);
  for (const [key, value] of Object.entries(settings)) {
    if (key === 'style') Object.entries(value).forEach(([p, v]) => node.style.setProperty(p, v));
    else if (key === 'dataset') Object.assign(node.dataset, value);
    else node[key] = value;
  }
  parser.innerHTML = node.html();
  const parsed = parser.content.firstElementChild;
  const back = {};
  for (const [key, value] of Object.entries(settings)) {
    if (key === 'style') back.style = Object.fromEntries(Object.keys(value).map((p) => [p, parsed.style.getPropertyValue(p)]));
    else if (key === 'dataset') back.dataset = Object.fromEntries(Object.keys(value).map((k) => [k, parsed.dataset[k]]));
    // Outside the page, an address stays as it was written.
    else if (key === 'src') back.src = parsed.getAttribute('src');
    else back[key] = parsed[key];
  }
  out[name] = [parser.content.childElementCount, back];
}
return out;
"""


class MarkupTest(PageCase):
    def test_markup_parses_into_the_elements_the_views_set_up(self):
        self.browser.clear_storage(self.server.url)
        self.browser.open(self.server.url + '?fresh')
        cases = [
            ('text with markup characters', 'div', {'textContent': 'a < b & c > "d" \'e\''}),
            ('attributes with quotes and markup', 'button',
             {'title': 'say "hi" & <go>', 'type': 'button', 'disabled': True, 'hidden': False}),
            ('a hidden element with an empty hover text', 'div', {'hidden': True, 'title': ''}),
            ('a field with its first value', 'input',
             {'value': '1 "2" <3>', 'maxLength': 32, 'inputMode': 'numeric', 'spellcheck': False}),
            ('a text area starting with line breaks', 'textarea', {'value': '\n\nthird line & more'}),
            ('styles and a custom property', 'div',
             {'style': {'left': '12px', 'background': '#10203040', '--accent': '#ff0000'}}),
            ('data attributes', 'div', {'dataset': {'ktId': '17', 'name': 'playerARuneSpeedInput'}}),
            ('a picture', 'img', {'alt': '', 'src': 'flags/de.png'}),
        ]
        back = self.driver.execute_script(MARKUP_ROUND_TRIP, cases)
        for name, tag, settings in cases:
            with self.subTest(name):
                count, parsed = back[name]
                self.assertEqual(1, count)
                if 'style' in settings:
                    # The browser writes a colour as it holds it.
                    settings = dict(settings, style=dict(settings['style'], background='rgba(16, 32, 48, 0.25)'))
                self.assertEqual(settings, parsed)


class EarlyInputTest(PageCase):
    """The WebAssembly is held back until the user has acted on the painted screen."""
    page_load_strategy = 'eager'

    def test_taps_and_typing_before_the_take_over_reach_the_screen(self):
        for how in ['taken over', 'replaced']:
            with self.subTest(how):
                address = '?fresh'
                if how == 'replaced':
                    self.server.overrides['/index.html'] = page_with_another_title()
                    address = 'index.html?fresh'
                self.browser.clear_storage(self.server.url)
                wasm = self.server.hold('/keltoticks.wasm')
                self.driver.get(self.server.url + address)
                find = lambda name: self.driver.find_element(
                    By.CSS_SELECTOR, f'.kt-tree [data-name="{name}"]')
                find('playerASwiftSetCheck').click()
                panel_button = find('LineUpsButton')
                if panel_button.tag_name != 'button':
                    panel_button = panel_button.find_element(By.CSS_SELECTOR, 'button')
                panel_button.click()
                field = find('playerARuneSpeedInput').find_element(By.CSS_SELECTOR, '.kt-input')
                field.click()
                field.send_keys('123')
                field.send_keys(Keys.ENTER)
                self.assertIsNone(self.driver.execute_script('return window.keltoTicks'),
                                  'the screen took over before the user was done')

                wasm.set()
                self.browser.wait_ready()
                self.assertEqual(how, self.driver.execute_script(HOW_IT_CAME)[0])
                record = lambda name: self.driver.execute_script(RECORD, name)
                self.assertEqual('123', record('playerARuneSpeedInput')['text'])
                self.assertFalse(record('playerARuneSpeedInput')['editing'])
                self.assertTrue(record('playerASwiftSetCheck')['on'])
                self.assertTrue(record('LineUpPanel')['shown'])
                self.assertEqual('123', field.get_attribute('value') if how == 'taken over' else
                                 find('playerARuneSpeedInput').find_element(
                                     By.CSS_SELECTOR, '.kt-input').get_attribute('value'))


if __name__ == '__main__':
    unittest.main()
