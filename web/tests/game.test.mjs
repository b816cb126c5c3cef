// The browser edition played in a real browser: Debian's chromium, headless,
// through the events a player's keys and clicks make.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {canvasPixels, clickButton, clickView, commandState, dialogs, ID, openGame, playMoves, press, ready, REPO,
        selectMap, settle, shippedSolution, startBrowser, startServer, stored, title, waitForDialog} from './harness.mjs';

let server;
let browser;
const pages = [];
const temp = mkdtempSync(join(tmpdir(), 'vd-web-'));

before(async () => {
    server = await startServer();
    browser = await startBrowser();
});
after(async () => {
    // Not a word in any tab's console, from the first test to the last.
    const said = pages.flatMap(p => p.vdConsole);
    await browser.close();
    server.stop();
    rmSync(temp, {recursive: true, force: true});
    assert.deepEqual(said, []);
});

async function game(context) {
    const page = await openGame(context || await browser.newContext(), server.url);
    pages.push(page);
    return page;
}

// Which tile each view cell shows: the canvas against the tile strip.
async function tiles(page) {
    return page.evaluate(async () => {
        const strip = await VdArt.load('res/tiles.xpm');
        const c = document.getElementById('board');
        const ratio = c.width / parseInt(c.style.width, 10);
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const rows = [];
        for (let y = 0; y * 30 * ratio < c.height; ++y) {
            let row = '';
            for (let x = 0; x * 30 * ratio < c.width; ++x) {
                let found = '?';
                for (let t = 0; t < 8 && found === '?'; ++t) {
                    let same = true;
                    for (let py = 0; py < 30 && same; py += 3)
                        for (let px = 0; px < 30 && same; px += 3) {
                            const s = strip.pixels[py * 240 + t * 30 + px];
                            const i = (Math.floor((y * 30 + py) * ratio) * c.width + Math.floor((x * 30 + px) * ratio)) * 4;
                            same = d[i] === ((s >>> 16) & 255) && d[i + 1] === ((s >>> 8) & 255) && d[i + 2] === (s & 255);
                        }
                    if (same)
                        found = 'WF-B*.KQ'[t]; // wall, floor, outside, box, box on target, target, keeper, keeper on target
                }
                row += found;
            }
            rows.push(row);
        }
        return rows;
    });
}

// Map 1 is 8 by 8 cells in a view of 10 by 8: one cell in from the left.
const cell = (c, r) => [(c + 1) * 30 + 15, r * 30 + 15];
const at = (rows, c, r) => rows[r][c + 1];

