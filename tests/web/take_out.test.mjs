// Taking the horoscope out in the browser: Ctrl+S and Ctrl+Shift+S download the picture and
// the PDF, Ctrl+C puts the week on the browser's clipboard as text and HTML, Ctrl+P hands a
// document of the 24 weeks to the browser's print dialog. What comes out is compared with
// the Linux build's for the same answers.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { linuxBuild, openProgram } from './browser.mjs';

const answers = '1,1,1,1,1';
// The results page's size in the window, in logical pixels, as on Linux.
const pageSize = { width: 770, height: 580 };

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

async function press(page, chord) {
  const keys = chord.split('+');
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys.at(-1));
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
  await pause(150);
}

// By keys alone, as a user without a mouse: the first answer of each question, the
// computation, the planets' minute, then the results with week 1.
async function answerAndOpenResults(page) {
  await page.mouse.click(200, 200);
  await press(page, 'Control+Tab');
  // Once more than there are questions: a Home on a chosen question changes nothing.
  for (let q = 0; q < 6; ++q) {
    await press(page, 'Home');
    await press(page, 'Tab');
  }
  await press(page, 'Control+Enter');
  // The console asks the planets for about a minute.
  const deadline = Date.now() + 120000;
  let opened = false;
  while (!opened && Date.now() < deadline) {
    await pause(2000);
    await press(page, 'Control+Tab');
    opened = await resultsShown(page);
  }
  assert.ok(opened, 'the results tab never opened');
}

// The clipboard tells when the results show a week: Ctrl+C copies only then.
async function resultsShown(page) {
  await press(page, 'Control+c');
  const copied = await readClipboard(page).catch(() => null);
  return copied?.text?.startsWith('1. Woche') ?? false;
}

async function readClipboard(page) {
  return page.evaluate(async () => {
    const items = await navigator.clipboard.read();
    const result = { items: items.length, types: [] };
    for (const item of items) {
      result.types.push(...item.types);
      if (item.types.includes('text/plain')) result.text = await (await item.getType('text/plain')).text();
      if (item.types.includes('text/html')) result.html = await (await item.getType('text/html')).text();
    }
    return result;
  });
}

// The clipboard once the program has replaced what was on it: the copy is written in the
// program's next turns, later than a fixed pause on a busy machine.
async function copiedOver(page, before) {
  const deadline = Date.now() + 10000;
  let copied;
  do {
    copied = await readClipboard(page);
    if (copied.text !== before) return copied;
    await pause(100);
  } while (Date.now() < deadline);
  return copied;
}

async function downloaded(folder, name) {
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    if ((await readdir(folder)).includes(name)) return join(folder, name);
    await pause(200);
  }
  assert.fail(`${name} was never downloaded`);
}

function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

const pdfText = (file) => execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
const pdfPages = (file) => Number(/^Pages:\s+(\d+)/m.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
// Each picture's page, size, colours, encoding and interpolation, as pdfimages lists them
// (object numbers and byte counts left out): Linux stores them as JPEG, and a build without a
// JPEG writer would store them lossless.
const pdfPictures = (file) =>
  execFileSync('pdfimages', ['-list', file], { encoding: 'utf8' })
    .split('\n')
    .slice(2)
    .filter((line) => line.trim() !== '')
    .map((line) => line.trim().split(/\s+/).filter((_, column) => column === 0 || (column >= 2 && column <= 9)).join(' '));
// Every page rendered at 100 dpi: { name -> { width, height, pixels } } from poppler's PPM files.
function pdfRendered(file, folder) {
  const prefix = join(folder, 'page');
  execFileSync('pdftoppm', ['-r', '100', file, prefix]);
  return readdirSync(folder)
    .filter((name) => name.endsWith('.ppm'))
    .map((name) => {
      const bytes = readFileSync(join(folder, name));
      const [header, width, height] = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 32).toString('latin1'));
      return { name, width: Number(width), height: Number(height), pixels: bytes.subarray(header.length) };
    });
}

// How many pixels of two rendered pages differ in any colour.
function differentPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.pixels.length; i += 3)
    if (a.pixels[i] !== b.pixels[i] || a.pixels[i + 1] !== b.pixels[i + 1] || a.pixels[i + 2] !== b.pixels[i + 2]) ++count;
  return count;
}

const linux = (...args) => execFileSync(join(linuxBuild, 'gruselomat'), ['--horoscope', answers, ...args]);

