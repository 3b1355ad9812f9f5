// Flies the web build in headless Chromium on a phone's touch screen (844x390 CSS
// pixels, landscape, three device pixels to each as on a phone): the menu comes up
// without console errors, a pilot is named and a championship started by taps, swipes
// change lanes (also while a thumb holds the pitch control), the autopilot flies the
// race inside the page to the results screen and through the track's rounds until the
// championship is saved, and after a reload the saved championship continues.
// As an installed app: the manifest names its icons, the service worker controls the
// page after the first load and, with the network off, a reload reaches the menu and the
// saved championship continues; held in portrait the game waits under the turn-your-phone
// picture and goes on when turned; a page hidden mid-race comes back paused. It prints
// the first load's transferred bytes (compressed, at most 2.5 MB), the times to an
// interactive menu cold and warm, and the race's frame rate at three device pixels to
// the CSS pixel and at one, with their ratio beside its aim of 0.8.
//
//   node browser_test.mjs URL SCREENSHOT_FOLDER
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';

const [url, artifacts] = process.argv.slice(2);
mkdirSync(artifacts, { recursive: true });
const viewport = { width: 844, height: 390 };
const reference = { width: 1280, height: 720 };
// The menus' scale: they keep their height, and a wider screen shows more width.
const scale = viewport.height / reference.height;
// A point of the interface, given as the game lays it out (centre-anchored, y up).
const at = (x, y) => ({ x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale });
// The results screen's continue button, anchored to the bottom-right corner, and a hint's OK.
const continueButton = { x: viewport.width - 184 * scale, y: viewport.height - 56 * scale };
const hintOk = at(0, -39);

let passed = 0;
let failed = 0;
function check(name, condition, detail = '') {
  if (condition) {
    passed++;
    console.log(`ok - ${name}`);
  } else {
    failed++;
    console.log(`not ok - ${name} ${detail}`);
  }
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required'],
});
const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
const page = await context.newPage();
const problems = [];
page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
page.on('pageerror', (e) => problems.push(String(e)));
const cdp = await context.newCDPSession(page);
// The bytes the first load takes from the network, compressed as the server sent them.
let transferred = 0;
let counting = true;
await cdp.send('Network.enable');
cdp.on('Network.loadingFinished', (e) => { if (counting) transferred += e.encodedDataLength; });

const touches = async (type, points) =>
  cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i })) });
const tap = async (p) => { await page.touchscreen.tap(p.x, p.y); await page.waitForTimeout(300); };
const state = () => page.evaluate(() => ({
  scene: Module.airraceScene, planeZ: Module.airracePlaneZ, paused: Module.airracePaused, frames: Module.airraceFrames,
  audio: typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none',
}));
const waitForScene = (name, seconds) =>
  page.waitForFunction((n) => Module.airraceScene === n, name, { timeout: seconds * 1000, polling: 200 }).then(() => true, () => false);
// The page's clock runs from the start of its navigation: the time to a main menu
// whose first frame is drawn and that takes taps, download and compilation included.
const waitForMenu = async () => {
  const shown = await page.waitForFunction(
    () => window.Module && Module.airraceRunning && Module.airraceScene === 'Inicio' && performance.now(), null, { timeout: 60000 });
  return Math.round(await shown.jsonValue());
};

// The game's frames a second over some seconds of real time.
const oneDecimal = (x) => Math.round(x * 10) / 10;
// The frame rate over these seconds, and the median of its seconds' rates: a stall of the
// shared machine that takes one second weighs on the mean but not on the median.
const framesPerSecond = async (seconds) => {
  const marks = [await page.evaluate(() => [Module.airraceFrames, performance.now()])];
  for (let i = 0; i < seconds; ++i) {
    await page.waitForTimeout(1000);
    marks.push(await page.evaluate(() => [Module.airraceFrames, performance.now()]));
  }
  const rate = (a, b) => (b[0] - a[0]) * 1000 / (b[1] - a[1]);
  const perSecond = marks.slice(1).map((m, i) => rate(marks[i], m)).sort((x, y) => x - y);
  const middle = perSecond.length >> 1;
  const median = perSecond.length % 2 ? perSecond[middle] : (perSecond[middle - 1] + perSecond[middle]) / 2;
  return { mean: oneDecimal(rate(marks[0], marks[marks.length - 1])), median: oneDecimal(median) };
};
const pixelRatio = async (deviceScaleFactor) => {
  await cdp.send('Emulation.setDeviceMetricsOverride', { ...viewport, deviceScaleFactor, mobile: true });
  // A change of the pixel ratio alone fires no resize: the page is told, as a zoom would.
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await page.waitForTimeout(500);
  return page.evaluate(() => ({ canvas: [Module.canvas.width, Module.canvas.height], css: [innerWidth, innerHeight] }));
};
// The page goes to the background and comes back, as a phone's home button does it.
const setHidden = (hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
  if (h) window.dispatchEvent(new Event('pagehide'));
  else window.dispatchEvent(new Event('pageshow'));
}, hidden);

