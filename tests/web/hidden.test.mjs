// The hidden window: Ctrl+Alt+Shift with G, then M, opens it over the main window, centred
// on it, without freezing the page; a letter closes it again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clientArea, openProgram, screenshotPixels, sleep } from './browser.mjs';

// Where, inside the main window's client area, pixels of the given colour lie: the box
// around them, or null.
function boxOf(pixels, client, colour) {
  let box = null;
  for (let y = client.y; y < client.y + client.height; ++y)
    for (let x = client.x; x < client.x + client.width; ++x) {
      if (pixels.at(x, y).join() !== colour) continue;
      box ??= { left: x, top: y, right: x, bottom: y };
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.bottom = y;
    }
  return box;
}

async function hotkey(page) {
  for (const key of ['Control', 'Alt', 'Shift']) await page.keyboard.down(key);
  await page.keyboard.press('KeyG');
  await page.keyboard.press('KeyM');
  for (const key of ['Shift', 'Alt', 'Control']) await page.keyboard.up(key);
}

test('the hidden window opens over the main one and the page goes on', async () => {
  const program = await openProgram();
  try {
    const { page } = program;
    const client = await clientArea(page);
    // The colour of an active window's title bar, from the main window's own, above its client.
    const titleColour = (await screenshotPixels(page)).at(client.x + 200, client.y - 12).join();
    assert.equal(boxOf(await screenshotPixels(page), client, titleColour), null);

    await hotkey(page);
    await sleep(500);
    const box = boxOf(await screenshotPixels(page), client, titleColour);
    assert.ok(box, 'a title bar inside the main window');
    const centre = client.x + client.width / 2;
    assert.ok(Math.abs((box.left + box.right) / 2 - centre) <= 3, `centred: ${JSON.stringify(box)} in ${centre}`);
    // The page still runs: its frames come, and the program answers keys.
    const start = Date.now();
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.ok(Date.now() - start < 1000);

    await page.keyboard.press('KeyQ');
    await sleep(500);
    assert.equal(boxOf(await screenshotPixels(page), client, titleColour), null);
    assert.deepEqual(program.errors, []);
  } finally {
    await program.close();
  }
});
