// Opens the program's site in headless Chromium for the browser suite.
//
// GM_WEB_SITE: the site folder (default build-web/site); GM_LINUX_BUILD: the Linux build
// to compare with (default build); GM_CHROMIUM: the browser (default: chromium on PATH).
import { mkdtemp, rm } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serveSite } from './serve.mjs';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const siteDir = resolve(root, process.env.GM_WEB_SITE ?? 'build-web/site');
export const linuxBuild = resolve(root, process.env.GM_LINUX_BUILD ?? 'build');

function chromiumPath() {
  const named = process.env.GM_CHROMIUM ?? 'chromium';
  if (named.includes('/')) return named;
  return execFileSync('sh', ['-c', 'command -v "$1"', 'sh', named], { encoding: 'utf8' }).trim();
}

// Without these Chromium keeps calling home, which a closed network refuses.
const quietFlags = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// launchBrowser(): a fresh headless Chromium with an empty profile of its own.
export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'gm-chromium-'));
  const args = [...quietFlags, `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: 'new',
    args,
    defaultViewport: null,
  });
  const close = async () => {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// watchErrors(page): the console errors and uncaught exceptions of the page, as texts.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  return errors;
}

// The page sets this once the program's window has painted its first frame.
export const waitForFirstFrame = (page, timeout = 30000) =>
  page.waitForFunction(() => window.gruselomat?.firstFrameAt !== undefined, { timeout });

export async function openProgram({ width = 1280, height = 1024, deviceScaleFactor = 1, touch = false } = {}) {
  const site = await serveSite(siteDir);
  const { browser, close: closeBrowser } = await launchBrowser();
  const page = await browser.newPage();
  const errors = watchErrors(page);
  await page.setViewport({ width, height, deviceScaleFactor, hasTouch: touch, isMobile: touch });
  await page.goto(site.url, { waitUntil: 'load' });
  await waitForFirstFrame(page);
  const close = async () => {
    await closeBrowser();
    await site.close();
  };
  return { browser, page, url: site.url, errors, close, site };
}
