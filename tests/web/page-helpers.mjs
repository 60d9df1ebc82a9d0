// What the page tests share: a browser and server for each test file, pages in contexts of
// their own, the frame the page painted, z-render runs to compare with, and the checks.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { launch, openPage, serve } from "./browser.mjs";
import { readPng } from "./png.mjs";

export const WEB_DIR = process.env.Z_WEB_DIR;
export const Z_RENDER = process.env.Z_RENDER;
export const FRAME_WIDTH = 640;
export const FRAME_HEIGHT = 200;
// The 16 colours as the screen shows them.
export const CGA = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500,
  0xaaaaaa, 0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];

// One server and one browser for the test file; `session.server` may be replaced by a test.
export function useBrowser() {
  const session = {};
  before(async () => {
    assert.ok(WEB_DIR && existsSync(join(WEB_DIR, "z.wasm")), "Z_WEB_DIR must hold the web build");
    assert.ok(Z_RENDER && existsSync(Z_RENDER), "Z_RENDER must name z-render");
    session.server = await serve(WEB_DIR);
    session.browser = await launch();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.close();
  });
  // A page in a browser context of its own: storage from other tests never shows.
  session.open = async (query = "", prepare = undefined, context = undefined) => {
    const own = context || await newContext(session.browser.browser);
    const opened = await openPage(own, `${session.server.url}${query}`, prepare);
    return { ...opened, context: own };
  };
  return session;
}

// Chromium at times refuses a new context while one it just closed still ends its service
// workers; it takes one a moment later.
export async function newContext(browser) {
  try {
    return await browser.createBrowserContext();
  } catch (error) {
    if (!/Session with given id not found/.test(error.message)) throw error;
    await new Promise((wait) => setTimeout(wait, 500));
    return browser.createBrowserContext();
  }
}

export async function waitFor(page, check, ...args) {
  // Generous: on a loaded machine the browser gets little time.
  await page.waitForFunction(check, { timeout: 60000, polling: 20 }, ...args);
}

// The frame as painted for the canvas: 640 x 200 RGBA.
export async function frame(page) {
  return (await frameWith(page, "null")).rgba;
}

// The program's screen painted now, with what `expression` gives in the same turn of the
// page (the program runs no further in between).
export async function frameWith(page, expression) {
  const { base64, alongside } = await page.evaluate((source) => {
    const alongside = (0, eval)(source);
    Module._z_paint_frame();
    const data = zPage.frameCanvas.getContext("2d").getImageData(0, 0, 640, 200).data;
    let binary = "";
    for (let i = 0; i < data.length; i += 8192) {
      binary += String.fromCharCode(...data.subarray(i, i + 8192));
    }
    return { base64: btoa(binary), alongside };
  }, expression);
  return { rgba: Buffer.from(base64, "base64"), alongside };
}

// The canvas as shown, against the frame painted for it: its size, its box in device
// pixels, and how many of its pixels differ from the frame pixel whose block they lie in.
export function canvasAsFrame(page) {
  return page.$eval("#screen", (canvas) => {
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    const wide = canvas.width / 640;
    const tall = canvas.height / 200;
    const frame = zPage.frameCanvas.getContext("2d").getImageData(0, 0, 640, 200).data;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const f = 4 * (Math.floor(y / tall) * 640 + Math.floor(x / wide));
        const c = 4 * (y * canvas.width + x);
        if (data[c] !== frame[f] || data[c + 1] !== frame[f + 1] || data[c + 2] !== frame[f + 2]) {
          ++differing;
        }
      }
    }
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, differing,
      boxWidth: box.width * devicePixelRatio, boxHeight: box.height * devicePixelRatio };
  });
}

export function rgbAt(rgba, index) {
  return (rgba[4 * index] << 16) | (rgba[4 * index + 1] << 8) | rgba[4 * index + 2];
}

export function screenText(page) {
  return page.evaluate(() => zPage.screenText());
}

// The page runs on the real clock and z-render on its simulated one: the pattern's age in
// seconds is the one thing on the tailor screens that may differ.
export function withoutPatternAge(text) {
  return text.replace(/(Pattern Age: +)-?\d+/, "$1#");
}

export async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// z-render in a folder of its own (its drives), with a key script ("STEP TOKEN" lines, or
// tokens at step 0) and files laid out beforehand; returns the folder.
export function render(args, keys = [], files = {}) {
  const folder = mkdtempSync(join(tmpdir(), "z-web-render-"));
  for (const [name, bytes] of Object.entries(files)) {
    mkdirSync(dirname(join(folder, name)), { recursive: true });
    writeFileSync(join(folder, name), bytes);
  }
  const script = join(folder, "keys.txt");
  writeFileSync(script, keys.map((key) => (/^-?\d+ /.test(key) ? `${key}\n` : `0 ${key}\n`)).join(""));
  const run = spawnSync(Z_RENDER, ["--keys", script, "--drives", folder, ...args], { cwd: folder });
  assert.equal(run.status, 0, String(run.stderr));
  return folder;
}

// z-render's picture for the arguments and keys.
export function renderedPicture(args, keys = []) {
  const folder = render([...args, "--png", "expected.png"], keys);
  return readPng(readFileSync(join(folder, "expected.png")));
}

// How many frame pixels differ from a 320 x 200 picture (each picture pixel two wide).
export function differingPixels(rgba, picture) {
  let differing = 0;
  for (let y = 0; y < FRAME_HEIGHT; ++y) {
    for (let x = 0; x < 320; ++x) {
      const want = rgbAt(picture.rgba, y * 320 + x);
      if (rgbAt(rgba, y * FRAME_WIDTH + 2 * x) !== want) ++differing;
      if (rgbAt(rgba, y * FRAME_WIDTH + 2 * x + 1) !== want) ++differing;
    }
  }
  return differing;
}

// Presses a save key and waits until the file is listed and stored.
export async function saveWith(page, key, name) {
  await press(page, key);
  await waitFor(page, (n) => document.querySelector("#files").textContent.includes(n) &&
    document.body.dataset.pending === "0", name);
}

// Steps and paints a second, over `seconds` of the page's clock.
export function ratesOver(page, seconds) {
  return page.evaluate((ms) => new Promise((done) => {
    const { stepsCompleted: steps, paints } = zPage;
    const start = performance.now();
    setTimeout(() => {
      const elapsed = (performance.now() - start) / 1000;
      done({ steps: (zPage.stepsCompleted - steps) / elapsed, paints: (zPage.paints - paints) / elapsed });
    }, ms);
  }), seconds * 1000);
}

export function pageFile(page, path) {
  return page.evaluate((p) => Array.from(Module.FS.readFile(p)), path).then((a) => Buffer.from(a));
}

export function fileNames(page) {
  return page.$$eval("#files .name", (names) => names.map((n) => n.textContent));
}

// Every text cell of the frame shows only black and its own colour from the screen model.
export function assertTextFrameShowsModel(rgba, text) {
  const colourRows = text.split("\n").slice(26, 51);
  for (let row = 0; row < 25; ++row) {
    for (let column = 0; column < 80; ++column) {
      const colour = CGA[parseInt(colourRows[row][column], 16)];
      for (let y = row * 8; y < row * 8 + 8; ++y) {
        for (let x = column * 8; x < column * 8 + 8; ++x) {
          const pixel = rgbAt(rgba, y * FRAME_WIDTH + x);
          if (pixel !== 0 && pixel !== colour) {
            assert.fail(`cell ${row + 1},${column + 1} shows ${pixel.toString(16)}`);
          }
        }
      }
    }
  }
}