describe('playing', () => {
    test('map 1 played by keys to the congratulation window, which leaves for map 2 by itself', async () => {
        const page = await game();
        assert.equal(await title(page), 'Voskel Dorrin - Map 1/134');
        // The last push's key is held down: its release would close the
        // window at once.
        const moves = shippedSolution(1);
        await playMoves(page, moves.slice(0, -1));
        const last = {l: 'ArrowLeft', r: 'ArrowRight', u: 'ArrowUp', d: 'ArrowDown'}[moves.slice(-1).toLowerCase()];
        await page.keyboard.down(last);
        const box = await waitForDialog(page, d => d.id === 'congrats');
        assert.deepEqual(box.texts, ['CONGRATULATIONS !', 'More challenge is coming ...', 'Are you ready?']);
        const opened = Date.now();
        await page.waitForFunction(() => !document.getElementById('congrats'), null, {timeout: 6000});
        const shown = Date.now() - opened;
        assert.ok(shown > 2500 && shown < 4500, `shown for ${shown} ms`);
        await page.keyboard.up(last);
        await settle(page);
        assert.equal(await title(page), 'Voskel Dorrin - Map 2/134');
        assert.match(await stored(page) || '', /^$|M/); // nothing lost on the way
    });

    test('the congratulation window goes at once on a key let go', async () => {
        const page = await game();
        const moves = shippedSolution(1);
        await playMoves(page, moves.slice(0, -1));
        await page.keyboard.down('ArrowDown');
        await waitForDialog(page, d => d.id === 'congrats');
        await page.keyboard.up('ArrowDown');
        await page.waitForFunction(() => !document.getElementById('congrats'), null, {timeout: 1000});
        await settle(page);
        assert.equal(await title(page), 'Voskel Dorrin - Map 2/134');
    });

    test('a click walks to a cell, a click on a box pushes it, Undo takes the push back', async () => {
        const page = await game();
        const start = await tiles(page);
        assert.equal(at(start, 4, 4), 'K');
        assert.equal(at(start, 4, 5), 'B');

        // A walk of one step.
        await clickView(page, ...cell(4, 3));
        let now = await tiles(page);
        assert.equal(at(now, 4, 3), 'K');
        assert.equal(at(now, 4, 4), 'F');

        // A box clicked from afar: the keeper walks up to it and pushes it
        // one cell on, away from where it came (down, onto the target).
        // Frames drawn while the walk pauses: the page is not frozen.
        await page.evaluate(() => {
            let n = 0;
            let on = true;
            const count = () => {
                ++n;
                if (on)
                    requestAnimationFrame(count);
            };
            requestAnimationFrame(count);
            window.vdStopCount = () => {
                on = false;
                return n;
            };
        });
        const clickedAt = Date.now();
        await clickView(page, ...cell(4, 5));
        const walked = Date.now() - clickedAt;
        const drawnFrames = await page.evaluate(() => window.vdStopCount());
        now = await tiles(page);
        assert.equal(at(now, 4, 6), '*'); // the box on the target
        assert.equal(at(now, 4, 5), 'K');
        assert.ok(walked >= 100, `a walk of two steps pausing 50 ms after each took ${walked} ms`);
        assert.ok(drawnFrames >= 3, `the page drew ${drawnFrames} frames during the walk`);
        assert.deepEqual(await commandState(page, ID.UNDO), {enabled: true, checked: false});

        await press(page, 'Control+z');
        now = await tiles(page);
        assert.equal(at(now, 4, 5), 'B');
        assert.equal(at(now, 4, 4), 'K');
        assert.deepEqual(await commandState(page, ID.UNDO), {enabled: false, checked: false});
    });

    test('a click that goes nowhere is answered with the desktop\'s boxes', async () => {
        const page = await game();
        const cases = [
            {name: 'a wall', cell: [0, 3], text: 'OOPS,that is wall.\n\ncan not go inside the wall!', icon: 1},
            {name: 'outside', cell: [0, 0], text: 'Are you silly?\n\ncan not go outside the wall!', icon: 1},
            {name: 'a box that cannot move', cell: [3, 3], text: 'OOPS, something there,\n\ncan not move to there!'},
        ];
        for (const c of cases) {
            await clickView(page, ...cell(...c.cell));
            const box = await waitForDialog(page).catch(e => assert.fail(`${c.name}: ${e.message}`));
            assert.equal(box.caption, 'ERROR', c.name);
            assert.equal(box.text, c.text, c.name);
            await clickButton(page, 'OK');
            assert.deepEqual(await dialogs(page), [], c.name);
        }
    });

    test('the guard refuses a push onto a dead square with its message, and lets it through when off', async () => {
        const page = await game();
        await selectMap(page, 2);
        assert.equal(await title(page), 'Voskel Dorrin - Map 2/134');
        await press(page, 'ArrowDown');
        await press(page, 'ArrowLeft');
        const box = await waitForDialog(page);
        assert.equal(box.caption, 'ERROR');
        assert.equal(box.text, 'Please do not do like this,\notherwise it can not be moved out!');
        await press(page, 'Enter');
        assert.deepEqual(await dialogs(page), []);
        assert.deepEqual(await commandState(page, ID.PROMPT), {enabled: true, checked: true});

        await press(page, 'Control+p');
        assert.deepEqual(await commandState(page, ID.PROMPT), {enabled: true, checked: false});
        await press(page, 'ArrowLeft');
        assert.deepEqual(await dialogs(page), []);
        assert.deepEqual(await commandState(page, ID.UNDO), {enabled: true, checked: false});
    });
});

