// The quick calculator's layout in Debian's chromium (its behaviour is in the shared scenarios).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

test('the quick calculator keeps its place in the header whatever its answer', async () => {
  const { page, close } = await browser.open();
  await page.click('[data-tab="custom-structure"]');
  // The pane fills in when first shown; measure the header once it is complete.
  await page.waitForSelector('#custom-structure #inside-length');
  const input = '#custom-structure .quick-calc-input';
  const layout = () => page.evaluate(() => {
    const widget = /** @type {HTMLElement} */ (document.querySelector('#custom-structure .quick-calc'));
    const answer = /** @type {HTMLElement} */ (widget.querySelector('.quick-calc-answer'));
    return {
      inputLeft: widget.querySelector('.quick-calc-input')?.getBoundingClientRect().left,
      widgetWidth: widget.getBoundingClientRect().width,
      answerCut: answer.scrollWidth > answer.clientWidth,
    };
  });
  const empty = await layout();
  // The longest answer: 12 significant digits, 9 more zeros and a sign.
  for (const [expression, answer] of [['2x3', '6'], ['1/0', 'Check entry'], ['-123456789012*10^9', '-123456789012000000000']]) {
    await page.fill(input, expression);
    await page.press(input, 'Enter');
    assert.equal(await page.textContent('#custom-structure .quick-calc-answer'), answer);
    assert.deepEqual(await layout(), empty, expression); // same place, and the answer is not cut
  }
  await close();
});
