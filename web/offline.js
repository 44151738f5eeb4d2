// The served page keeps its own files in the browser for use without a network: it registers the
// service worker that its folder holds (the page names it in <meta name="service-worker">, which
// only the folder's index.html has; a page opened from disk can register none and needs none).
export function activate({ view }) {
  const named = view.document.querySelector('meta[name="service-worker"]');
  const workers = view.navigator.serviceWorker;
  if (named && workers && view.isSecureContext) {
    workers.register(named.content).catch((reason) => view.console.warn("sectorplan: no offline copy:", reason.message));
  }
  return {
    dispose() {},
  };
}
