// The load and the layout: the window centred in the page at 1:1, the tab strip as on the
// desktop at every device pixel ratio and sharp, and the whole window on a phone's screen.
// (How fast the first frame comes is measured in bench/, not here.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clientArea, darkRuns, openProgram, screenshotPixels, sleep } from './browser.mjs';

// The right edges of the four tabs, from the client area's left edge: 197, 93, 321, 179 wide.
const TabEdges = [196, 289, 610, 789];
// A row through the tab strip below the captions, where only the tabs' edges are dark.
const EdgeRow = 42;

// Lines drawn at a fractional ratio are blended into their neighbours, hence lighter.
function tabEdgesInPixels(pixels, client, ratio, dark = 160) {
  const y = Math.round((client.y + EdgeRow) * ratio);
  const x0 = Math.round((client.x + 10) * ratio);
  const x1 = Math.round((client.x + client.width) * ratio);
  return darkRuns(pixels, y, x0, x1, dark);
}

for (const ratio of [1, 2, 3]) {
  test(`the tab strip is laid out as on the desktop, sharp at device pixel ratio ${ratio}`, async () => {
    const program = await openProgram({ deviceScaleFactor: ratio });
    try {
      const client = await clientArea(program.page);
      assert.deepEqual([client.width, client.height], [790, 650]);
      const runs = tabEdgesInPixels(await screenshotPixels(program.page), client, ratio);
      // Each edge is one line of the window's pixels: as many device pixels wide as the
      // ratio, at the place the ratio puts it, with nothing smeared beside it.
      assert.deepEqual(
        runs.map(([start]) => start),
        TabEdges.map((edge) => Math.round((client.x + edge) * ratio)),
      );
      assert.deepEqual(
        runs.map(([, length]) => length),
        TabEdges.map(() => ratio),
      );
      assert.deepEqual(program.errors, []);
    } finally {
      await program.close();
    }
  });
}

// The page's own colour, at its top-left corner, and where a row or column leaves it.
function extentOf(pixels, line) {
  const background = pixels.at(0, 0).join();
  let first = -1;
  let last = -1;
  for (let i = 0; i < line.length; ++i) {
    if (line.at(i).join() === background) continue;
    if (first < 0) first = i;
    last = i;
  }
  return { before: first, after: line.length - 1 - last };
}

function rowOf(pixels, y) {
  return { length: pixels.width, at: (x) => pixels.at(x, y) };
}

function columnOf(pixels, x) {
  return { length: pixels.height, at: (y) => pixels.at(x, y) };
}

// The window shows whole and centred in the viewport, at 1:1 where it fits, zoomed out just
// enough where it does not, its tabs in their proportions.
async function showsWholeAndCentred(page, viewport) {
  const scale = await page.evaluate(() => window.gruselomat.scale);
  const pixels = await screenshotPixels(page);
  const client = await clientArea(page);
  const ratio = viewport.deviceScaleFactor * scale;
  const middle = (client.y + client.height / 2) * ratio;
  const centre = (client.x + client.width / 2) * ratio;
  const across = extentOf(pixels, rowOf(pixels, Math.round(middle)));
  const down = extentOf(pixels, columnOf(pixels, Math.round(centre)));
  assert.ok(Math.abs(across.before - across.after) <= 1, `left ${across.before}, right ${across.after}`);
  assert.ok(Math.abs(down.before - down.after) <= 1, `top ${down.before}, bottom ${down.after}`);
  const fits = viewport.width >= 798 && viewport.height >= 680;
  // At 1:1 where the window fits; otherwise just small enough that all of it shows.
  if (fits) assert.equal(scale, 1);
  else assert.ok(scale < 1 && across.before > 0 && down.before > 0);
  // The tabs keep their proportions at whatever scale.
  const runs = tabEdgesInPixels(pixels, client, ratio, fits ? 160 : 560).map(([start]) => start / ratio - client.x);
  assert.equal(runs.length, 4);
  // Within a device pixel or so: zoomed out, a line falls between pixels.
  runs.forEach((edge, i) => assert.ok(Math.abs(edge - TabEdges[i]) <= 1.5, `edge ${i}: ${edge}`));
}

const viewports = [
  { name: 'a desktop page larger than the window', width: 1280, height: 1024, deviceScaleFactor: 1 },
  { name: 'a wide, low page', width: 1600, height: 760, deviceScaleFactor: 2 },
  { name: 'a phone upright', width: 390, height: 844, deviceScaleFactor: 3, touch: true },
  { name: 'a phone on its side', width: 844, height: 390, deviceScaleFactor: 3, touch: true },
];

for (const viewport of viewports) {
  test(`the whole window shows, centred, on ${viewport.name}`, async () => {
    const program = await openProgram(viewport);
    try {
      await showsWholeAndCentred(program.page, viewport);
      assert.deepEqual(program.errors, []);
    } finally {
      await program.close();
    }
  });
}

test('a phone turned on its side shows the whole window again, redrawn at the new zoom', async () => {
  const upright = viewports[2];
  const program = await openProgram(upright);
  try {
    const side = { ...upright, width: upright.height, height: upright.width };
    await program.page.setViewport({ ...side, hasTouch: true, isMobile: true });
    await program.page.waitForFunction(() => window.gruselomat.client.y < 100, { timeout: 10000 });
    await sleep(500);
    await showsWholeAndCentred(program.page, side);
    assert.deepEqual(program.errors, []);
  } finally {
    await program.close();
  }
});
