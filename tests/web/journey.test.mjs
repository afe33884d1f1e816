// The whole journey, by keyboard and by touch: from the title page through the
// questionnaire and the console's minute to the weeks, whose texts must be the Linux
// build's for the same answers (read back through the clipboard, as Ctrl+C leaves them).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  clientArea,
  clipboardText,
  grantClipboard,
  linuxOutput,
  openProgram,
  press,
  sleep,
} from './browser.mjs';

// The mark on the results tab: a cross while it is locked, a tick once the console is done.
async function resultsTabMark(page) {
  const client = await clientArea(page);
  return page.screenshot({ encoding: 'base64', clip: { x: client.x + 440, y: client.y + 6, width: 18, height: 14 } });
}

// Waits out the console's minute: until the results tab's mark changes.
async function consoleDone(page, locked, timeout = 150000) {
  const end = Date.now() + timeout;
  while ((await resultsTabMark(page)) === locked) {
    if (Date.now() > end) assert.fail('the results tab stayed locked');
    await sleep(2000);
  }
}

// The week the results page shows, as Ctrl+C copies it.
async function copiedWeek(page, week) {
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await press(page, 'KeyC', 'Control');
  for (let i = 0; i < 20; ++i) {
    const text = await clipboardText(page);
    if (text) return text;
    await sleep(100);
  }
  assert.fail(`nothing copied of week ${week}`);
}

// What the Linux build prints for one week: the same text, with the terminal's last newline.
const linuxWeek = (answers, week) => linuxOutput('--horoscope', answers, '--week', String(week));

async function sameWeek(page, answers, week) {
  const copied = await copiedWeek(page, week);
  assert.equal(`${copied.replace(/\n$/, '')}\n`, linuxWeek(answers, week));
}

test('the journey by keyboard gives the Linux build’s horoscope', { timeout: 240000 }, async () => {
  const answers = [3, 2, 5, 7, 4];
  const program = await openProgram();
  try {
    const { page } = program;
    await grantClipboard(program);
    const locked = await resultsTabMark(page);
    // Ctrl+Tab to the questionnaire; Tab to each question, Home for its first answer and
    // PageDown for each next one.
    await press(page, 'Tab', 'Control');
    for (const answer of answers) {
      await press(page, 'Tab');
      await press(page, 'Home');
      for (let i = 1; i < answer; ++i) await press(page, 'PageDown');
    }
    await press(page, 'Enter', 'Control');
    await consoleDone(page, locked);
    // The console says to go on to the next page.
    await press(page, 'Tab', 'Control');
    const set = answers.join(',');
    await sameWeek(page, set, 1);
    // Right and Up page forward, Left and Down back.
    await press(page, 'ArrowRight');
    await press(page, 'ArrowUp');
    await sameWeek(page, set, 3);
    await press(page, 'ArrowLeft');
    await sameWeek(page, set, 2);
    assert.deepEqual(program.errors, []);
  } finally {
    await program.close();
  }
});

// Points of the window's client area that the touch journey taps.
const Spots = {
  questionnaireTab: [242, 30],
  resultsTab: [449, 30],
  firstAnswers: [
    [68, 171],
    [68, 420],
    [68, 525],
    [434, 171],
    [434, 438],
  ],
  computeButton: [695, 74],
  nextWeekArrow: [100, 75],
};

test('the journey by touch on a phone, taps and swipes, gives the Linux build’s horoscope', { timeout: 240000 }, async () => {
  const program = await openProgram({ width: 390, height: 844, deviceScaleFactor: 3, touch: true });
  try {
    const { page } = program;
    await grantClipboard(program);
    const client = await clientArea(page);
    assert.ok((await page.evaluate(() => window.gruselomat.scale)) < 1, 'the phone shows the window zoomed out');
    // The protocol takes a touch's point in the page's CSS pixels, whatever the zoom.
    const tap = async ([x, y]) => {
      await page.touchscreen.tap(client.x + x, client.y + y);
      await sleep(200);
    };
    const locked = await resultsTabMark(page);
    await tap(Spots.questionnaireTab);
    for (const spot of Spots.firstAnswers) await tap(spot);
    await tap(Spots.computeButton);
    await consoleDone(page, locked);
    await tap(Spots.resultsTab);
    const set = '1,1,1,1,1';
    await sameWeek(page, set, 1);
    await tap(Spots.nextWeekArrow);
    await sameWeek(page, set, 2);
    // A swipe across the texts turns the page: leftwards forth, rightwards back.
    const swipe = async ([x0, y0], [x1, y1]) => {
      await page.touchscreen.touchStart(client.x + x0, client.y + y0);
      for (let i = 1; i <= 5; ++i)
        await page.touchscreen.touchMove(client.x + x0 + ((x1 - x0) * i) / 5, client.y + y0 + ((y1 - y0) * i) / 5);
      await page.touchscreen.touchEnd();
      await sleep(300);
    };
    await swipe([600, 300], [400, 310]);
    await sameWeek(page, set, 3);
    await swipe([300, 500], [500, 500]);
    await sameWeek(page, set, 2);
    assert.deepEqual(program.errors, []);
  } finally {
    await program.close();
  }
});