try {
  await page.goto(url);
  const menuMs = await waitForMenu();
  counting = false;
  console.log(`time to an interactive main menu: ${menuMs} ms`);
  console.log(`first load transferred: ${transferred} bytes (${(transferred / 1e6).toFixed(2)} MB compressed)`);
  check('the first load transfers at most 2.5 MB', transferred <= 2.5e6, `${transferred} bytes`);
  await page.waitForTimeout(1500);
  check('the page loads without console errors', problems.length === 0, problems.join(' | '));

  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of m.icons) {
      const r = await fetch(new URL(icon.src, link.href));
      const bitmap = await createImageBitmap(await r.blob());
      icons.push({ ...icon, ok: r.ok, type: r.headers.get('content-type'), size: `${bitmap.width}x${bitmap.height}` });
    }
    return { ...m, icons };
  });
  const icon = (sizes, purpose) => manifest.icons.find((i) => i.sizes === sizes && i.purpose === purpose);
  check('the manifest names the app, full screen in landscape',
    manifest.name === 'Air Race' && manifest.short_name && manifest.display === 'fullscreen' &&
    manifest.orientation === 'landscape' && manifest.start_url && manifest.theme_color && manifest.background_color,
    JSON.stringify(manifest));
  check('the manifest\'s icons are there at their sizes, a maskable one among them',
    ['192x192', '512x512'].every((size) => icon(size, 'any')) && icon('512x512', 'maskable') &&
    manifest.icons.every((i) => i.ok && i.type === 'image/png' && i.size === i.sizes), JSON.stringify(manifest.icons));
  const controlled = await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
    { timeout: 30000, polling: 200 }).then(() => true, () => false);
  check('the service worker controls the page after the first load', controlled);
  check('the canvas is drawn at the phone\'s three device pixels to the CSS pixel',
    await page.evaluate(() => Module.canvas.width === Math.round(innerWidth * 3)),
    JSON.stringify(await page.evaluate(() => [Module.canvas.width, innerWidth])));

  // A tap on the name field, the name typed on the keyboard, taps on a pilot and Start.
  await tap(at(-300, 18));
  await page.keyboard.type('Ana');
  await page.waitForTimeout(300);
  check('sound plays after the first tap', (await state()).audio === 'running');
  await tap(at(-220, -136));
  await tap(at(-300, -290));
  check('Start opens a new championship\'s standings', await waitForScene('Resultados', 30));
  await page.waitForTimeout(1500);
  await page.screenshot({ path: `${artifacts}/standings.png` });
  await tap(continueButton);
  check('Continue opens the race', await waitForScene('AirRace', 30));

  // The first race waits under its tutorial panel until the player taps it; the
  // race's canvas scales with both sides, centre-anchored.
  const raceScale = Math.sqrt((viewport.width / reference.width) * (viewport.height / reference.height));
  const raceAt = (x, y) => ({ x: viewport.width / 2 + x * raceScale, y: viewport.height / 2 - y * raceScale });
  const waiting = await page.waitForFunction(() => Module.airracePaused, null, { timeout: 15000, polling: 100 })
    .then(() => state(), () => state());
  await tap(raceAt(0, 60));
  await page.waitForTimeout(300);
  const closed = await state();
  check('the first race waits under its tutorial panel until a tap on it', waiting.paused && !closed.paused,
    JSON.stringify([waiting, closed]));

  // Swipes, both ways: right to the lane at z = 0, then left back to z = 250 while
  // the other thumb holds the pitch control. Steering opens once the start's countdown
  // is over, so the first swipe is tried for a while. The swipes start where no other
  // element would take the finger: the race texts run across the middle, the pitch
  // control sits bottom left and the swipe hint bottom right.
  const planeNear = (z) => page.waitForFunction((target) => Math.abs(Module.airracePlaneZ - target) < 1, z,
    { timeout: 5000, polling: 100 }).then(() => true, () => false);
  const swipe = async (from, dx, held = []) => {
    const others = held.map((p, i) => ({ ...p, id: i + 1 }));
    await touches('touchStart', [...others, { ...from, id: 0 }]);
    for (let i = 1; i <= 6; i++) {
      await touches('touchMove', [...others, { ...from, x: from.x + (dx * i) / 6, id: 0 }]);
      await page.waitForTimeout(16);
    }
    await touches('touchEnd', others);
  };
  let right = false;
  for (let attempt = 0; attempt < 16 && !right; attempt++) {
    await swipe({ x: 60, y: 60 }, 260);
    right = await planeNear(0);
  }
  check('a swipe to the right changes to the right lane', right, JSON.stringify(await state()));
  // The pitch control's middle, bottom-left anchored: a thumb that rests there pitches nothing.
  const pitch = { x: (40 + 75) * scale, y: viewport.height - (40 + 160) * scale };
  await touches('touchStart', [{ ...pitch, id: 1 }]);
  await swipe({ x: 790, y: 270 }, -260, [pitch]);
  const left = await planeNear(250);
  await touches('touchEnd', []);
  check('a swipe to the left while holding the pitch control changes back', left, JSON.stringify(await state()));
  await page.screenshot({ path: `${artifacts}/race.png` });

  // Hidden mid-race: the race pauses, the sound stops, and the pause panel is up on return.
  await setHidden(true);
  // The page's mirror of the game's state is written each frame (a test's hidden page still gets them).
  await page.waitForTimeout(300);
  const hidden = await state();
  await page.waitForTimeout(700);
  await setHidden(false);
  await page.waitForTimeout(1000);
  const back = await state();
  check('hiding the page mid-race pauses it and stops the sound', hidden.paused && hidden.audio !== 'running', JSON.stringify(hidden));
  check('coming back shows the pause panel, not a running race', back.paused && back.scene === 'AirRace', JSON.stringify(back));
  await page.screenshot({ path: `${artifacts}/paused-on-return.png` });
  // The middle of the panel's resume button: 200 below the middle of a panel that sits 40 low.
  await tap(raceAt(200, -240));
  await page.waitForTimeout(500);
  check('the pause panel\'s resume goes on with the race', (await state()).paused === false, JSON.stringify(await state()));

  // Held upright: the turn picture over a game that stands still, which goes on when turned.
  await page.setViewportSize({ width: viewport.height, height: viewport.width });
  await page.waitForTimeout(800);
  const upright = await state();
  await page.waitForTimeout(1000);
  const stillUpright = await state();
  const turnShown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  await page.screenshot({ path: `${artifacts}/portrait.png` });
  check('in portrait the turn picture covers a game that stands still, silent',
    turnShown && stillUpright.frames === upright.frames && stillUpright.audio !== 'running', JSON.stringify([turnShown, upright, stillUpright]));
  await page.setViewportSize(viewport);
  await page.waitForTimeout(800);
  const turned = await state();
  await page.waitForTimeout(500);
  check('turned back to landscape the game goes on',
    (await state()).frames > turned.frames && await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'));

  // The race's frame rate with the autopilot flying, at three device pixels and at one.
  await page.evaluate(() => { Module.airraceAutopilot = true; });
  const atThree = await pixelRatio(3);
  const fpsThree = await framesPerSecond(10);
  const atOne = await pixelRatio(1);
  const fpsOne = await framesPerSecond(10);
  const restored = await pixelRatio(3);
  console.log(`race frame rate: ${fpsThree.mean} fps at 3 device pixels (canvas ${atThree.canvas.join('x')}; ` +
    `median second ${fpsThree.median}), ${fpsOne.mean} fps at 1 (canvas ${atOne.canvas.join('x')}; median second ` +
    `${fpsOne.median}), in ${(await state()).scene}`);
  check('the canvas follows the device pixel ratio',
    atOne.canvas[0] === atOne.css[0] && restored.canvas[0] === restored.css[0] * 3, JSON.stringify([atOne, restored]));
  // A frame rate is a measurement, not a pass or a fail: SwiftShader draws and composites
  // in software at whatever speed the machine has at the moment (the same build has
  // measured 48 and 59 fps at three device pixels within the hour), so the ratio is
  // printed beside its aim of 0.8 and never fails the run. Speed targets are held by the
  // benchmarks.
  const ratioOf = (three, one) => (one > 0 ? three / one : 0);
  const ratio = ratioOf(fpsThree.median, fpsOne.median);
  console.log(`race frame rate at three device pixels: ${ratio.toFixed(2)} of the rate at one (median seconds; ` +
    `${ratioOf(fpsThree.mean, fpsOne.mean).toFixed(2)} over the whole samples), ` +
    `${ratio >= 0.8 ? 'at or above' : 'short of'} the aim of 0.8`);

  // The autopilot flies the rest of the race and taps continue.
  check('the race ends on the results screen', await waitForScene('Resultados', 300), JSON.stringify(await state()));
  await page.waitForTimeout(3000);
  await page.screenshot({ path: `${artifacts}/results.png` });

  // The championship is saved when a track's standings are shown: the autopilot flies
  // the track's rounds while the results screens are tapped through.
  const saved = () => page.evaluate(() => FS.analyzePath('/persistent/save.dat').exists);
  const deadline = Date.now() + 12 * 60 * 1000;
  while (!(await saved()) && Date.now() < deadline) {
    if ((await state()).scene === 'Resultados') {
      await tap(hintOk);
      await tap(continueButton);
    }
    await page.waitForTimeout(2000);
  }
  check('the championship is saved after a track', await saved());
  check('the first save asks for persistent storage', await page.evaluate(() => Module.platSync.askedToPersist === true));
  await page.waitForFunction(() => !Module.platSync || !Module.platSync.running, null, { timeout: 10000 });

  // With the network off, a reload starts at the menu from the service worker's cache;
  // Continue goes on with the saved championship.
  await page.evaluate(() => { Module.airraceAutopilot = false; });
  await context.setOffline(true);
  await page.reload();
  console.log(`time to an interactive main menu, warm and offline: ${await waitForMenu()} ms`);
  await page.waitForTimeout(1500);
  // How the installed app opens: the whole screen, no browser around it.
  await page.screenshot({ path: `${artifacts}/installed-app.png` });
  await tap(at(300, -290));
  const continued = await page.waitForFunction(() => Module.airraceScene !== 'Inicio', null, { timeout: 30000 }).then(() => true, () => false);
  check('offline, after a reload the saved championship continues', continued, JSON.stringify(await state()));
  await page.waitForTimeout(2000);
  await page.screenshot({ path: `${artifacts}/continued.png` });
  await context.setOffline(false);

  // The installed app's icons on a phone's home screen.
  const home = await context.newPage();
  await home.setContent(`<body style="margin:0;background:linear-gradient(#2b4a7a,#0b2a4a);height:100vh;display:flex;
    gap:40px;align-items:center;justify-content:center;font:14px sans-serif;color:#fff">
    ${['icon-192.png', 'icon-maskable-512.png', 'apple-touch-icon.png'].map((f, i) => `<div style="text-align:center">
    <img src="${new URL('icons/' + f, url)}" style="width:96px;height:96px;border-radius:${i === 1 ? '50%' : i === 2 ? '22px' : '0'}">
    <div>Air Race</div></div>`).join('')}</body>`);
  await home.waitForTimeout(500);
  await home.screenshot({ path: `${artifacts}/installed-icons.png` });
  await home.close();
  check('no console errors in the whole run', problems.length === 0, problems.join(' | '));
} catch (e) {
  check('the browser test ran to its end', false, `${e} ${problems.join(' | ')}`);
} finally {
  await browser.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
