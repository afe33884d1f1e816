// The page around the program: loads it, fits the screen it draws on around its window,
// and keeps the site offline through the service worker.
'use strict';

(() => {
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  let windowSize = null;

  // The program's screen is the canvas, which fills the page. Where the device's screen is
  // smaller than the window (a phone), the page is laid out wider, as a page for a larger
  // screen, and the browser shows it zoomed out to fit: the whole window shows, and Qt
  // draws in the device's own pixels (its pixel ratio includes the zoom), so nothing blurs.
  // Elsewhere the page is the viewport at 1:1. Desktop browsers ignore the zoom; a window
  // there smaller than the program scrolls instead.
  const viewport = document.querySelector('meta[name=viewport]');
  // Room kept around a zoomed-out window, so that no rounding cuts its frame.
  const margin = 8;
  function layOut() {
    const visual = window.visualViewport;
    const deviceWidth = visual ? visual.width * visual.scale : window.innerWidth;
    const deviceHeight = visual ? visual.height * visual.scale : window.innerHeight;
    const fits = !windowSize || (deviceWidth >= windowSize.width && deviceHeight >= windowSize.height);
    // Zoomed out, Qt draws at the device's pixel ratio times the zoom; a ratio on a quarter
    // step keeps its lines and pictures on whole pixels (some other ratios smear them).
    const room = fits ? 1 : Math.min(deviceWidth / (windowSize.width + margin), deviceHeight / (windowSize.height + margin));
    const ratio = window.devicePixelRatio;
    const scale = fits ? 1 : Math.max(Math.floor(room * ratio * 4) / 4, 0.25) / ratio;
    const content =
      scale < 1
        ? `width=${Math.ceil(deviceWidth / scale)}, initial-scale=${scale}`
        : 'width=device-width, initial-scale=1';
    if (viewport.content !== content) viewport.content = content;
    if (windowSize) {
      canvas.style.minWidth = `${windowSize.width}px`;
      canvas.style.minHeight = `${windowSize.height}px`;
    }
    window.gruselomat.scale = scale;
  }

  window.gruselomat = {
    scale: 1,
    client: undefined,
    firstFrameAt: undefined,
    // The program calls these (platform/page_window_wasm.cpp).
    // The window's frame size, and its client area in the page's CSS pixels.
    fitWindow(width, height, clientX, clientY, clientWidth, clientHeight) {
      window.gruselomat.client = { x: clientX, y: clientY, width: clientWidth, height: clientHeight };
      if (windowSize?.width === width && windowSize?.height === height) return;
      windowSize = { width, height };
      layOut();
    },
    firstFrame() {
      // The compositor draws in the next animation frame; the one after has it on screen.
      requestAnimationFrame(() =>
        requestAnimationFrame(() => {
          window.gruselomat.firstFrameAt = performance.now();
          programStarted();
        }),
      );
    },
  };
  window.addEventListener('resize', layOut);
  window.visualViewport?.addEventListener('resize', layOut);
  layOut();

  function showStatus(text) {
    status.textContent = text;
    status.hidden = false;
  }

  QtLoader({
    canvasElements: [canvas],
    showLoader: () => showStatus('Gruselomat lädt …'),
    showError: (text) => showStatus(`Der Gruselomat startet nicht: ${text}`),
    showExit: () => showStatus('Der Gruselomat ist beendet. Neu laden startet ihn wieder.'),
    showCanvas: () => {
      status.hidden = true;
      canvas.focus();
    },
  }).loadEmscriptenModule('gruselomat');

  // Every file of the site is cached on the first visit. A new version installs beside the
  // running one and takes over only once this page has all it loads: the page never mixes
  // files of two versions, and the next load is the new version.
  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy:', error.message));

  // Once the program runs, a new version found waiting (the browser looks for one now and
  // then) is let in: the running page has loaded all it needs.
  function programStarted() {
    navigator.serviceWorker?.getRegistration().then((registration) => {
      if (!registration) return;
      const takeOver = () => registration.waiting?.postMessage('take-over');
      const watch = (worker) =>
        worker?.addEventListener('statechange', () => worker.state === 'installed' && takeOver());
      watch(registration.installing);
      registration.addEventListener('updatefound', () => watch(registration.installing));
      takeOver();
    });
  }
})();
