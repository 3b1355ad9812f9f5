// Flies the web build in headless Chromium on a phone's touch screen (844x390 CSS
// pixels, landscape, three device pixels to each as on a phone): the menu comes up
// without console errors, a pilot is named and a championship started by taps, swipes
// change lanes (also while a thumb holds the pitch control), the autopilot flies the
// race inside the page to the results screen and through the track's rounds until the
// championship is saved, and after a reload the saved championship continues.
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

const touches = async (type, points) =>
  cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i })) });
const tap = async (p) => { await page.touchscreen.tap(p.x, p.y); await page.waitForTimeout(300); };
const state = () => page.evaluate(() => ({
  scene: Module.airraceScene, planeZ: Module.airracePlaneZ,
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

try {
  await page.goto(url);
  const menuMs = await waitForMenu();
  console.log(`time to an interactive main menu: ${menuMs} ms`);
  await page.waitForTimeout(1500);
  check('the page loads without console errors', problems.length === 0, problems.join(' | '));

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

  // Swipes, both ways: right to the lane at z = 0, then left back to z = 250 while
  // the other thumb holds the pitch control. Steering opens once the start's countdown
  // is over, so the first swipe is tried for a while. The swipes start where no other
  // element would take the finger: the first race's tutorial panel covers the middle
  // of the screen until "Let's fly!" is tapped, the race texts run across above it,
  // the pitch control sits bottom left and the swipe hint bottom right.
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

  // The autopilot flies the rest of the race and taps continue.
  await page.evaluate(() => { Module.airraceAutopilot = true; });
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
  await page.waitForFunction(() => !Module.airraceSync || !Module.airraceSync.running, null, { timeout: 10000 });

  // A reload starts at the menu; Continue goes on with the saved championship.
  await page.evaluate(() => { Module.airraceAutopilot = false; });
  await page.reload();
  console.log(`time to the main menu after a reload: ${await waitForMenu()} ms`);
  await page.waitForTimeout(1500);
  await tap(at(300, -290));
  const continued = await page.waitForFunction(() => Module.airraceScene !== 'Inicio', null, { timeout: 30000 }).then(() => true, () => false);
  check('after a reload the saved championship continues', continued, JSON.stringify(await state()));
  await page.waitForTimeout(2000);
  await page.screenshot({ path: `${artifacts}/continued.png` });
  check('no console errors in the whole run', problems.length === 0, problems.join(' | '));
} catch (e) {
  check('the browser test ran to its end', false, String(e));
} finally {
  await browser.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
