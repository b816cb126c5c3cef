// The game's modal boxes in the page: message boxes, Select Map, the
// congratulation window and the About box, with the desktop's texts, captions,
// icons and layout (in dialog units of the dialogs' Times 10 point font).
// Each returns a promise that settles when the box has gone; while one
// shows, a layer over the page takes every click and the page's key handler
// hands its keys to the box alone.
'use strict';

const VdDialogs = (() => {
    const layer = () => document.getElementById('modal-layer');
    const DIALOG_FONT = '13.333px "Times New Roman", "Liberation Serif", serif';
    let open = [];  // the boxes showing, the topmost last
    let portrait = null; // the keeper's picture (res/keeper-portrait.xpm), decoded
    let texts = null;    // the game's words (vd_frame's texts)

    // The desktop's dialog units: the font's average width over both
    // alphabets, rounded, a quarter of it per unit across; an eighth of its
    // height per unit down.
    const units = (() => {
        let base = null;
        return () => {
            if (base)
                return base;
            const ctx = document.createElement('canvas').getContext('2d');
            ctx.font = DIALOG_FONT;
            const widths = ctx.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
            const nAlphabets = Math.round(widths.width);
            const m = ctx.measureText('Hg');
            const height = Math.ceil((m.fontBoundingBoxAscent || 12) + (m.fontBoundingBoxDescent || 3));
            base = {x: Math.floor((Math.floor(nAlphabets / 26) + 1) / 2), y: height};
            return base;
        };
    })();
    const scale = (n, num, den) => Math.floor((n * num + Math.floor(den / 2)) / den);
    const dx = n => scale(n, units().x, 4);
    const dy = n => scale(n, units().y, 8);

    function el(tag, cls, text) {
        const e = document.createElement(tag);
        if (cls)
            e.className = cls;
        if (text !== undefined)
            e.textContent = text;
        return e;
    }

    function place(e, x, y, w, h) {
        Object.assign(e.style, {left: `${x}px`, top: `${y}px`});
        if (w !== undefined)
            e.style.width = `${w}px`;
        if (h !== undefined)
            e.style.height = `${h}px`;
        return e;
    }

    // A window over the page, centred on the game's frame. caption null: no
    // title bar at all. onClose: what the close box and Escape do.
    function makeWindow(caption, width, height, onClose) {
        const win = el('div', 'dialog' + (caption === null ? ' frameless' : ''));
        win.setAttribute('role', 'dialog');
        if (caption !== null) {
            const bar = el('div', 'caption');
            bar.append(el('span', '', caption));
            const close = el('button', 'close', '\u2715');
            close.type = 'button';
            close.tabIndex = -1;
            close.addEventListener('click', () => onClose());
            bar.append(close);
            win.append(bar);
        }
        const body = el('div', 'body');
        body.style.width = `${width}px`;
        body.style.height = `${height}px`;
        win.append(body);
        layer().append(win);
        layer().classList.add('active');
        const frame = document.getElementById('frame').getBoundingClientRect();
        const box = win.getBoundingClientRect();
        place(win, Math.max(0, Math.round(frame.left + (frame.width - box.width) / 2)),
              Math.max(0, Math.round(frame.top + (frame.height - box.height) / 2)));
        const entry = {win, body, onClose, keydown: null, keyup: null};
        open.push(entry);
        return entry;
    }

    function closeWindow(entry) {
        entry.win.remove();
        open = open.filter(e => e !== entry);
        if (open.length === 0)
            layer().classList.remove('active');
    }

    function button(entry, text, x, y, w, h, onClick, isDefault) {
        const b = place(el('button', 'control' + (isDefault ? ' default' : ''), text), x, y, w, h);
        b.type = 'button';
        b.addEventListener('click', onClick);
        entry.body.append(b);
        return b;
    }

    function label(entry, text, x, y, w, h) {
        const l = place(el('div', 'control', text), x, y, w, h);
        entry.body.append(l);
        return l;
    }

    // The message box icons, drawn here: information, exclamation, error.
    function iconCanvas(icon) {
        const c = document.createElement('canvas');
        c.width = c.height = 32;
        const g = c.getContext('2d');
        g.lineWidth = 2;
        g.font = 'bold 20px "Liberation Serif", serif';
        g.textAlign = 'center';
        g.textBaseline = 'middle';
        if (icon === 1) { // exclamation: a yellow triangle
            g.fillStyle = '#f5d60a';
            g.strokeStyle = '#000';
            g.beginPath();
            g.moveTo(16, 2);
            g.lineTo(30, 29);
            g.lineTo(2, 29);
            g.closePath();
            g.fill();
            g.stroke();
            g.fillStyle = '#000';
            g.fillText('!', 16, 19);
        } else {
            g.fillStyle = icon === 2 ? '#d8100c' : '#fff';
            g.strokeStyle = icon === 2 ? '#800' : '#0030b0';
            g.beginPath();
            g.arc(16, 16, 14, 0, 2 * Math.PI);
            g.fill();
            g.stroke();
            g.fillStyle = icon === 2 ? '#fff' : '#0030b0';
            g.fillText(icon === 2 ? '\u2715' : 'i', 16, 17);
        }
        return c;
    }

    // A message box with an OK button; icon 0 information, 1 exclamation, 2 error.
    function messageBox(text, caption, icon) {
        return new Promise(resolve => {
            const lines = text.replace(/\r\n/g, '\n');
            const ctx = document.createElement('canvas').getContext('2d');
            ctx.font = DIALOG_FONT;
            const textWidth = Math.ceil(Math.max(...lines.split('\n').map(l => ctx.measureText(l).width)));
            const lineCount = lines.split('\n').length;
            const width = Math.max(180, 62 + textWidth + 20);
            const textHeight = lineCount * units().y;
            const height = Math.max(40, textHeight) + 24 + 44;
            let entry;
            const done = () => {
                closeWindow(entry);
                resolve();
            };
            entry = makeWindow(caption, width, height, done);
            entry.win.classList.add('message');
            const ic = iconCanvas(icon);
            place(ic, 16, 16);
            ic.classList.add('control');
            entry.body.append(ic);
            label(entry, lines, 62, 16 + Math.max(0, (32 - textHeight) / 2), textWidth + 4).classList.add('text');
            const ok = button(entry, texts.ok, Math.round((width - 75) / 2), height - 36, 75, 23, done, true);
            entry.keydown = e => {
                if (e.key === 'Enter' || e.key === 'Escape')
                    done();
            };
            ok.focus();
        });
    }

    // Select Map, opening with nMap; resolves with the number taken on OK, or
    // null for Cancel, the close box or Escape. A refused number is said in a
    // box captioned with the game's name; the dialog stays open.
    // parse: the game's reading of the field, {value} or {error}.
    function selectMap(nMap, parse, gameName) {
        return new Promise(resolve => {
            let entry;
            const end = value => {
                closeWindow(entry);
                resolve(value);
            };
            entry = makeWindow(texts.selectMapTitle, dx(126), dy(51), () => end(null));
            label(entry, texts.selectMapLabel, dx(7), dy(15), dx(51), dy(8));
            const field = place(el('input', 'control'), dx(61), dy(13), dx(22), dy(12));
            field.value = String(nMap);
            field.id = 'select-map-number';
            entry.body.append(field);
            let checking = false;
            const ok = async () => {
                if (checking)
                    return;
                const parsed = parse(field.value);
                if (parsed.error !== undefined) {
                    checking = true;
                    await messageBox(parsed.error, gameName, 1);
                    checking = false;
                    field.focus();
                    field.select();
                    return;
                }
                end(parsed.value);
            };
            button(entry, texts.ok, dx(25), dy(32), dx(32), dy(12), ok, true);
            button(entry, texts.cancel, dx(67), dy(32), dx(32), dy(12), () => end(null));
            entry.keydown = e => {
                if (checking)
                    return;
                if (e.key === 'Enter') {
                    e.preventDefault();
                    ok();
                } else if (e.key === 'Escape') {
                    end(null);
                }
            };
            field.focus();
            field.select();
        });
    }

    function portraitCanvas() {
        const c = VdArt.canvasOf(portrait);
        c.classList.add('control');
        return c;
    }

    // The congratulation window: no title bar, no buttons; it goes after six
    // ticks of 500 ms, or at once on a click into it or a key let go.
    function congrats() {
        return new Promise(resolve => {
            let entry;
            let ticks = 0;
            let timer = 0;
            const cancel = () => {
                if (timer) {
                    clearInterval(timer);
                    timer = 0;
                }
                closeWindow(entry);
                resolve();
            };
            const margin = 9;
            entry = makeWindow(null, 0, 0, cancel);
            const pic = place(portraitCanvas(), margin, margin);
            entry.body.append(pic);
            // The controls keep their places to one another; the group sits
            // the dialog's margin in from the frame.
            const ox = margin - dx(2);
            const oy = margin - dy(3);
            const lines = [
                [texts.congrats[0], 58, 3, 76, 10],
                [texts.congrats[1], 58, 21, 85, 9],
                [texts.congrats[2], 58, 31, 85, 9],
            ];
            let right = margin + portrait.width;
            for (const [text, x, y, w, h] of lines) {
                const l = label(entry, text, dx(x) + ox, dy(y) + oy, undefined, dy(h));
                right = Math.max(right, dx(x) + ox + Math.max(dx(w), Math.ceil(l.getBoundingClientRect().width)));
            }
            entry.body.style.width = `${Math.max(dx(145), right + margin)}px`;
            entry.body.style.height = `${Math.max(dy(55), margin + portrait.height + margin)}px`;
            entry.win.id = 'congrats';
            timer = setInterval(() => {
                if (++ticks >= 6)
                    cancel();
            }, 500);
            entry.win.addEventListener('mouseup', e => {
                if (e.button === 0)
                    cancel();
            });
            entry.keyup = e => {
                if (!e.repeat)
                    cancel();
            };
            entry.keydown = e => {
                if (e.key === 'Escape')
                    cancel();
            };
        });
    }

    const PANEL_HEIGHT = 160;

    // The About box: opens 160 pixels short, the story cut off below the
    // buttons; "More >>" slides it open a pixel a frame, "Hide <<" shut two.
    function about(openUrl) {
        return new Promise(resolve => {
            let entry;
            const done = () => {
                closeWindow(entry);
                resolve();
            };
            const fullHeight = dy(157);
            entry = makeWindow(' ', dx(191), fullHeight, done);
            entry.win.id = 'about';
            const pic = place(portraitCanvas(), dx(7), dy(7));
            entry.body.append(pic);
            label(entry, texts.aboutName, dx(65), dy(7), dx(103), dy(8));
            label(entry, texts.aboutMaker, dx(65), dy(18), dx(103), dy(8));
            label(entry, texts.aboutYear, dx(65), dy(29), dx(103), dy(8));
            const mail = label(entry, texts.aboutMail, dx(65), dy(39), dx(119), dy(8));
            mail.classList.add('link');
            mail.addEventListener('click', () => openUrl(`mailto:${mail.textContent}`));
            const ok = button(entry, texts.ok, dx(62), dy(53), dx(38), dy(12), done, true);
            let expanded = false;
            const more = button(entry, texts.aboutMore, dx(114), dy(53), dx(38), dy(12), async () => {
                more.disabled = true;
                const [moves, step] = expanded ? [80, -2] : [160, 1];
                for (let i = 0; i < moves; ++i) {
                    entry.body.style.height = `${parseInt(entry.body.style.height, 10) + step}px`;
                    await new Promise(r => requestAnimationFrame(r));
                }
                more.textContent = expanded ? texts.aboutMore : texts.aboutHide;
                expanded = !expanded;
                more.disabled = false;
                more.focus();
            });
            more.id = 'about-more';
            const story = label(entry, texts.aboutStory, dx(7), dy(76), dx(177), dy(74));
            story.classList.add('story');
            entry.body.style.height = `${fullHeight - PANEL_HEIGHT}px`;
            entry.keydown = e => {
                if (e.key === 'Escape')
                    done();
            };
            ok.focus();
        });
    }

    return {
        setPortrait: p => { portrait = p; },
        setTexts: t => { texts = t; },
        isOpen: () => open.length > 0,
        // Keys while a box shows go to the topmost box only.
        keydown: e => {
            const top = open[open.length - 1];
            if (top && top.keydown)
                top.keydown(e);
        },
        keyup: e => {
            const top = open[open.length - 1];
            if (top && top.keyup)
                top.keyup(e);
        },
        messageBox, selectMap, congrats, about,
    };
})();
