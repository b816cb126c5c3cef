// What the browser tests share: the page's server on a free port of
// 127.0.0.1, Debian's chromium (headless, driven by playwright-core, no browser
// of its own downloaded), and small ways to play the game through the events a
// player's keys and clicks make.
import {spawn} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const REPO = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE = process.env.VD_SITE || join(REPO, 'build', 'web', 'site');

export async function startServer(site = SITE, extra = []) {
    const server = spawn(process.execPath, [join(REPO, 'web', 'serve.mjs'), site || SITE, '0', ...extra],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    const url = await new Promise((resolve, reject) => {
        let out = '';
        server.stdout.on('data', d => {
            out += d;
            const m = out.match(/^(http:\/\/127\.0\.0\.1:\d+\/)/m);
            if (m)
                resolve(m[1]);
        });
        server.on('exit', code => reject(new Error(`server ended with ${code}`)));
    });
    return {url, stop: () => server.kill()};
}

export async function startBrowser() {
    const args = ['--autoplay-policy=no-user-gesture-required'];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    return chromium.launch({executablePath: process.env.VD_CHROMIUM || '/usr/bin/chromium', args});
}

// A tab of the game, ready to play, with whatever its console says kept in
// page.vdConsole.
export async function openGame(context, url) {
    const page = await context.newPage();
    page.vdConsole = [];
    page.on('console', m => {
        if (m.type() === 'error' || m.type() === 'warning')
            page.vdConsole.push(`${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', e => page.vdConsole.push(`pageerror: ${e.message}`));
    await page.goto(url);
    await ready(page);
    return page;
}

export async function ready(page) {
    await page.waitForFunction(() => document.body.dataset.ready || document.body.dataset.failed);
    const failed = await page.evaluate(() => document.body.dataset.failed);
    if (failed)
        throw new Error(`the page failed to start: ${failed}`);
}

// Until the game has done what it was given, or shows a box.
export async function settle(page) {
    await page.waitForFunction(() => !window.vdPage.busy());
}

export async function press(page, key) {
    await page.keyboard.press(key);
    await settle(page);
}

const KEY_OF = {l: 'ArrowLeft', r: 'ArrowRight', u: 'ArrowUp', d: 'ArrowDown'};
// Plays moves in the shipped solutions' notation (lurd, capitals push).
export async function playMoves(page, moves) {
    for (const m of moves)
        await press(page, KEY_OF[m.toLowerCase()]);
}

export function shippedSolution(nMap) {
    const line = readFileSync(join(REPO, 'res', 'solutions.txt'), 'latin1').split('\n')
                     .find(l => l.startsWith(`${nMap} `));
    return line.slice(line.indexOf(' ') + 1).trim();
}

// The boxes showing, topmost last: caption, text, and the dialog's id.
export async function dialogs(page) {
    return page.evaluate(() => [...document.querySelectorAll('#modal-layer .dialog')].map(d => ({
        id: d.id,
        caption: d.querySelector('.caption span') ? d.querySelector('.caption span').textContent : null,
        text: d.querySelector('.text') ? d.querySelector('.text').textContent : null,
        texts: [...d.querySelectorAll('.control')].map(c => c.textContent).filter(t => t),
    })));
}

export async function waitForDialog(page, predicate = () => true, timeout = 10000) {
    const start = Date.now();
    for (;;) {
        const list = await dialogs(page);
        const top = list[list.length - 1];
        if (top && predicate(top))
            return top;
        if (Date.now() - start > timeout)
            throw new Error(`no such box; showing: ${JSON.stringify(list)}`);
        await page.waitForTimeout(20);
    }
}

// Clicks the topmost box's button with this text.
export async function clickButton(page, text) {
    await page.locator('#modal-layer .dialog').last().locator('button.control', {hasText: text}).click();
    await settle(page);
}

export async function title(page) {
    return page.evaluate(() => document.title);
}

// A left click at view pixel (x, y) of the board.
export async function clickView(page, x, y) {
    const box = await page.locator('#board').boundingBox();
    await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
    await settle(page);
}

export async function commandState(page, id) {
    return page.evaluate(id => {
        const el = document.querySelector(`#toolbar [data-command="${id}"]`);
        return {enabled: !el.disabled, checked: el.classList.contains('checked')};
    }, id);
}

// The canvas as it shows: width, height and the RGB of every pixel.
export async function canvasPixels(page) {
    return page.evaluate(() => {
        const c = document.getElementById('board');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const rgb = new Array((d.length / 4) * 3);
        for (let i = 0, o = 0; i < d.length; i += 4) {
            rgb[o++] = d[i];
            rgb[o++] = d[i + 1];
            rgb[o++] = d[i + 2];
        }
        return {width: c.width, height: c.height, rgb};
    });
}

export async function stored(page) {
    return page.evaluate(() => window.localStorage.getItem('voskel.sol'));
}

export async function selectMap(page, n) {
    await press(page, 'Control+m');
    await waitForDialog(page, d => d.caption === 'Select Map');
    await page.fill('#select-map-number', String(n));
    await clickButton(page, 'OK');
}

// The command numbers the game uses (the same as the desktop's).
export const ID = {SELECT_MAP: 32772, ONE_STEP: 32773, PROMPT: 32775, PRIOR_MAP: 32778, NEXT_MAP: 32779,
                   UNDO: 57643, ABOUT: 57664};
