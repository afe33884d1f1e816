// A static file server for the site on loopback, for the suite and for scripts/web --serve.
// It serves what any static host would: files by path, index.html for a folder, and the
// types browsers insist on (application/wasm for streaming compilation).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// serveSite(root, { port, host }) -> { server, url, override, close }
// override(path, body) replaces a file's content (null: as on disk), so that a test can
// publish a new version or take the server away without touching the folder.
export async function serveSite(root, { port = 0, host = '127.0.0.1' } = {}) {
  const base = resolve(root);
  const overrides = new Map();
  let offline = false;
  const server = createServer(async (request, response) => {
    if (offline) {
      request.socket.destroy();
      return;
    }
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      let file = normalize(join(base, path));
      if (file !== base && !file.startsWith(base + sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
      if ((await stat(file).catch(() => null))?.isDirectory()) file = join(file, 'index.html');
      const relative = file.slice(base.length).split(sep).join('/');
      const body = overrides.has(relative) ? overrides.get(relative) : await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  await new Promise((done, fail) => server.once('error', fail).listen(port, host, done));
  const url = `http://${host}:${server.address().port}/`;
  return {
    server,
    url,
    override(path, body) {
      if (body === null) overrides.delete(path);
      else overrides.set(path, body);
    },
    setOffline(value) {
      offline = value;
    },
    close: () => new Promise((done) => server.close(done)),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root = 'build-web/site', port = '8080'] = process.argv.slice(2);
  const site = await serveSite(root, { port: Number(port) });
  console.log(`Serving ${resolve(root)} on ${site.url} (Ctrl+C ends)`);
}
