// The page's front end of the game: it turns the browser's events into the
// game session's input and acts on the session's results, in their order. It
// draws the board's own picture, shows the boxes and dialogs, plays the
// beeps and keeps the solution file in the browser's storage; every rule is
// the game's, in the WebAssembly module.
'use strict';

(async () => {
    // The session's input kinds and keys, as the module numbers them.
    const INPUT = {KEY_DOWN: 0, KEY_UP: 1, CLICK: 2, COMMAND: 3, CONGRATS_CLOSED: 4, SELECT_MAP_ANSWERED: 5,
                   SELECT_MAP_CANCELLED: 6};
    const GAME_KEYS = {ArrowLeft: 1, ArrowUp: 2, ArrowRight: 3, ArrowDown: 4};
    // Any other key is known to the session by a code of its own, so that its
    // press and release count for the held-key rule.
    const OTHER_KEY_BASE = 1000;
    const SOLUTION_FILE = '/records/voskel.sol';
    const BOARD_WIDTH = 600;

    const page = {
        beeps: [],           // the tones played, for whoever wants to know
        errors: [],
    };
    window.vdPage = page;

    // ---- The module, on a page that can share memory with the solver's thread
    if (!window.crossOriginIsolated) {
        if (window.vdIsolating)
            return; // isolate.js loads the page again, isolated
        throw new Error('the page is not cross-origin isolated: its server must send the headers of web/README.md');
    }
    const Module = await VoskelDorrin({
        vdPage: page,
        print: text => console.log(text),
        printErr: text => console.warn(text),
    });
    const call = (name, ret, types, args, async = false) =>
        Module.ccall(name, ret, types, args, async ? {async: true} : undefined);
    page.module = Module; // for the benchmark and the tests
    const frameInfo = JSON.parse(call('vd_frame', 'string', [], []));
    const ids = frameInfo.ids;
    VdDialogs.setTexts(frameInfo.texts);

    // Every call into the module goes through this queue, one after another:
    // an input whose walk or demonstration is pausing holds the module until
    // it is done, as the desktop's blocked event loop holds later events.
    let queue = Promise.resolve();
    let pending = 0; // jobs queued or running
    function enqueue(job) {
        ++pending;
        const run = queue.then(job).finally(() => --pending);
        queue = run.catch(error => {
            page.errors.push(String(error));
            console.error(error);
        });
        return run;
    }
    // Whether the game is still at work on the input it was given (a box it
    // showed waits for the player, not for the game).
    page.busy = () => pending > 0 && !VdDialogs.isOpen();

    // ---- Drawing: the board's offscreen picture, rectangle by rectangle,
    // into a canvas of the same pixels; the visible canvas shows it scaled to
    // the screen's device pixels by whole-pixel steps.
    const canvas = document.getElementById('board');
    const offscreen = document.createElement('canvas');
    offscreen.width = BOARD_WIDTH;
    offscreen.height = 480;
    const offscreenContext = offscreen.getContext('2d');
    let viewWidth = canvas.width;
    let viewHeight = canvas.height;
    let frameRequested = false;

    function picturePixels() {
        const p = call('vd_picture', 'number', [], []);
        return new Uint32Array(Module.HEAPU32.buffer, p, BOARD_WIDTH * 480);
    }

    let firstFrameMarked = false;
    function present() {
        frameRequested = false;
        if (!firstFrameMarked) {
            firstFrameMarked = true;
            performance.mark('vd-first-frame'); // for the benchmark (bench/web-bench.mjs)
        }
        const ratio = window.devicePixelRatio || 1;
        const w = Math.round(viewWidth * ratio);
        const h = Math.round(viewHeight * ratio);
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        canvas.style.width = `${viewWidth}px`;
        canvas.style.height = `${viewHeight}px`;
        const ctx = canvas.getContext('2d', {willReadFrequently: true});
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(offscreen, 0, 0, viewWidth, viewHeight, 0, 0, w, h);
    }

    function requestPresent() {
        if (!frameRequested) {
            frameRequested = true;
            requestAnimationFrame(present);
        }
    }

    page.showRect = (x, y, w, h) => {
        x = Math.max(0, x);
        y = Math.max(0, y);
        w = Math.min(w, BOARD_WIDTH - x);
        h = Math.min(h, 480 - y);
        if (w <= 0 || h <= 0)
            return;
        offscreenContext.putImageData(VdArt.toImageData(picturePixels(), BOARD_WIDTH, x, y, w, h), x, y);
        requestPresent();
    };
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', requestPresent);
    window.addEventListener('resize', requestPresent);

    // ---- Beeps: short tones through Web Audio, one pitch per tone.
    let audio = null;
    const TONES = [[880, 0.12], [220, 0.3], [660, 0.2], [440, 0.2]]; // OK, error, question, exclamation
    page.beep = tone => {
        page.beeps.push(tone);
        try {
            audio = audio || new AudioContext();
            const [freq, seconds] = TONES[tone] || TONES[0];
            const osc = audio.createOscillator();
            const gain = audio.createGain();
            osc.frequency.value = freq;
            gain.gain.setValueAtTime(0.15, audio.currentTime);
            gain.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + seconds);
            osc.connect(gain).connect(audio.destination);
            osc.start();
            osc.stop(audio.currentTime + seconds);
        } catch (e) {
            // No sound on this browser: the beep is silent, as on a desktop without one.
        }
    };
    // Browsers let a page sound only after the player did something.
    const wakeAudio = () => {
        try {
            audio = audio || new AudioContext();
            if (audio.state === 'suspended')
                audio.resume();
        } catch (e) {
            // No Web Audio: the beeps stay silent.
        }
    };

    page.openUrl = url => {
        page.lastUrl = url;
        if (url.startsWith('mailto:')) {
            window.location.href = url;
            return true;
        }
        return window.open(url, '_blank', 'noopener') !== null;
    };

    page.messageBox = (text, caption, icon) => VdDialogs.messageBox(text, caption, icon);
    page.commandsChanged = () => enqueue(refreshCommands);

    // ---- The solution file in the browser's storage. Read into the module's
    // file before the start and before every write-back, which then merges
    // this tab's records with whatever another tab stored meanwhile.
    let storageWorks = true;   // false once the browser keeps no storage for the page at all
    let storageMessageShown = false;
    // The desktop's file-error message, once. A storage that cannot be read is
    // left alone from then on; one that would not store (full) is tried again
    // at the next write-back.
    function storageFailed(bGone) {
        if (bGone)
            storageWorks = false;
        if (storageMessageShown)
            return;
        storageMessageShown = true;
        VdDialogs.messageBox(frameInfo.texts.saveError, 'voskel.sol', 2);
    }
    function putStoredFile() {
        let bytes = new Uint8Array(0);
        if (storageWorks) {
            try {
                bytes = VdStorage.read();
            } catch (e) {
                storageFailed(true);
            }
        }
        Module.FS.writeFile(SOLUTION_FILE, bytes);
    }
    function writeBack() {
        if (!storageWorks)
            return;
        putStoredFile();
        if (!storageWorks || call('vd_write_back', 'number', [], []) === 0)
            return;
        try {
            VdStorage.write(Module.FS.readFile(SOLUTION_FILE));
        } catch (e) {
            call('vd_write_back_failed', null, [], []);
            storageFailed(false);
        }
    }
    // At once when nothing else runs: a page being closed may not wait.
    page.writeBack = () => pending === 0 ? writeBack() : enqueue(writeBack);

    // ---- Commands: the session's own, and the frame's (About, Exit, Tool Bar).
    let commandStates = {};
    let toolbarShown = true;
    const commandViews = new Map(); // id -> [elements showing it]

    function stateOf(id) {
        if (id === ids.about || id === ids.exit)
            return {enabled: true, checkable: false, checked: false};
        if (id === ids.toolbar)
            return {enabled: true, checkable: true, checked: toolbarShown};
        return commandStates[id] || {enabled: false, checkable: false, checked: false};
    }

    function refreshCommands() {
        commandStates = JSON.parse(call('vd_commands', 'string', [], []));
        for (const [id, views] of commandViews) {
            const state = stateOf(id);
            for (const view of views) {
                view.classList.toggle('checked', state.checkable && state.checked);
                if (view.tagName === 'BUTTON')
                    view.disabled = !state.enabled;
                else
                    view.classList.toggle('disabled', !state.enabled);
            }
        }
    }

    async function act(results) {
        for (const result of results) {
            switch (result.kind) {
            case 'message': await VdDialogs.messageBox(result.text, result.caption, result.icon); break;
            case 'fit':
                viewWidth = result.width;
                viewHeight = result.height;
                call('vd_draw_all', null, [], []);
                present();
                break;
            case 'title':
                document.title = result.text;
                document.getElementById('title').textContent = result.text;
                break;
            case 'commands': refreshCommands(); break;
            case 'howto': page.openUrl(new URL('res/howto.html', document.baseURI).href); break;
            case 'congrats':
                await VdDialogs.congrats();
                await act(JSON.parse(await input(INPUT.CONGRATS_CLOSED, 0, 0, 0)));
                break;
            case 'selectMap': {
                const parse = text => JSON.parse(call('vd_parse_map_number', 'string', ['string'], [text]));
                const n = await VdDialogs.selectMap(result.map, parse, frameInfo.name);
                await act(JSON.parse(await (n === null ? input(INPUT.SELECT_MAP_CANCELLED, 0, 0, 0)
                                                        : input(INPUT.SELECT_MAP_ANSWERED, n, 0, 0))));
                break;
            }
            }
        }
        refreshCommands();
    }

    // One input to the session; a walk or a demonstration may pause inside.
    const input = (kind, a, b, time) =>
        call('vd_input', 'string', ['number', 'number', 'number', 'number'], [kind, a, b, time], true);
    const send = (kind, a = 0, b = 0, time = 0) =>
        enqueue(async () => act(JSON.parse(await input(kind, a, b, time))));

    async function command(id) {
        closeMenus();
        if (id === ids.about)
            return enqueue(() => VdDialogs.about(url => page.openUrl(url)));
        if (id === ids.toolbar) {
            toolbarShown = !toolbarShown;
            document.getElementById('toolbar').classList.toggle('hidden', !toolbarShown);
            return enqueue(refreshCommands);
        }
        if (id === ids.exit) {
            // A page cannot end itself: the records are stored, as at the
            // desktop's exit, and the tab is closed where the browser lets a
            // script close it (a tab a script opened, or one with no history).
            await enqueue(writeBack);
            if (window.opener || history.length <= 1)
                window.close();
            return;
        }
        return send(INPUT.COMMAND, id);
    }
    page.command = command;

    // ---- The menu bar: the desktop's menu, "&" marking the underlined letter
    // and the text after a tab the keys shown beside an item.
    function mnemonic(text) {
        const span = document.createElement('span');
        const i = text.indexOf('&');
        if (i < 0) {
            span.textContent = text;
            return span;
        }
        span.append(text.slice(0, i));
        const u = document.createElement('u');
        u.textContent = text[i + 1];
        span.append(u, text.slice(i + 2));
        return span;
    }
    function addView(id, view) {
        if (!commandViews.has(id))
            commandViews.set(id, []);
        commandViews.get(id).push(view);
    }
    const menubar = document.getElementById('menubar');
    let menuOpen = false;
    function closeMenus() {
        menuOpen = false;
        for (const t of menubar.children)
            t.classList.remove('open');
    }
    for (const popup of frameInfo.menu) {
        const title = document.createElement('div');
        title.className = 'menu-title';
        title.append(mnemonic(popup.text));
        title.dataset.menu = popup.text.replace('&', '');
        const list = document.createElement('div');
        list.className = 'menu-popup';
        for (const item of popup.items) {
            if (item.id === 0) {
                list.append(Object.assign(document.createElement('div'), {className: 'menu-separator'}));
                continue;
            }
            const row = document.createElement('div');
            row.className = 'menu-item';
            row.dataset.command = item.id;
            const [text, keys] = item.text.split('\t');
            row.append(mnemonic(text));
            if (keys)
                row.append(Object.assign(document.createElement('span'), {className: 'keys', textContent: keys}));
            row.addEventListener('mouseup', e => {
                e.stopPropagation();
                if (!row.classList.contains('disabled'))
                    command(item.id);
            });
            addView(item.id, row);
            list.append(row);
        }
        title.append(list);
        title.addEventListener('mousedown', e => {
            if (e.target !== title && !title.firstChild.contains(e.target))
                return;
            const wasOpen = title.classList.contains('open');
            closeMenus();
            if (!wasOpen) {
                title.classList.add('open');
                menuOpen = true;
            }
        });
        title.addEventListener('mouseenter', () => {
            if (menuOpen && !title.classList.contains('open')) {
                closeMenus();
                title.classList.add('open');
                menuOpen = true;
            }
        });
        menubar.append(title);
    }
    document.addEventListener('mousedown', e => {
        if (!menubar.contains(e.target))
            closeMenus();
    });
    // The menus from the keyboard, as on the desktop: Alt and a title's
    // underlined letter opens its menu, an item's letter chooses the item,
    // Escape closes. Whether the key was the menus'.
    const underlined = el => (el.querySelector('u') || {}).textContent || '';
    function menuKey(e) {
        const letter = e.key.length === 1 ? e.key.toLowerCase() : '';
        if (e.altKey && !e.ctrlKey && letter) {
            const title = [...menubar.children].find(t => underlined(t.firstChild).toLowerCase() === letter);
            if (title) {
                e.preventDefault();
                closeMenus();
                title.classList.add('open');
                menuOpen = true;
                return true;
            }
        }
        if (!menuOpen)
            return false;
        e.preventDefault();
        const open = [...menubar.children].find(t => t.classList.contains('open'));
        const item = open && [...open.querySelectorAll('.menu-item:not(.disabled)')].find(
            i => underlined(i).toLowerCase() === letter);
        if (item)
            command(Number(item.dataset.command));
        else if (e.key === 'Escape')
            closeMenus();
        return true;
    }

    // ---- The toolbar: the strip's pictures on buttons with the command
    // strings' tooltips.
    const toolStrip = await VdArt.load('res/toolbar.xpm');
    const toolbar = document.getElementById('toolbar');
    const BUTTON_W = 21;
    const BUTTON_H = 18;
    let picture = 0;
    for (const id of frameInfo.toolbar) {
        if (id === 0) {
            toolbar.append(Object.assign(document.createElement('span'), {className: 'tool-separator'}));
            continue;
        }
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'tool';
        button.dataset.command = id;
        button.tabIndex = -1;
        const tip = frameInfo.tooltips[id];
        if (tip)
            button.title = tip;
        button.append(VdArt.canvasOf(toolStrip, picture * BUTTON_W, 0, BUTTON_W, BUTTON_H));
        ++picture;
        button.addEventListener('click', () => command(id));
        addView(id, button);
        toolbar.append(button);
    }

    // ---- Keys. The accelerators take the keys from the browser wherever it
    // lets a page have them; the help and pane keys are taken and do nothing,
    // as nobody answers their commands.
    function accelerator(e) {
        const key = e.key.length === 1 ? e.key.toUpperCase() : e.key;
        return frameInfo.accelerators.find(a => a.key === key && a.ctrl === e.ctrlKey && a.alt === e.altKey &&
                                                a.shift === e.shiftKey && !e.metaKey);
    }
    const keyCode = e => GAME_KEYS[e.key] || OTHER_KEY_BASE + (e.keyCode || 0);
    const keyTime = e => Math.max(1, Math.round(e.timeStamp));

    window.addEventListener('keydown', e => {
        wakeAudio();
        if (VdDialogs.isOpen()) {
            if (e.key === 'Enter' || e.key === 'Escape' || e.key === 'Tab' && !e.target.closest('.dialog'))
                e.preventDefault();
            VdDialogs.keydown(e);
            return;
        }
        if (menuKey(e))
            return;
        const acc = accelerator(e);
        if (acc) {
            e.preventDefault();
            if (stateOf(acc.id).enabled)
                command(acc.id);
            return;
        }
        if (GAME_KEYS[e.key])
            e.preventDefault(); // the arrows walk the keeper, not the page
        closeMenus();
        send(INPUT.KEY_DOWN, keyCode(e), e.repeat ? 1 : 0, keyTime(e));
    }, true);
    window.addEventListener('keyup', e => {
        // A key let go counts for the held-key rule wherever it happens.
        send(INPUT.KEY_UP, keyCode(e), 0, keyTime(e));
        if (VdDialogs.isOpen())
            VdDialogs.keyup(e);
    }, true);

    // ---- Clicks: a left-button release over the board, at the view pixel
    // under the pointer (a fraction of a pixel belongs to the pixel it is in).
    canvas.addEventListener('mouseup', e => {
        wakeAudio();
        if (e.button !== 0 || VdDialogs.isOpen())
            return;
        const box = canvas.getBoundingClientRect();
        const x = Math.floor((e.clientX - box.left) * viewWidth / box.width);
        const y = Math.floor((e.clientY - box.top) * viewHeight / box.height);
        if (x >= 0 && y >= 0 && x < viewWidth && y < viewHeight)
            send(INPUT.CLICK, x, y);
    });

    // ---- Records below the game: export the stored file, import one.
    document.getElementById('export').addEventListener('click', async () => {
        await enqueue(writeBack);
        let bytes = Module.FS.readFile(SOLUTION_FILE);
        if (storageWorks) {
            try {
                bytes = VdStorage.read();
            } catch (e) {
                storageFailed(true);
            }
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        link.download = 'voskel.sol';
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
    // bytes may be a promise: the file is read inside the queue, so the page is
    // busy from the moment a file is chosen until its records are stored.
    async function importFile(name, bytes) {
        await enqueue(async () => {
            bytes = await bytes;
            const p = Module._malloc(Math.max(1, bytes.length));
            Module.HEAPU8.set(bytes, p);
            const taken = call('vd_import', 'number', ['number', 'number'], [p, bytes.length]);
            Module._free(p);
            if (!taken) {
                // The loader's word for a file it cannot read; what is stored stays.
                page.beep(3);
                await VdDialogs.messageBox(frameInfo.texts.loadError, name, 2);
                return;
            }
            writeBack();
            refreshCommands();
        });
    }
    page.importFile = importFile;
    document.getElementById('import').addEventListener('change', async e => {
        const file = e.target.files[0];
        e.target.value = '';
        if (file)
            await importFile(file.name, file.arrayBuffer().then(buffer => new Uint8Array(buffer)));
    });

    // The desktop writes its records back when the game ends; a page may be
    // closed at any moment once hidden, so they are stored then as well.
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden')
            page.writeBack();
    });
    window.addEventListener('pagehide', () => page.writeBack());

    // ---- Start: the art, the stored records, the first map.
    const [tiles, portrait] = await Promise.all([VdArt.load('res/tiles.xpm'), VdArt.load('res/keeper-portrait.xpm')]);
    VdDialogs.setPortrait(portrait);
    Module.FS.mkdirTree('/records');
    putStoredFile();
    await enqueue(async () => {
        const p = Module._malloc(tiles.pixels.length * 4);
        Module.HEAPU32.set(tiles.pixels, p / 4);
        const results = JSON.parse(await call('vd_start', 'string', ['number'], [p], true));
        Module._free(p);
        await act(results);
    });
    page.ready = true;
    document.body.dataset.ready = '1';
})().catch(error => {
    console.error(error);
    document.body.dataset.failed = String(error);
});
