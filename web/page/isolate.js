// The solver's thread needs shared memory, which a browser gives only to a
// cross-origin isolated page: one served with the two isolation headers
// (web/README.md). A server that cannot send them still serves this script:
// as the page's service worker it adds them to every answer of the site, and
// the page loads itself once more under it. Run as a plain script by
// index.html before anything else, and as the service worker itself.
'use strict';

if (typeof window === 'undefined') {
    // ---- The service worker
    self.addEventListener('install', () => self.skipWaiting());
    self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));
    self.addEventListener('fetch', event => {
        const request = event.request;
        if (request.cache === 'only-if-cached' && request.mode !== 'same-origin')
            return;
        event.respondWith(fetch(request).then(response => {
            if (response.status === 0)
                return response;
            const headers = new Headers(response.headers);
            headers.set('Cross-Origin-Opener-Policy', 'same-origin');
            headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
            headers.set('Cross-Origin-Resource-Policy', 'same-origin');
            return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
        }));
    });
} else if (!window.crossOriginIsolated && 'serviceWorker' in navigator) {
    // ---- The page, not isolated yet: once, with the worker in place.
    window.vdIsolating = true;
    const KEY = 'voskel-isolating';
    if (!sessionStorage.getItem(KEY)) {
        sessionStorage.setItem(KEY, '1');
        navigator.serviceWorker.register(document.currentScript.src).then(registration => {
            const reload = () => window.location.reload();
            if (registration.active)
                reload();
            else
                (registration.installing || registration.waiting).addEventListener('statechange', e => {
                    if (e.target.state === 'activated')
                        reload();
                });
        }, () => {
            window.vdIsolating = false;
        });
    } else {
        window.vdIsolating = false; // tried once already: the page says what it misses
    }
} else if (window.crossOriginIsolated) {
    sessionStorage.removeItem('voskel-isolating');
}
