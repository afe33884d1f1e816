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

// A screenshot of the visible page as RGBA pixels: { width, height, at(x, y) -> [r, g, b] }.
// The PNG is decoded by the page's own image decoder.
export async function screenshotPixels(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  const { width, height, data } = await page.evaluate(async (b64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${b64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    // Base64 again: a typed array of this size is slow through the protocol as JSON.
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode(...pixels.subarray(i, i + 0x8000));
    return { width: image.width, height: image.height, data: btoa(text) };
  }, png);
  const rgba = Buffer.from(data, 'base64');
  return {
    width,
    height,
    at(x, y) {
      const i = 4 * (y * width + x);
      return [rgba[i], rgba[i + 1], rgba[i + 2]];
    },
  };
}

// The runs of dark pixels along a row, as [start, length] pairs, between x0 and x1.
export function darkRuns(pixels, y, x0, x1, dark = 160) {
  const runs = [];
  for (let x = x0; x < x1; ++x) {
    const [r, g, b] = pixels.at(x, y);
    if (r + g + b >= dark) continue;
    const last = runs.at(-1);
    if (last && last[0] + last[1] === x) ++last[1];
    else runs.push([x, 1]);
  }
  return runs;
}

// Where the program says its window's client area is, in CSS pixels of the page.
export const clientArea = (page) => page.evaluate(() => window.gruselomat.client);

// A key pressed with modifiers held: press(page, 'Tab', 'Control').
export async function press(page, key, ...modifiers) {
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of modifiers.reverse()) await page.keyboard.up(m);
}

// The page may read and write the clipboard, as a user would allow it.
export async function grantClipboard(program) {
  await program.browser
    .defaultBrowserContext()
    .overridePermissions(program.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

export const clipboardText = (page) => page.evaluate(() => navigator.clipboard.readText().catch(() => ''));

// What the Linux build prints for the same arguments (--horoscope A,B,C,D,E [--week N]).
export function linuxOutput(...args) {
  return execFileSync(join(linuxBuild, 'gruselomat'), args, { encoding: 'utf8' });
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Runs the program's terminal side in the browser, as the page's own .wasm computes it: a
// page of the site's origin with nothing but the program's script starts the program with
// these arguments. Returns { code, out, err }, the lines joined as a terminal shows them.
export async function runInPage(page, siteUrl, args) {
  await page.goto(`${siteUrl}terminal-test.html`);
  return page.evaluate(
    (args) =>
      new Promise((done) => {
        const out = [];
        const err = [];
        const text = (lines) => (lines.length ? `${lines.join('\n')}\n` : '');
        createQtAppInstance({
          arguments: args,
          print: (line) => out.push(line),
          printErr: (line) => err.push(line),
          preRun: [(module) => (module.qtContainerElements = [document.getElementById('screen')])],
          quit: (code) => done({ code, out: text(out), err: text(err) }),
        }).catch((error) => done({ code: -1, out: text(out), err: `${error}` }));
      }),
    args,
  );
}

// The page runInPage loads, served beside the site but not part of it.
export const terminalTestPage =
  '<!doctype html><meta charset="utf-8"><link rel="icon" href="data:,"><canvas id="screen"></canvas><script src="gruselomat.js"></script>';
