// The built site registers its service worker, which keeps it for offline
// use; the development server has none.
export function registerServiceWorker(): void {
  if (!import.meta.env.PROD || !("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("./sw.js").catch(() => {
    // Without it the page still works; it only does not open offline.
  });
}