for (const deviceScaleFactor of [1, 2]) {
  describe(`taking the horoscope out at device pixel ratio ${deviceScaleFactor}`, () => {
    let program;
    let downloads;

    before(async () => {
      program = await openProgram({ deviceScaleFactor });
      downloads = await mkdtemp(join(tmpdir(), 'gm-downloads-'));
      const cdp = await program.browser.target().createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await program.browser
        .defaultBrowserContext()
        .overridePermissions(new URL(program.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await answerAndOpenResults(program.page);
    });

    after(async () => {
      await program?.close();
      if (downloads) await rm(downloads, { recursive: true, force: true });
    });

    // Ctrl+C also makes the browser send a copy event; the menu's entry has none to ride on.
    for (const [means, keys] of [
      ['Ctrl+C', ['Control+c']],
      ['the menu', ['Shift+F10', 'ArrowDown', 'Enter']],
    ]) {
      test(`${means} puts the week on the clipboard as text and as HTML, in one item`, async () => {
        await program.page.evaluate(() => navigator.clipboard.writeText('vorher'));
        await press(program.page, 'ArrowRight');
        for (const key of keys) await press(program.page, key);
        const copied = await copiedOver(program.page, 'vorher');
        assert.equal(copied.items, 1);
        assert.deepEqual([...copied.types].sort(), ['text/html', 'text/plain']);
        assert.equal(copied.text, linux('--week', '2').toString('utf8'));
        assert.match(copied.html, /<h2>2\. Woche<\/h2>\s*<h3>Gesundheit<\/h3>\s*<p>/);
        await press(program.page, 'ArrowLeft');
      });
    }

    test('Ctrl+S downloads the week as a PNG at the device pixel ratio', async () => {
      await press(program.page, 'Control+s');
      const file = await downloaded(downloads, 'Gruselomat-Woche-1.png');
      const size = pngSize(await readFile(file));
      assert.deepEqual(size, { width: pageSize.width * deviceScaleFactor, height: pageSize.height * deviceScaleFactor });
    });

    test('Ctrl+Shift+S downloads the 24 weeks as the same PDF as on Linux', async () => {
      await press(program.page, 'Control+Shift+S');
      const file = await downloaded(downloads, 'Gruselomat-Horoskop.pdf');
      const reference = join(downloads, 'linux.pdf');
      linux('--pdf', reference);
      assert.equal(pdfPages(file), 24);
      assert.equal(pdfText(file), pdfText(reference));
      assert.deepEqual(pdfPictures(file), pdfPictures(reference));
      const pages = pdfRendered(file, await mkdtemp(join(downloads, 'browser-')));
      const linuxPages = pdfRendered(reference, await mkdtemp(join(downloads, 'linux-')));
      assert.deepEqual(
        pages.map(({ name, width, height }) => ({ name, width, height })),
        linuxPages.map(({ name, width, height }) => ({ name, width, height })),
      );
      // The bold text too: Linux thickens the bold face's strokes, and so must the browser.
      const differing = pages.map((page, i) => ({ page: page.name, pixels: differentPixels(page, linuxPages[i]) }));
      assert.deepEqual(
        differing.filter(({ pixels }) => pixels > 0),
        [],
      );
    });

    test('Ctrl+P hands a document of the 24 weeks to the browser to print', async () => {
      // A stand-in for the print dialog, which a headless browser has not got: it notes
      // what it was asked to print.
      await program.page.evaluate(() => {
        const real = Object.getOwnPropertyDescriptor(HTMLIFrameElement.prototype, 'contentWindow');
        Object.defineProperty(HTMLIFrameElement.prototype, 'contentWindow', {
          configurable: true,
          get() {
            const frame = this;
            const win = real.get.call(frame);
            return new Proxy(win, {
              get(target, name) {
                if (name !== 'print') return Reflect.get(target, name);
                return () => {
                  const doc = frame.contentDocument;
                  window.printed = {
                    weeks: [...doc.querySelectorAll('section h2')].map((h) => h.textContent),
                    text: doc.body.innerText,
                    pictures: [...doc.images].filter((img) => img.complete && img.naturalWidth > 0).length,
                  };
                };
              },
            });
          },
        });
      });
      await press(program.page, 'Control+p');
      await program.page.waitForFunction(() => window.printed !== undefined, { timeout: 10000 });
      const printed = await program.page.evaluate(() => window.printed);
      assert.deepEqual(printed.weeks, Array.from({ length: 24 }, (_, i) => `${i + 1}. Woche`));
      assert.equal(printed.pictures, 24 * 6);
      // Every text of every week, as the terminal gives them.
      for (const line of linux().toString('utf8').split('\n').slice(8)) {
        if (line.trim() !== '' && !/^\d+\. Woche$/.test(line)) assert.ok(printed.text.includes(line.trim()), line);
      }
    });

    test('no console error and no uncaught exception', () => {
      assert.deepEqual(program.errors, []);
    });
  });
}
