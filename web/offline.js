// The served page keeps its own files in the browser for use without a network: it registers the
// service worker beside it (service-worker.js). Only the folder's index.html has this module: a
// page opened from disk can register none.
function sectorplanOffline(parts) {
  "use strict";
  const { view } = parts;
  return {
    activate() {
      const workers = view.navigator.serviceWorker;
      if (!workers || !view.isSecureContext) return;
      workers.register("service-worker.js").catch((reason) => view.console.warn("sectorplan: no offline copy:", reason.message));
    },
    dispose() {},
  };
}