describe('Select Map', () => {
    test('opens with the map number, refuses what is no number in range and keeps the dialog open', async () => {
        const page = await game();
        await press(page, 'Control+m');
        await waitForDialog(page, d => d.caption === 'Select Map');
        assert.equal(await page.inputValue('#select-map-number'), '1');
        const refused = [
            ['12a', 'Please enter an integer.'],
            ['', 'Please enter an integer.'],
            ['10000', 'Please enter an integer between 0 and 9999.'],
            ['-1', 'Please enter an integer between 0 and 9999.'],
        ];
        for (const [text, message] of refused) {
            await page.fill('#select-map-number', text);
            await clickButton(page, 'OK');
            const box = await waitForDialog(page, d => d.caption !== 'Select Map');
            assert.equal(box.caption, 'Voskel Dorrin', text);
            assert.equal(box.text, message, text);
            await clickButton(page, 'OK');
            const open = await dialogs(page);
            assert.deepEqual(open.map(d => d.caption), ['Select Map'], text);
        }
        await page.fill('#select-map-number', ' 134 ');
        await clickButton(page, 'OK');
        assert.equal(await title(page), 'Voskel Dorrin - Map 134/134');
        assert.deepEqual(await commandState(page, ID.NEXT_MAP), {enabled: false, checked: false});

        // A number no map has: the map stays, and the desktop's message says so.
        await selectMap(page, 500);
        const box = await waitForDialog(page);
        assert.deepEqual([box.caption, box.text], ['ERROR', 'can not file the map you want.']);
        await clickButton(page, 'OK');
        assert.equal(await title(page), 'Voskel Dorrin - Map 134/134');

        // Cancel and Escape change nothing.
        await press(page, 'Control+m');
        await clickButton(page, 'Cancel');
        await press(page, 'Control+m');
        await press(page, 'Escape');
        assert.deepEqual(await dialogs(page), []);
        assert.equal(await title(page), 'Voskel Dorrin - Map 134/134');
    });
});

describe('the solver', () => {
    test('beeps when it has found the solution, which One Step Solution then shows push by push', async () => {
        const page = await game();
        await page.waitForFunction(() => window.vdPage.beeps.length > 0, null, {timeout: 20000});
        assert.deepEqual(await page.evaluate(() => window.vdPage.beeps), [0]);
        await settle(page);
        assert.deepEqual(await commandState(page, ID.ONE_STEP), {enabled: true, checked: false});
        const before = await tiles(page);
        await press(page, 'Control+s');
        assert.notDeepEqual(await tiles(page), before);
        let steps = 1;
        for (; steps < 50 && (await dialogs(page)).length === 0; ++steps)
            await press(page, 'Control+s');
        const box = await waitForDialog(page);
        assert.deepEqual([box.caption, box.text], ['Message', 'Demo finished!']);
        assert.equal(steps, [...shippedSolution(1)].filter(m => m === m.toUpperCase()).length);
        await clickButton(page, 'OK');
        // The demonstration left the map solved, though nobody played it.
        const done = await tiles(page);
        assert.equal(done.join('').includes('.'), false);
    });
});

