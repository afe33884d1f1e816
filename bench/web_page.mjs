// The browser's costs, measured in headless Chromium (not a test; prints figures and the
// limits they are held to):
//   - the title page's CPU: the renderer processes' CPU time over 20 s, against a bare
//     Qt-for-WebAssembly window of 790x650 repainted whole every 10 ms (at most 1.3x);
//   - the transfer: every file of the site compressed as a server sends it, gzip and
//     brotli (at most 4 MiB);
//   - the first frame after the load from loopback (within 1 s; the median of five loads).
// Usage, after scripts/web and `ninja -C build-web bare_timer_window`, from the top folder:
//   node bench/web_page.mjs        (GM_WEB_SITE and GM_CHROMIUM as for the browser suite)
import { readdirSync, readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchBrowser, openProgram, siteDir, sleep } from '../tests/web/browser.mjs';
import { serveSite } from '../tests/web/serve.mjs';

const MiB = 1024 * 1024;
const seconds = 20;

// CPU seconds (user + system) of this browser's renderer processes, from /proc: the
// renderers descend from the browser's process through its zygote.
function rendererCpu(browser) {
  const hz = 100;
  const processes = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const renderer = readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
      processes.set(Number(pid), { parent: Number(fields[1]), cpu: (Number(fields[11]) + Number(fields[12])) / hz, renderer });
    } catch {
      // gone meanwhile
    }
  }
  const root = browser.process().pid;
  const ours = (pid) => {
    for (let p = pid; p > 1; p = processes.get(p)?.parent ?? 0) if (p === root) return true;
    return false;
  };
  let total = 0;
  for (const [pid, { cpu, renderer }] of processes) if (renderer && ours(pid)) total += cpu;
  return total;
}

async function cpuOver(browser) {
  await sleep(2000);
  const before = rendererCpu(browser);
  await sleep(seconds * 1000);
  return rendererCpu(browser) - before;
}

async function programCpu() {
  const program = await openProgram({ width: 1280, height: 1024 });
  try {
    return await cpuOver(program.browser);
  } finally {
    await program.close();
  }
}

async function bareWindowCpu() {
  const bench = resolve(siteDir, '../bench');
  const site = await serveSite(bench);
  site.override(
    '/bare.html',
    '<!doctype html><meta charset="utf-8"><link rel="icon" href="data:,">' +
      '<style>html,body{margin:0;height:100%}canvas{width:100%;height:100%;display:block}</style>' +
      '<canvas id="screen"></canvas><script src="bare_timer_window.js"></script><script>' +
      `createQtAppInstance({ arguments: ['--whole', '${seconds + 10}'],` +
      " preRun: [(m) => (m.qtContainerElements = [document.getElementById('screen')])] });</script>",
  );
  const { browser, close } = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 1024 });
    await page.goto(`${site.url}bare.html`);
    return await cpuOver(browser);
  } finally {
    await close();
    await site.close();
  }
}

async function transfer() {
  let gzip = 0;
  let brotli = 0;
  for (const name of readdirSync(siteDir)) {
    const data = await readFile(join(siteDir, name));
    gzip += gzipSync(data, { level: 9 }).length;
    brotli += brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { gzip, brotli };
}

async function firstFrames(loads = 5) {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const program = await openProgram();
    try {
      times.push(await program.page.evaluate(() => window.gruselomat.firstFrameAt));
    } finally {
      await program.close();
    }
  }
  return times.sort((a, b) => a - b)[Math.floor(loads / 2)];
}

const size = await transfer();
console.log(`transfer: gzip ${(size.gzip / MiB).toFixed(2)} MiB, brotli ${(size.brotli / MiB).toFixed(2)} MiB (limit 4 MiB)`);
const frame = await firstFrames();
console.log(`first frame: ${frame.toFixed(0)} ms after the navigation began (median of 5; limit 1000 ms)`);
const program = await programCpu();
const bare = await bareWindowCpu();
console.log(
  `title page: ${program.toFixed(2)} s of renderer CPU in ${seconds} s; bare window: ${bare.toFixed(2)} s;` +
    ` ratio ${(program / bare).toFixed(2)} (limit 1.3)`,
);
