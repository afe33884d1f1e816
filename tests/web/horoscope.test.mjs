// The same horoscope as the Linux build, byte for byte: the program's terminal side run by
// the page's own .wasm in Chromium, for a table of answer sets, against `gruselomat
// --horoscope` of the Linux build. (The window's journey, which takes the console's minute,
// checks the same texts through the clipboard for a few sets: journey.test.mjs.)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { launchBrowser, linuxBuild, runInPage, siteDir, terminalTestPage, watchErrors } from './browser.mjs';
import { serveSite } from './serve.mjs';

// The answers' counts are 9, 4, 6, 13 and 10: first, last and in between of each.
const answerSets = [
  '1,1,1,1,1',
  '9,4,6,13,10',
  '2,3,4,5,6',
  '5,1,2,12,9',
  '3,2,5,7,3',
  '7,4,1,10,8',
  '8,3,6,2,4',
  '4,2,3,9,7',
  '6,1,5,11,2',
  '1,4,2,13,5',
];

let site;
let browser;
let page;
let errors;

before(async () => {
  site = await serveSite(siteDir);
  site.override('/terminal-test.html', terminalTestPage);
  browser = await launchBrowser();
  page = await browser.browser.newPage();
  errors = watchErrors(page);
});

after(async () => {
  await browser.close();
  await site.close();
});

function linux(args) {
  const run = spawnSync(join(linuxBuild, 'gruselomat'), args, { encoding: 'utf8' });
  return { code: run.status, out: run.stdout, err: run.stderr };
}

const cases = [
  ...answerSets.map((answers) => ['--horoscope', answers]),
  ['--horoscope', '2,3,4,5,6', '--week', '24'],
  // Answers out of range: the same message and exit code.
  ['--horoscope', '10,1,1,1,1'],
  ['--horoscope', '1,1,1,1,11'],
];

for (const args of cases) {
  test(`gruselomat ${args.join(' ')} prints the same in the browser`, async () => {
    const expected = linux(args);
    assert.ok(expected.code !== null, 'the Linux build ran');
    const actual = await runInPage(page, site.url, args);
    assert.deepEqual(actual, expected);
    assert.deepEqual(errors, []);
  });
}
