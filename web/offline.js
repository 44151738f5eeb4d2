// The served page keeps its own files in the browser for use without a network: it registers the
// service worker that its folder holds (the page names it in <meta name="service-worker">, which
// only the folder's index.html has; a page opened from disk can register none and needs none). A
// browser runs a service worker only in a secure context, over https or from localhost: a page
// that comes over plain http from another address says, in `notice`, that it will not be kept.
export function activate({ view, notice }) {
  const named = view.document.querySelector('meta[name="service-worker"]');
  if (named && !view.isSecureContext) notice.hidden = false;
  else if (named && view.navigator.serviceWorker) {
    view.navigator.serviceWorker.register(named.content)
      .catch((reason) => view.console.warn("sectorplan: no offline copy:", reason.message));
  }
  return {
    dispose() {
      notice.hidden = true;
    },
  };
}
