// Opens the site in headless Chromium: a static server on a free loopback port, a fresh
// profile, and the page once the program has shown its window.
import { createServer } from 'node:http';
import { readFile, mkdtemp, rm, access } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Chromium as named by GM_CHROMIUM, or the first on PATH; puppeteer needs a full path.
function chromiumPath() {
  const name = process.env.GM_CHROMIUM ?? 'chromium';
  if (name.includes('/'))
    return name;
  for (const folder of (process.env.PATH ?? '').split(':')) {
    const candidate = path.join(folder, name);
    if (existsSync(candidate))
      return candidate;
  }
  throw new Error(`${name} not found on PATH`);
}

export const siteFolder = path.resolve(process.env.GM_WEB_SITE ?? 'build-web/site');

async function startPage(folder) {
  let start = 'index.html';
  try {
    await access(path.join(folder, start));
  } catch {
    start = 'gruselomat.html';
  }
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? start : name);
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

export async function openProgram({ width = 1280, height = 1024, deviceScaleFactor = 1, touch = false } = {}) {
  const server = await startPage(siteFolder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(path.join(tmpdir(), 'gm-chromium-'));
  const args = [
    '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    args,
    defaultViewport: { width, height, deviceScaleFactor, hasTouch: touch, isMobile: touch },
  });
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error')
      errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  // The first frame: Qt has started and its canvas is shown.
  // Qt has sized its canvas once its screen runs; a page's loader may say so too (a top-level
  // binding of its script, reached by name, not on window).
  await page.waitForFunction(
    "typeof qtLoader !== 'undefined' ? qtLoader.status === 'Running' : document.querySelector('canvas')?.width > 0",
    { timeout: 30000 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const close = async () => {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  };
  return { browser, page, url, errors, close };
}
