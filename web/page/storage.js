// The solution file in the browser's persistent storage: the file's bytes,
// exactly, one character a byte, under one key of the page's origin. Every
// tab of the game reads and writes the same entry, as games in one folder
// share one file.
'use strict';

const VdStorage = (() => {
    const KEY = 'voskel.sol';

    function toText(bytes) {
        let s = '';
        for (let i = 0; i < bytes.length; i += 4096)
            s += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
        return s;
    }

    function toBytes(text) {
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i)
            bytes[i] = text.charCodeAt(i) & 255;
        return bytes;
    }

    // The stored file; an empty one when none was stored yet. Throws when the
    // browser keeps no storage for the page.
    function read() {
        const text = window.localStorage.getItem(KEY);
        return text === null ? new Uint8Array(0) : toBytes(text);
    }

    // Replaces the stored file whole; throws (leaving it as it was) when the
    // storage is full or gone.
    function write(bytes) {
        window.localStorage.setItem(KEY, toText(bytes));
    }

    return {KEY, read, write};
})();
