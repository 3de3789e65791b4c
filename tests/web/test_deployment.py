"""What the deployer's config.json beside the page sets: feedback by the user's mail program
when it names an address, and the form unavailable, saying so, when it does not; the link
buttons, each opening its http(s) address in a new tab; and an idle page that asks for no
frames and runs no timers."""

import json
import os
import time
import unittest
import urllib.parse

from selenium.webdriver.common.by import By

from page_session import Browser, SiteServer
from test_page import PageUser

SITE = os.environ.get('KT_SITE', '')

CONFIG = {
    'feedback': {'ReceivingEmailAdress': 'maker@example.org', 'MailSubject': 'Kelto Ticks feedback'},
    'links': {'YoutubeGuide': 'https://video.example.org/guide', 'DiscordInvite': 'javascript:alert(1)',
              'TwitchInvite': ''},
}

# Records what the page hands to the browser instead of leaving the page.
RECORD_EXITS = """
window.__opened = [];
window.open = (...args) => { window.__opened.push(args); return null; };
HTMLAnchorElement.prototype.click = function () { window.__opened.push([this.href]); };
"""


class DeploymentTest(unittest.TestCase):
    def open(self, config):
        self.server = SiteServer(SITE, overrides={'/config.json': json.dumps(config).encode()})
        self.browser = Browser(540, 1100)
        self.browser.open(self.server.url + '?fresh')
        self.browser.driver.execute_script(RECORD_EXITS)
        return PageUser(self.browser)

    def tearDown(self):
        try:
            self.assertEqual([], self.browser.console_problems(), 'console warnings or errors')
            self.assertEqual([], self.server.failures, 'failed requests')
        finally:
            self.browser.quit()
            self.server.stop()

    def opened(self):
        return self.browser.driver.execute_script('return window.__opened')

    def visible(self, name):
        return self.browser.driver.execute_script(
            'return document.querySelector(`[data-name="${arguments[0]}"]`)?.checkVisibility() ?? false', name)

    def test_feedback_goes_to_the_mail_program(self):
        user = self.open(CONFIG)
        user.click('InfoPageMainFunctionButton')
        self.assertFalse(self.visible('ContactFormUnavailableText'))
        user.click('ContactFormButton')
        user.type_into('ContactNameInput', 'Ann')
        user.type_into('ContactEmailInput', 'ann@example.org')
        field = user.node('ContactMessageInput').find_element(By.CSS_SELECTOR, '.kt-input')
        field.click()
        field.send_keys('Hello\nsecond line ✓')
        user.click('ContactSubmitButton')
        [[address]] = self.opened()
        target, query = address.split('?', 1)
        fields = urllib.parse.parse_qs(query)
        self.assertEqual('mailto:maker@example.org', target)
        self.assertEqual(['Kelto Ticks feedback'], fields['subject'])
        self.assertIn('Name: Ann\n', fields['body'][0])
        self.assertIn('Message: Hello\nsecond line ✓', fields['body'][0])

    def test_feedback_without_an_address_is_unavailable(self):
        user = self.open({})
        user.click('InfoPageMainFunctionButton')
        self.assertTrue(self.visible('ContactFormUnavailableText'))
        self.assertFalse(self.browser.driver.execute_script(
            'return document.querySelector(\'[data-name="ContactFormButton"]\').disabled === false'))

    def test_links_open_in_a_new_tab_and_only_web_addresses_are_offered(self):
        user = self.open(CONFIG)
        user.click('InfoPageMainFunctionButton')
        self.assertEqual([True, False, False], [self.visible(n) for n in
                                                ('YoutubeGuideButton', 'DiscordInviteButton', 'TwitchInviteButton')])
        user.click('YoutubeGuideButton')
        self.assertEqual([['https://video.example.org/guide', '_blank', 'noopener,noreferrer']], self.opened())

    def test_idle_page_asks_for_no_frames_and_runs_no_timers(self):
        self.open({})
        driver = self.browser.driver
        driver.execute_script("""
            window.__calls = 0;
            const raf = window.requestAnimationFrame.bind(window);
            window.requestAnimationFrame = (cb) => { window.__calls += 1; return raf(cb); };
            for (const name of ['setTimeout', 'setInterval']) {
              const original = window[name].bind(window);
              window[name] = (...args) => { window.__calls += 1; return original(...args); };
            }""")
        time.sleep(1.5)
        self.assertEqual(0, driver.execute_script('return window.__calls'))
        self.assertFalse(driver.execute_script('return window.keltoTicks.frames.scheduled'))


if __name__ == '__main__':
    unittest.main()
