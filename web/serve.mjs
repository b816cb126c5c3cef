// Serves the browser edition's folder on 127.0.0.1 only, with the two
// headers that make the page cross-origin isolated (the solver's thread needs
// shared memory), and gzip for browsers that ask for it.
//
//   node web/serve.mjs SITE_DIR [PORT] [--plain]     PORT 0 or none: a free port
//
// Prints "http://127.0.0.1:PORT/" on its first line once it listens.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const args = process.argv.slice(2).filter(a => !a.startsWith('--'));
const root = resolve(args[0] || '.');
const port = Number(args[1] || 0);
// --plain: no isolation headers, as a server that cannot send them (the page
// then isolates itself through its service worker).
const plain = process.argv.includes('--plain');
const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
    '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.xpm': 'image/x-xpixmap',
    '.json': 'application/json', '.sol': 'application/octet-stream',
};
const gzipped = new Map(); // path -> [mtime, bytes]

const server = createServer(async (req, res) => {
    const headers = plain ? {'Cache-Control': 'no-cache'} : {
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
        'Cross-Origin-Resource-Policy': 'same-origin',
        'Cache-Control': 'no-cache',
    };
    try {
        if (req.method !== 'GET' && req.method !== 'HEAD') {
            res.writeHead(405, headers).end();
            return;
        }
        let path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
        if (path.endsWith('/'))
            path += 'index.html';
        // Never outside the folder, whatever the address says.
        const file = normalize(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            res.writeHead(403, headers).end();
            return;
        }
        const info = await stat(file);
        if (!info.isFile()) {
            res.writeHead(404, headers).end();
            return;
        }
        let body = await readFile(file);
        headers['Content-Type'] = TYPES[extname(file)] || 'application/octet-stream';
        if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && body.length > 512) {
            const cached = gzipped.get(file);
            if (!cached || cached[0] !== info.mtimeMs)
                gzipped.set(file, [info.mtimeMs, gzipSync(body, {level: 9})]);
            body = gzipped.get(file)[1];
            headers['Content-Encoding'] = 'gzip';
            headers['Vary'] = 'Accept-Encoding';
        }
        headers['Content-Length'] = body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
        res.writeHead(404, headers).end();
    }
});
server.listen(port, '127.0.0.1', () => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
});
