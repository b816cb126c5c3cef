// The browser edition's figures, in Debian's chromium on this machine:
//   - from the request for the page to its first drawn frame, on localhost;
//   - the bytes the page transfers (as sent, gzip, and unpacked);
//   - map 20's full pool searched on one core in the page (WebAssembly), against
//     the native search of the same run (voskel-cli solve 20 --helpers 0),
//     and against a module whose search Asyncify instruments too.
// A timing tool, not a test: it prints medians and ratios.
//
//   node bench/web-bench.mjs SITE_DIR VOSKEL_CLI [INSTRUMENTED_SITE_DIR]
import {execFileSync} from 'node:child_process';

import {openGame, startBrowser, startServer} from '../web/tests/harness.mjs';

const [site, cli, instrumentedSite] = process.argv.slice(2);
const RUNS = Number(process.env.VD_BENCH_RUNS || 7);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await startBrowser();

async function pageFigures(siteDir) {
    const server = await startServer(siteDir);
    const firstFrames = [];
    let bytes = null;
    for (let i = 0; i < RUNS; ++i) {
        const context = await browser.newContext(); // nothing cached
        const page = await openGame(context, server.url);
        const figures = await page.evaluate(() => {
            const frame = performance.getEntriesByName('vd-first-frame')[0];
            const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
            return {
                firstFrame: frame.startTime, // from the navigation's start
                sent: entries.reduce((n, e) => n + e.transferSize, 0),
                encoded: entries.reduce((n, e) => n + e.encodedBodySize, 0),
                decoded: entries.reduce((n, e) => n + e.decodedBodySize, 0),
                files: entries.length,
            };
        });
        firstFrames.push(figures.firstFrame);
        bytes = figures;
        await context.close();
    }
    return {server, firstFrame: median(firstFrames), bytes};
}

async function browserSearch(server) {
    const context = await browser.newContext();
    const page = await openGame(context, server.url);
    const runs = [];
    for (let i = 0; i < RUNS; ++i)
        runs.push(await page.evaluate(() => JSON.parse(
            window.vdPage.module.ccall('vd_bench_search', 'string', ['number'], [20]))));
    await context.close();
    return {ms: median(runs.map(r => r.us / 1000)), states: runs[0].states, status: runs[0].status};
}

function nativeSearch() {
    const runs = [];
    let states = 0;
    for (let i = 0; i < RUNS; ++i) {
        const out = execFileSync(cli, ['solve', '20', '--helpers', '0'], {encoding: 'utf8'});
        runs.push(Number(out.match(/seconds ([0-9.]+)/)[1]) * 1000);
        states = Number(out.match(/states (\d+)/)[1]);
    }
    return {ms: median(runs), states};
}

const main = await pageFigures(site);
const web = await browserSearch(main.server);
const native = nativeSearch();
const kb = n => `${(n / 1024).toFixed(1)} KiB`;
console.log(`runs per figure: ${RUNS} (medians)`);
console.log(`first drawn frame after the request: ${main.firstFrame.toFixed(0)} ms`);
console.log(`transferred: ${main.bytes.files} files, ${kb(main.bytes.sent)} as sent (gzip, with headers), ` +
            `${kb(main.bytes.encoded)} bodies gzip, ${kb(main.bytes.decoded)} unpacked`);
console.log(`map 20, full pool, one core: page ${web.ms.toFixed(1)} ms (${web.states} states, ${web.status}), ` +
            `native ${native.ms.toFixed(1)} ms (${native.states} states): ratio ${(web.ms / native.ms).toFixed(2)}`);
main.server.stop();
if (instrumentedSite) {
    const other = await pageFigures(instrumentedSite);
    const instrumented = await browserSearch(other.server);
    console.log(`the same search with Asyncify instrumenting it: ${instrumented.ms.toFixed(1)} ms: ` +
                `${(instrumented.ms / web.ms).toFixed(2)} times the module's own; ` +
                `first frame ${other.firstFrame.toFixed(0)} ms, ${kb(other.bytes.decoded)} unpacked`);
    other.server.stop();
}
await browser.close();
