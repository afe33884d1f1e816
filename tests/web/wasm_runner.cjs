// Runs a test program built for the browser's machine under node, with the arguments that
// follow it, and exits with its exit code: wasm_runner.cjs <program.js> [arguments...]
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const [program, ...args] = process.argv.slice(2);
const start = require(path.resolve(program));
start({
  arguments: args,
  // Handed over, as node's fetch() takes no file paths.
  wasmBinary: fs.readFileSync(path.resolve(program).replace(/\.js$/, '.wasm')),
  print: (line) => process.stdout.write(`${line}\n`),
  printErr: (line) => process.stderr.write(`${line}\n`),
  quit: (code) => process.exit(code),
}).catch((error) => {
  process.stderr.write(`${error}\n`);
  process.exit(1);
});
