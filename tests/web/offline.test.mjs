// After one visit the page works offline, and a new version of the site replaces the old
// one cleanly: its own cache, the old one deleted, the next load the new version.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { openProgram, siteDir, waitForFirstFrame } from './browser.mjs';

// Once the service worker controls the page and has every file in its cache.
async function cachedEverything(page) {
  await page.waitForFunction(() => navigator.serviceWorker?.controller, { timeout: 20000 });
  return page.evaluate(async () => {
    const names = await caches.keys();
    const files = [];
    for (const name of names) for (const request of await (await caches.open(name)).keys()) files.push(request.url);
    return { names, files };
  });
}

const siteFiles = ['', 'gruselomat.js', 'gruselomat.wasm', 'qtloader.js', 'page.js', 'index.html', 'manifest.webmanifest'];

test('after one visit the page loads and runs with the server gone', async () => {
  const program = await openProgram();
  try {
    const { page, site, url } = program;
    const { names, files } = await cachedEverything(page);
    assert.equal(names.length, 1);
    for (const file of siteFiles) assert.ok(files.includes(url + file), `${file || './'} cached`);
    site.setOffline(true);
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    // Offline means offline: the server answers nothing now.
    await assert.rejects(page.evaluate((u) => fetch(`${u}not-in-the-site`), url));
    // What failed is what this test fetched and the page's own look for a newer version.
    assert.deepEqual(program.errors.filter((e) => !e.includes('net::ERR_FAILED')), []);
  } finally {
    await program.close();
  }
});

test('a new version takes over with a cache of its own, and the old cache goes', async () => {
  const program = await openProgram();
  try {
    const { page, site } = program;
    const [oldName] = (await cachedEverything(page)).names;
    // The next version: the build names its cache after a hash of every file.
    const worker = await readFile(join(siteDir, 'sw.js'), 'utf8');
    const newName = `${oldName}-next`;
    site.override('/sw.js', worker.replace(oldName, newName));
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    // The browser looks for a new version now and then; here at once.
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    // The running page lets the new worker take over once it has started.
    await page.waitForFunction(async (name) => (await caches.keys()).join() === name, { timeout: 20000 }, newName);
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller.scriptURL.endsWith('/sw.js')), true);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [newName]);
    assert.deepEqual(program.errors, []);
  } finally {
    await program.close();
  }
});
