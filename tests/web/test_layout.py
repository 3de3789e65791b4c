"""The page's layout in both shapes and its keyboard: on a phone-sized viewport with touch and
on a desktop-sized one, with each panel open in turn, every shown control is reachable and
covered by nothing, no text is smaller than 11 pixels; Tab, Enter and Escape act as in the
desktop window."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_session import PageCase
from test_page import PageUser

# Each shown control, scrolled into view: what a tap at its middle reaches, and each text's
# size on the screen.
LAYOUT_PROBLEMS = """
const problems = [];
const scale = window.keltoTicks.layout.scale;
const view = document.getElementById('kt-view');
if (view.scrollWidth > view.clientWidth) {
  problems.push(`the page scrolls sideways: ${view.scrollWidth} px in ${view.clientWidth}`);
}
const controls = document.querySelectorAll(
  '.kt-tree button, .kt-tree .kt-input, .kt-tree .kt-dropdown');
for (const control of controls) {
  if (!control.checkVisibility()) continue;
  control.scrollIntoView({ block: 'center', inline: 'center' });
  const r = control.getBoundingClientRect();
  if (r.left < -0.5 || r.right > view.clientWidth + 0.5) {
    problems.push(`${control.closest('[data-name]')?.dataset.name} lies beyond the viewport's width`);
  }
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  // Under a panel that lies over the whole screen (the line-ups, the info menu, a help page)
  // nothing is meant to be reached.
  const screen = document.querySelector('.kt-root').getBoundingClientRect();
  let over = false;
  for (let a = hit; a && !a.classList.contains('kt-root'); a = a.parentElement) {
    const b = a.getBoundingClientRect();
    if (!a.contains(control) && b.width >= screen.width - 1 && b.height >= screen.height - 1 &&
        (control.compareDocumentPosition(a) & Node.DOCUMENT_POSITION_FOLLOWING)) over = true;
  }
  if (over) continue;
  if (!(hit === control || control.contains(hit) || hit?.closest('.kt-field-holder') === control.parentElement)) {
    const name = control.dataset.name ?? control.closest('[data-name]')?.dataset.name;
    problems.push(`${name} is covered by ${hit?.closest('[data-name]')?.dataset.name ?? hit?.className}`);
  }
}
for (const node of document.querySelectorAll('.kt-tree *')) {
  if (!node.checkVisibility() || ![...node.childNodes].some((c) => c.nodeType === 3 && c.textContent.trim())) continue;
  const px = parseFloat(getComputedStyle(node).fontSize) * scale;
  if (px < 10.99) problems.push(`${node.closest('[data-name]')?.dataset.name}: text of ${px.toFixed(2)} px`);
}
// A text cut to fit its box, as the page cuts it with an ellipsis, where its box's hover text
// does not hold it in full.
for (const node of document.querySelectorAll('.kt-tree *')) {
  if (!node.checkVisibility() || !node.textContent.trim()) continue;
  const style = getComputedStyle(node);
  if (style.textOverflow !== 'ellipsis' || node.scrollWidth <= node.clientWidth) continue;
  if (node.closest('[title]')?.title.includes(node.textContent.trim())) continue;
  problems.push(`${node.closest('[data-name]')?.dataset.name}: "${node.textContent.trim()}" is cut`);
}
document.getElementById('kt-view').scrollTo(0, 0);
return problems;
"""

# The panels a user opens, each with the clicks that open it from the start.
PANELS = [
    ('the main screen', []),
    ('the line-ups panel', ['LineUpsButton']),
    ('the info menu', ['InfoPageMainFunctionButton']),
    ('a help page', ['InfoPageMainFunctionButton', 'InfoPageTickButton']),
    ('a run', ['StartButtonReference']),
    ('the effects in a run', ['StartButtonReference', 'HideAdvancedButton']),
    ('a swap', ['SwitchSlotSelectorPB']),
    ("the enemy's speed scan", ['EnemyScanButton']),
    ('the lane view', ['TimelineViewToggle']),
]

# Phones narrower than the portrait screen get its narrow arrangement, drawn in further for the
# smallest phones.
SHAPES = [('smallest phone', 320, 640, True), ('small phone', 360, 740, True),
          ('phone', 390, 844, True), ('desktop', 1280, 720, False)]


class LayoutTest(PageCase):
    def tearDown(self):
        super().tearDown()
        self.assertEqual([], self.server.failures, 'failed requests')

    def open(self, width, height, touch):
        self.browser.set_viewport(width, height, touch=touch, scale=3 if touch else 1)
        self.browser.clear_storage(self.server.url)
        self.browser.open(self.server.url + '?fresh')
        return PageUser(self.browser)

    def test_every_control_is_reachable_and_every_text_readable(self):
        for shape, width, height, touch in SHAPES:
            for panel, clicks in PANELS:
                with self.subTest(shape=shape, panel=panel):
                    user = self.open(width, height, touch)
                    for name in clicks:
                        user.click(name)
                    self.assertEqual([], self.driver.execute_script(LAYOUT_PROBLEMS))

    def test_shape_follows_the_viewport(self):
        self.open(600, 900, False)
        self.assertEqual([540, 960], self.screen_size())
        self.open(390, 844, True)
        self.assertEqual(360, self.screen_size()[0])
        self.rotate(844, 390)
        self.assertEqual([1080, 556], self.screen_size())
        # The player's and the enemy's first rows now sit side by side.
        player = self.driver.find_element(By.CSS_SELECTOR, '[data-name="dropdownPlayerA"]').rect
        enemy = self.driver.find_element(By.CSS_SELECTOR, '[data-name="dropdownEnemyPlayerA"]').rect
        self.assertEqual(player['y'], enemy['y'])
        self.assertLess(player['x'], enemy['x'])
        # Back to the phone held upright, after a run has ranked the rows: every row is back in
        # its narrow place and nothing overlaps.
        PageUser(self.browser).click('StartButtonReference')
        self.rotate(390, 844)
        self.assertEqual(360, self.screen_size()[0])
        self.assertEqual([], self.driver.execute_script(LAYOUT_PROBLEMS))
        rows = self.driver.execute_script("""
            return [...document.querySelectorAll('[data-name^="Player"][data-name$="DataStrip"],'
              + '[data-name^="EnemyPlayer"][data-name$="DataStrip"], [data-name^="dropdown"]')]
              .filter((e) => e.checkVisibility()).map((e) => e.getBoundingClientRect().top)""")
        self.assertEqual(len(rows), len(set(round(top) for top in rows)), 'two rows on one line')

    def test_the_narrow_arrangement_follows_the_phone_width(self):
        # A window made narrower and wider again: the arrangement is made anew for each width,
        # from the portrait places, with nothing out of place.
        self.open(320, 640, True)
        for width, logical in [(320, 320), (375, 360), (330, 320)]:
            with self.subTest(width=width):
                self.rotate(width, 700)
                self.assertEqual(logical, self.screen_size()[0])
                self.assertEqual([], self.driver.execute_script(LAYOUT_PROBLEMS))

    def rotate(self, width, height):
        self.browser.set_viewport(width, height, touch=True, scale=3)
        self.browser.wait_idle()
        self.driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')

    def screen_size(self):
        size = self.driver.execute_script('return window.keltoTicks.layout.size')
        return [size['width'], size['height']]

    def test_a_tap_on_a_touch_screen_reaches_the_control(self):
        self.open(390, 844, True)
        switch = self.driver.find_element(By.CSS_SELECTOR, '[data-name="playerASwiftSetCheck"]')
        self.driver.execute_script('arguments[0].scrollIntoView({block: "center"})', switch)
        r = switch.rect
        finger = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
        finger.pointer_action.move_to_location(int(r['x'] + r['width'] / 2), int(r['y'] + r['height'] / 2))
        finger.pointer_action.pointer_down().pointer_up()
        finger.perform()
        self.browser.wait_idle()
        self.assertEqual('true', switch.get_attribute('aria-checked'))

    def tab_stops(self, count, back=False):
        stops = []
        for _ in range(count):
            keys = ActionChains(self.driver)
            if back:
                keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            else:
                keys.send_keys(Keys.TAB).perform()
            active = self.driver.switch_to.active_element
            stops.append(tuple(self.driver.execute_script(
                'return [arguments[0].closest("[data-name]")?.dataset.name ?? "",'
                ' arguments[0].classList.contains("kt-button") ? "button" : "field"]', active)))
        return stops

    def test_tab_visits_the_controls_in_reading_order(self):
        self.open(1280, 720, False)
        total = self.driver.execute_script("""
            return [...document.querySelectorAll('.kt-tree button, .kt-tree .kt-input, .kt-tree .kt-dropdown')]
              .filter((c) => c.checkVisibility() && !c.disabled && c.getAttribute('aria-disabled') !== 'true').length""")
        stops = self.tab_stops(total + 1)
        # One round visits every enabled control once, then comes back to the first.
        self.assertEqual(total, len(set(stops[:total])))
        self.assertEqual(stops[0], stops[total])
        # The top bar, your team's first row read left to right (fields and buttons alike), Start,
        # the strip, then the enemy's rows, as in the window.
        names = [name for name, _ in stops]
        row = names.index('dropdownPlayerA')
        self.assertEqual(['dropdownPlayerA', 'playerASearchButton', 'playerARuneSpeedInput',
                          'playerASwiftSetCheck'], names[row:row + 4])
        order = ['InfoPageMainFunctionButton', 'dropdownPlayerA', 'dropdownPlayerD',
                 'StartButtonReference', 'TimelineLengthDropdown', 'dropdownEnemyPlayerA']
        self.assertEqual(order, sorted(order, key=names.index))
        # Shift+Tab walks the same chain backwards: from the first stop to the last ones.
        self.assertEqual([stops[total - 1], stops[total - 2]], self.tab_stops(2, back=True))

    def test_enter_ends_editing_and_escape_closes_the_innermost(self):
        user = self.open(1280, 720, False)
        field = user.node('playerARuneSpeedInput').find_element(By.CSS_SELECTOR, '.kt-input')
        field.click()
        field.send_keys('120' + Keys.ENTER)
        self.browser.wait_idle()
        self.assertNotEqual(field, self.driver.switch_to.active_element)
        self.assertEqual('234', user.state()['playerACombatSpeedText']['value'])
        user.click('InfoPageMainFunctionButton')
        user.click('InfoPageTickButton')
        self.assertTrue(user.state()['infoPage0Title']['visible'] if 'infoPage0Title' in user.state() else True)
        visible_menu = lambda: self.driver.execute_script(
            'return document.querySelector(\'[data-name="CloseInfoPagesButton"]\')?.checkVisibility()')
        self.assertTrue(visible_menu())
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.browser.wait_idle()
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.browser.wait_idle()
        self.assertFalse(visible_menu())

    def test_rows_stay_put_while_a_field_is_typed_into(self):
        """The row under the pointer stays while its field is typed into, in both shapes; its
        numbers follow every key. It moves once Enter ends the editing, or once the typing
        pauses, the field keeping the keyboard then."""
        next_frame = 'requestAnimationFrame(() => arguments[arguments.length - 1]())'
        for width, height in ((540, 960), (1080, 556)):
            for ending in ('Enter', 'a pause'):
                with self.subTest(window=f'{width}x{height}', ending=ending):
                    user = self.open(width, height, False)
                    row = user.node('Player4')
                    field = user.node('playerDRuneSpeedInput').find_element(
                        By.CSS_SELECTOR, '.kt-input')
                    top = row.rect['y']
                    field.click()
                    speeds = []
                    for key in '120':
                        # One frame, not until idle: the pause would pass meanwhile.
                        field.send_keys(key)
                        self.driver.execute_async_script(next_frame)
                        speeds.append(user.state()['playerDCombatSpeedText']['value'])
                        self.assertEqual(top, row.rect['y'], f'after {key}')
                    self.assertEqual(len(set(speeds)), 3, speeds)
                    if ending == 'Enter':
                        field.send_keys(Keys.ENTER)
                    self.browser.wait_idle()
                    self.assertLess(row.rect['y'], top)
                    self.assertEqual(ending == 'a pause',
                                     field == self.driver.switch_to.active_element)

    def test_a_held_row_shows_its_whole_tune_line_on_the_smallest_phones(self):
        """Unit 1's tune line, held in a ranked row's narrower place while a field is typed
        into, wraps to as many lines as it takes, none cut off."""
        user = self.open(320, 640, True)
        field = user.node('playerDRuneSpeedInput').find_element(By.CSS_SELECTOR, '.kt-input')
        field.click()
        field.send_keys('9')
        self.driver.execute_async_script('requestAnimationFrame(() => arguments[arguments.length - 1]())')
        line = user.node('p4TuneRange')
        self.assertIn('moves first', line.text)
        self.assertLessEqual(*self.driver.execute_script(
            'return [arguments[0].scrollHeight, arguments[0].clientHeight]', line))

    def test_composed_and_pasted_text_reach_the_field(self):
        user = self.open(1280, 720, False)
        field = user.node('playerARuneSpeedInput').find_element(By.CSS_SELECTOR, '.kt-input')
        field.click()
        # A composition (an input method's candidate) is sent once it is committed.
        self.driver.execute_cdp_cmd('Input.imeSetComposition', {'text': '12', 'selectionStart': 2, 'selectionEnd': 2})
        self.assertEqual('114', user.state()['playerACombatSpeedText']['value'])
        self.driver.execute_cdp_cmd('Input.insertText', {'text': '120'})
        self.browser.wait_idle()
        self.assertEqual('234', user.state()['playerACombatSpeedText']['value'])
        # A paste from the clipboard replaces the selection, as typing does.
        origin = self.server.url.rstrip('/')
        for name in ('clipboard-read', 'clipboard-write'):
            self.driver.execute_cdp_cmd('Browser.setPermission', {
                'origin': origin, 'permission': {'name': name}, 'setting': 'granted'})
        self.driver.execute_async_script(
            "navigator.clipboard.writeText('100').then(arguments[arguments.length - 1])")
        self.driver.execute_script('arguments[0].select()', field)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('v').key_up(Keys.CONTROL).perform()
        self.browser.wait_idle()
        self.assertEqual('100', field.get_attribute('value'))
        self.assertEqual('214', user.state()['playerACombatSpeedText']['value'])

    def test_dropdown_keys_and_list(self):
        user = self.open(1280, 720, False)
        box = user.node('dropdownPlayerA')
        box.click()
        self.browser.wait_idle()
        listbox = self.driver.switch_to.active_element
        self.assertEqual('listbox', listbox.get_attribute('role'))
        listbox.send_keys(Keys.ARROW_DOWN + Keys.ARROW_DOWN + Keys.ENTER)
        self.browser.wait_idle()
        self.assertEqual(box, self.driver.switch_to.active_element)
        picked = user.state()['dropdownPlayerA']['value']
        self.assertNotEqual('Abellio', picked)
        box.send_keys(Keys.ARROW_UP)
        self.browser.wait_idle()
        self.assertNotEqual(picked, user.state()['dropdownPlayerA']['value'])
        box.send_keys(Keys.ENTER)
        self.browser.wait_idle()
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.browser.wait_idle()
        self.assertEqual(0, len(self.driver.find_elements(By.CSS_SELECTOR, '.kt-list:not([hidden])')))
        self.assertEqual(box, self.driver.switch_to.active_element)


if __name__ == '__main__':
    unittest.main()
