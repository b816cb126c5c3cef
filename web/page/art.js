// The game's pictures are XPM files (res/*.xpm), which browsers do not read:
// this decodes the kind the art tools write (colours "#rrggbb" or "None", one
// or more characters a pixel) into 32-bit pixels 0xAARRGGBB, the layout of
// the board's offscreen picture, "None" being transparent.
'use strict';

const VdArt = (() => {
    function decodeXpm(text) {
        const strings = [];
        const re = /"((?:[^"\\]|\\.)*)"/g;
        let m;
        while ((m = re.exec(text)) !== null)
            strings.push(m[1]);
        if (strings.length === 0)
            throw new Error('not an XPM picture');
        const [width, height, nColours, perPixel] = strings[0].trim().split(/\s+/).map(Number);
        if (!(width > 0 && height > 0 && nColours > 0 && perPixel > 0) || strings.length < 1 + nColours + height)
            throw new Error('not an XPM picture');
        const colours = new Map();
        for (let i = 1; i <= nColours; ++i) {
            const line = strings[i];
            const key = line.slice(0, perPixel);
            const fields = line.slice(perPixel).trim().split(/\s+/);
            const c = fields[fields.indexOf('c') + 1] || 'None';
            let argb = 0;
            if (/^#[0-9a-fA-F]{6}$/.test(c))
                argb = (0xff000000 | parseInt(c.slice(1), 16)) >>> 0;
            colours.set(key, argb);
        }
        const pixels = new Uint32Array(width * height);
        for (let y = 0; y < height; ++y) {
            const row = strings[1 + nColours + y];
            for (let x = 0; x < width; ++x)
                pixels[y * width + x] = colours.get(row.substr(x * perPixel, perPixel)) || 0;
        }
        return {width, height, pixels};
    }

    // Pixels 0xAARRGGBB (x0, y0, w, h of a picture width pixels wide) into an
    // ImageData's R, G, B, A bytes.
    function toImageData(pixels, width, x0, y0, w, h) {
        const image = new ImageData(w, h);
        const out = image.data;
        let o = 0;
        for (let y = y0; y < y0 + h; ++y) {
            let i = y * width + x0;
            for (let x = 0; x < w; ++x, ++i, o += 4) {
                const p = pixels[i];
                out[o] = (p >>> 16) & 255;
                out[o + 1] = (p >>> 8) & 255;
                out[o + 2] = p & 255;
                out[o + 3] = p >>> 24;
            }
        }
        return image;
    }

    // A canvas showing part of a decoded picture at its own size.
    function canvasOf(picture, x0 = 0, y0 = 0, w = picture.width, h = picture.height) {
        const canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        canvas.getContext('2d').putImageData(toImageData(picture.pixels, picture.width, x0, y0, w, h), 0, 0);
        return canvas;
    }

    async function load(url) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error(`${url}: ${response.status}`);
        return decodeXpm(await response.text());
    }

    return {decodeXpm, toImageData, canvasOf, load};
})();
