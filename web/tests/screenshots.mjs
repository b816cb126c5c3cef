// Remakes the browser edition's screenshots in docs/: map 1, the guard's
// message, Select Map and the About box with its story open.
//   node web/tests/screenshots.mjs [SITE_DIR]
import {join} from 'node:path';

import {openGame, press, REPO, startBrowser, startServer, waitForDialog} from './harness.mjs';

const server = await startServer(process.argv[2]);
const browser = await startBrowser();
const page = await openGame(await browser.newContext({viewport: {width: 560, height: 480}}), server.url);
const shot = name => page.screenshot({path: join(REPO, 'docs', name)});
await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
await shot('web-map-1.png');
await press(page, 'Control+m');
await waitForDialog(page, d => d.caption === 'Select Map');
await shot('web-select-map.png');
await press(page, 'Escape');
await page.click('.menu-title[data-menu="Help"]');
await page.click('.menu-item[data-command="57664"]');
await waitForDialog(page, d => d.id === 'about');
await page.click('#about-more');
await page.waitForFunction(() => document.getElementById('about-more').textContent === 'Hide <<');
await shot('web-about.png');
await browser.close();
server.stop();
