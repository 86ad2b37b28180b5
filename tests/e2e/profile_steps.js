// Steps on the Settings page's Profile Manager and its dialogs, shared by the end-to-end files
// that work with profiles.
import assert from 'node:assert/strict';
import { waitUntil } from './harness.js';
import { click, typeInto, waitFor } from '../ui/support/scenarios.js';

/** @typedef {import('playwright-core').Page} Page */

/** @param {Page} page */
export const status = (page) => page.locator('#preset-manager-status').textContent();

/** @param {Page} page */
export const currentProfile = (page) => page.evaluate(() => localStorage.getItem('dovrin.activePlantSetupName'));

/** @param {Page} page */
export const dialogText = (page) => page.evaluate(() => [...document.querySelectorAll('.modal-panel')].map((panel) => panel.textContent).join(' | '));

/** @param {Page} page @param {string} text */
export async function waitForDialog(page, text) {
  await waitUntil(async () => (await dialogText(page)).includes(text), { what: () => `a dialog saying ${text}` });
}

/** @param {Page} page @param {string} label */
export async function clickDialogButton(page, label) {
  const selector = await page.evaluate((wanted) => {
    const buttons = [...document.querySelectorAll('.modal-panel button')];
    const index = buttons.findIndex((candidate) => candidate.textContent?.trim() === wanted);
    if (index < 0) return null;
    buttons[index].setAttribute('data-test-target', 'yes');
    return '[data-test-target="yes"]';
  }, label);
  assert.ok(selector, `no dialog button ${label}`);
  await click(page, selector);
  await page.evaluate(() => document.querySelector('[data-test-target]')?.removeAttribute('data-test-target'));
}

/** Types into the open prompt and confirms it. @param {Page} page @param {string} text */
export async function answerPrompt(page, text) {
  await waitFor(page, '.prompt-dialog-input');
  await typeInto(page, '.prompt-dialog-input', text);
  await page.keyboard.press('Enter');
}

/** @param {Page} page @param {string} expected */
export async function waitForStatus(page, expected) {
  await waitUntil(async () => (await status(page)) === expected, { what: async () => `status "${expected}"` });
}

/** @param {Page} page */
export async function openSettings(page) {
  await click(page, '#settings-menu-btn');
  await waitFor(page, '#presets-list table');
}

/** New Profile with `name`; answers the text of any message it shows. @param {Page} page @param {string} name */
export async function newProfile(page, name) {
  await click(page, '#save-profile-btn');
  await answerPrompt(page, name);
}