describe('records', () => {
    test('kept across a reload, and two tabs keep both their records', async () => {
        // Both tabs solve map 1 at the start; then the first one map 4, the
        // second one map 3.
        const context = await browser.newContext();
        const first = await game(context);
        const second = await game(context);
        const beeps = page => page.evaluate(() => window.vdPage.beeps.length);
        for (const [page, n] of [[first, 4], [second, 3]]) {
            await page.waitForFunction(() => window.vdPage.beeps.length > 0, null, {timeout: 20000});
            await selectMap(page, n);
            await page.waitForFunction(() => window.vdPage.beeps.length > 1, null, {timeout: 20000});
            assert.equal(await beeps(page), 2);
        }

        // Each tab stores its records when it is hidden: the second does not
        // lose the first one's, though it never read them.
        await first.evaluate(() => window.vdPage.writeBack());
        // Another tab sees a store a moment later, not at once (the browser
        // hands it over between its processes): wait until it has arrived.
        await second.waitForFunction(() => /M4\r\n/.test(window.localStorage.getItem('voskel.sol') ?? ''));
        assert.doesNotMatch(await stored(second), /M3\r\n/);
        await second.evaluate(() => window.vdPage.writeBack());
        const text = await stored(second);
        assert.match(text, /M1\r\n\[/);
        assert.match(text, /M4\r\n\[/);
        assert.match(text, /M3\r\n\[/);

        // A reload reads them back: map 3 has its solver record at once, and
        // no search runs for it.
        await second.reload();
        await ready(second);
        await selectMap(second, 3);
        assert.deepEqual(await commandState(second, ID.ONE_STEP), {enabled: true, checked: false});
        await second.waitForTimeout(300);
        assert.deepEqual(await second.evaluate(() => window.vdPage.beeps), []);
        assert.equal(await stored(second), text);
    });

    test('the page stores its records when it goes away', async () => {
        const context = await browser.newContext();
        const page = await game(context);
        const moves = shippedSolution(1);
        await playMoves(page, moves.slice(0, -1));
        await page.keyboard.down('ArrowDown');
        await waitForDialog(page, d => d.id === 'congrats');
        await page.locator('#congrats').click();
        await page.keyboard.up('ArrowDown');
        await settle(page);
        assert.equal(await title(page), 'Voskel Dorrin - Map 2/134');
        await page.close({runBeforeUnload: true});
        const other = await game(context);
        assert.match(await stored(other), /M1\r\n[{[]/);
    });

    test('an import takes a whole file; a damaged or foreign one is refused and nothing stored changes', async () => {
        const context = await browser.newContext();
        const page = await game(context);
        await page.waitForFunction(() => window.vdPage.beeps.length > 0, null, {timeout: 20000});
        await page.evaluate(() => window.vdPage.writeBack());
        const before = await stored(page);
        assert.match(before, /^M1\r\n\[/);

        const refused = [
            ['cut off', 'M5\r\n{\x01\x02\x03'],
            ['foreign', 'this is not a solution file\n'],
            ['no such map', 'M135\r\n{\x01\x01\x02\x01}\r\n'],
            ['a push off the grid', 'M5\r\n{\x01\x01\x40\x01}\r\n'],
            ['trailing bytes', 'M5\r\n{\x01\x01\x02\x01}\r\nX'],
        ];
        for (const [name, text] of refused) {
            const file = join(temp, `${name}.sol`);
            writeFileSync(file, Buffer.from(text, 'latin1'));
            await page.setInputFiles('#import', file);
            const box = await waitForDialog(page);
            assert.deepEqual([box.caption, box.text], [`${name}.sol`, 'File error, game can not continue.'], name);
            await clickButton(page, 'OK');
            assert.equal(await stored(page), before, name);
        }
        assert.deepEqual(await page.evaluate(() => window.vdPage.beeps), [0, 3, 3, 3, 3, 3]);

        // A sound file is filed by the game's own policy, beside what was there.
        const good = join(temp, 'good.sol');
        writeFileSync(good, Buffer.from('M5\r\n{\x01\x01\x02\x01}\r\nM1\r\n{\x04\x04\x04\x05}\r\n', 'latin1'));
        await page.setInputFiles('#import', good);
        await settle(page);
        assert.deepEqual(await dialogs(page), []);
        assert.equal(await stored(page), `${before}M5\r\n{\x01\x01\x02\x01}\r\n`);

        // Exported as the same bytes.
        const download = page.waitForEvent('download');
        await page.click('#export');
        const saved = await download;
        assert.equal(saved.suggestedFilename(), 'voskel.sol');
        assert.equal(readFileSync(await saved.path(), 'latin1'), await stored(page));
    });

    test('storage that refuses to store: the desktop\'s file-error message once, and the game goes on', async () => {
        const context = await browser.newContext();
        await context.addInitScript(() => {
            Storage.prototype.setItem = function () {
                throw new DOMException('full', 'QuotaExceededError');
            };
        });
        const page = await game(context);
        await page.waitForFunction(() => window.vdPage.beeps.length > 0, null, {timeout: 20000});
        await page.evaluate(() => window.vdPage.writeBack());
        const box = await waitForDialog(page);
        assert.deepEqual([box.caption, box.text], ['voskel.sol', 'File error, can not record.']);
        await clickButton(page, 'OK');
        await page.evaluate(() => window.vdPage.writeBack());
        await settle(page);
        assert.deepEqual(await dialogs(page), []);
        await press(page, 'ArrowUp');
        assert.deepEqual(await commandState(page, ID.ONE_STEP), {enabled: true, checked: false});
    });
});

describe('the picture', () => {
    function reference(nMap) {
        const out = join(temp, `map-${nMap}.ppm`);
        execFileSync(process.env.VD_PICTURE_TOOL, [join(REPO, 'res', 'tiles.xpm'), String(nMap), out]);
        const ppm = readFileSync(out);
        const header = ppm.toString('latin1', 0, 20).match(/^P6\n(\d+) (\d+)\n255\n/);
        return {width: Number(header[1]), height: Number(header[2]), rgb: [...ppm.subarray(header[0].length)]};
    }

    // On a screen of 1.5 device pixels a pixel, the cells cannot all be
    // equally wide; the picture is still crisp: no colour that is not the
    // desktop's, nothing blended.
    test('the canvas is crisp at a device pixel ratio of 1.5',
         {skip: !process.env.VD_PICTURE_TOOL && 'no VD_PICTURE_TOOL'}, async () => {
        const page = await game(await browser.newContext({deviceScaleFactor: 1.5}));
        await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
        const want = reference(1);
        const colours = new Set();
        for (let i = 0; i < want.rgb.length; i += 3)
            colours.add((want.rgb[i] << 16) | (want.rgb[i + 1] << 8) | want.rgb[i + 2]);
        const shown = await canvasPixels(page);
        assert.deepEqual([shown.width, shown.height], [want.width * 1.5, want.height * 1.5]);
        let foreign = 0;
        for (let i = 0; i < shown.rgb.length; i += 3)
            if (!colours.has((shown.rgb[i] << 16) | (shown.rgb[i + 1] << 8) | shown.rgb[i + 2]))
                ++foreign;
        assert.equal(foreign, 0, `${foreign} pixels of a colour the desktop's picture does not have`);
    });

    for (const scale of [1, 2]) {
        test(`the canvas shows the desktop's picture of maps 1, 2 and 134, at a device pixel ratio of ${scale}`,
             {skip: !process.env.VD_PICTURE_TOOL && 'no VD_PICTURE_TOOL'}, async () => {
            const page = await game(await browser.newContext({deviceScaleFactor: scale}));
            for (const n of [1, 2, 134]) {
                if (n !== 1)
                    await selectMap(page, n);
                await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
                const want = reference(n);
                const shown = await canvasPixels(page);
                assert.deepEqual([shown.width, shown.height], [want.width * scale, want.height * scale], `map ${n}`);
                let differing = 0;
                for (let y = 0; y < shown.height; ++y)
                    for (let x = 0; x < shown.width; ++x)
                        for (let k = 0; k < 3; ++k)
                            if (shown.rgb[(y * shown.width + x) * 3 + k] !==
                                want.rgb[(Math.floor(y / scale) * want.width + Math.floor(x / scale)) * 3 + k])
                                ++differing;
                assert.equal(differing, 0, `map ${n}: ${differing} channel values differ`);
            }
        });
    }
});

describe('hosting', () => {
    test('a server without the isolation headers: the page isolates itself once and plays', async () => {
        const plain = await startServer(undefined, ['--plain']);
        try {
            const page = await openGame(await browser.newContext(), plain.url);
            pages.push(page);
            assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
            await page.waitForFunction(() => window.vdPage.beeps.length > 0, null, {timeout: 20000});
            await press(page, 'ArrowUp');
            assert.deepEqual(await commandState(page, ID.ONE_STEP), {enabled: true, checked: false});
            // Loaded again, it is isolated at once, under its worker.
            await page.reload();
            await ready(page);
            assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
        } finally {
            plain.stop();
        }
    });
});

describe('the frame', () => {
    test('the menu has every item of the desktop\'s, the toolbar its tooltips', async () => {
        const page = await game();
        const menu = await page.evaluate(() => [...document.querySelectorAll('.menu-title')].map(
            t => [t.firstChild.textContent, [...t.querySelectorAll('.menu-item')].map(i => i.textContent)]));
        assert.deepEqual(menu, [
            ['Game', ['Select MapCtrl+M', 'Exit']],
            ['Option', ['UndoCtrl+Z', 'Prior MapCtrl+R', 'Next MapCtrl+A', 'PromptCtrl+P',
                        'One Step SolutionCtrl+S', 'Tool Bar']],
            ['Help', ['How to', 'About Voskel Dorrin']],
        ]);
        const tips = await page.evaluate(() => [...document.querySelectorAll('#toolbar .tool')].map(b => b.title));
        assert.deepEqual(tips, ['Undo', 'Previous Map', 'Select map', 'Next Map', 'Prompt',
                                'Display one step solution', '', 'About']);

        // Next Map from the menu, Prior Map from the toolbar.
        await page.click('.menu-title[data-menu="Option"]');
        await page.click(`.menu-item[data-command="${ID.NEXT_MAP}"]`);
        await settle(page);
        assert.equal(await title(page), 'Voskel Dorrin - Map 2/134');
        await page.click(`#toolbar [data-command="${ID.PRIOR_MAP}"]`);
        await settle(page);
        assert.equal(await title(page), 'Voskel Dorrin - Map 1/134');
        assert.deepEqual(await commandState(page, ID.PRIOR_MAP), {enabled: false, checked: false});

        // From the keyboard: Alt+O opens Option, its underlined letters choose.
        await press(page, 'Alt+o');
        await press(page, 'a');
        assert.equal(await title(page), 'Voskel Dorrin - Map 2/134');
        await press(page, 'Alt+o');
        await press(page, 'Escape');
        await press(page, 'ArrowUp'); // the menu is gone: the keys are the board's again
        assert.equal(await page.evaluate(() => document.querySelectorAll('.menu-title.open').length), 0);

        // Exit stores the records, as the desktop's does at its end.
        await page.waitForFunction(() => window.vdPage.beeps.length > 0, null, {timeout: 20000});
        assert.equal(await stored(page), null);
        await page.click('.menu-title[data-menu="Game"]');
        await page.click('.menu-item[data-command="57665"]');
        await settle(page);
        assert.match(await stored(page), /^M1\r\n\[/);

        // Tool Bar hides the toolbar and shows its check mark no more.
        await page.click('.menu-title[data-menu="Option"]');
        await page.click('.menu-item[data-command="59392"]');
        assert.equal(await page.isVisible('#toolbar'), false);
    });

    test('the About box slides its story open and shut; the mail link opens a mailto: address', async () => {
        const page = await game();
        await page.click('.menu-title[data-menu="Help"]');
        await page.click(`.menu-item[data-command="${ID.ABOUT}"]`);
        const box = await waitForDialog(page, d => d.id === 'about');
        assert.equal(box.caption, ' ');
        assert.deepEqual(box.texts.slice(0, 4),
                         ['Voskel  Dorrin 1.0', 'Made by the Dorrin crew', 'Copyright (C) 2003',
                          'Email: help@voskel.example']);
        const height = () => page.evaluate(() => document.querySelector('#about .body').offsetHeight);
        const shut = await height();
        await page.click('#about-more');
        await page.waitForFunction(() => document.getElementById('about-more').textContent === 'Hide <<');
        assert.equal(await height(), shut + 160);
        await page.click('#about-more');
        await page.waitForFunction(() => document.getElementById('about-more').textContent === 'More >>');
        assert.equal(await height(), shut);

        await page.evaluate(() => {
            window.vdPage.openUrl = url => {
                window.vdOpened = url;
                return true;
            };
        });
        await page.click('#about .link');
        assert.equal(await page.evaluate(() => window.vdOpened), 'mailto:Email: help@voskel.example');
        await clickButton(page, 'OK');
        assert.deepEqual(await dialogs(page), []);

        // How to opens the how-to page that comes with the site.
        await page.click('#toolbar [data-command="32786"]');
        await settle(page);
        const howTo = await page.evaluate(() => window.vdOpened);
        assert.match(howTo, /\/res\/howto\.html$/);
        assert.equal((await page.request.get(howTo)).status(), 200);
    });
});
