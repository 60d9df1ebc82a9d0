// Z's page in a real browser: what it shows, that its keys reach the program, that its
// drives keep what is saved, and that it draws exactly what z-render draws.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import {
  existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { launch, openPage, serve } from "./browser.mjs";
import { readPng } from "./png.mjs";

const WEB_DIR = process.env.Z_WEB_DIR;
const Z_RENDER = process.env.Z_RENDER;
const FRAME_WIDTH = 640;
const FRAME_HEIGHT = 200;
// The 16 colours as the screen shows them.
const CGA = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];

let server;
let browser;

before(async () => {
  assert.ok(WEB_DIR && existsSync(join(WEB_DIR, "z.wasm")), "Z_WEB_DIR must hold the web build");
  assert.ok(Z_RENDER && existsSync(Z_RENDER), "Z_RENDER must name z-render");
  server = await serve(WEB_DIR);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a browser context of its own: storage from other tests never shows.
async function open(query = "", prepare = undefined) {
  const context = await browser.browser.createBrowserContext();
  const opened = await openPage(context, `${server.url}${query}`, prepare);
  return { ...opened, context };
}

async function waitFor(page, check, ...args) {
  // Generous: on a loaded machine the browser gets little time.
  await page.waitForFunction(check, { timeout: 60000, polling: 20 }, ...args);
}

// The frame as painted for the canvas: 640 x 200 RGBA.
async function frame(page) {
  const base64 = await page.evaluate(() => {
    const data = zPage.frameCanvas.getContext("2d").getImageData(0, 0, 640, 200).data;
    let binary = "";
    for (let i = 0; i < data.length; i += 8192) {
      binary += String.fromCharCode(...data.subarray(i, i + 8192));
    }
    return btoa(binary);
  });
  return Buffer.from(base64, "base64");
}

function rgbAt(rgba, index) {
  return (rgba[4 * index] << 16) | (rgba[4 * index + 1] << 8) | rgba[4 * index + 2];
}

function screenText(page) {
  return page.evaluate(() => zPage.screenText());
}

// The page runs on the real clock and z-render on its simulated one: the pattern's age in
// seconds is the one thing on the tailor screens that may differ.
function withoutPatternAge(text) {
  return text.replace(/(Pattern Age: +)-?\d+/, "$1#");
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// z-render in a folder of its own (its drives), with a key script and files laid out
// beforehand; returns the folder.
function render(args, keys = [], files = {}) {
  const folder = mkdtempSync(join(tmpdir(), "z-web-render-"));
  for (const [name, bytes] of Object.entries(files)) {
    mkdirSync(dirname(join(folder, name)), { recursive: true });
    writeFileSync(join(folder, name), bytes);
  }
  const script = join(folder, "keys.txt");
  writeFileSync(script, keys.map((key) => `0 ${key}\n`).join(""));
  const run = spawnSync(Z_RENDER, ["--keys", script, "--drives", folder, ...args], { cwd: folder });
  assert.equal(run.status, 0, String(run.stderr));
  return folder;
}

function pageFile(page, path) {
  return page.evaluate((p) => Array.from(Module.FS.readFile(p)), path).then((a) => Buffer.from(a));
}

function fileNames(page) {
  return page.$$eval("#files .name", (names) => names.map((n) => n.textContent));
}

// Every text cell of the frame shows only black and its own colour from the screen model.
function assertTextFrameShowsModel(rgba, text) {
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

describe("the page", () => {
  // The shown canvas: each frame pixel a block of whole screen pixels, in a 4:3 box that
  // enlarges it smoothly by less than twice.
  for (const viewport of [{ width: 1200, height: 800, deviceScaleFactor: 1 },
    { width: 900, height: 700, deviceScaleFactor: 2 }]) {
    test(`shows the title screen in even pixels at 4:3, ${JSON.stringify(viewport)}`, async () => {
      const { page, errors, context } = await open("", (p) => p.setViewport(viewport));
      await waitFor(page, () => Module._z_screen_text &&
        zPage.screenText().includes("Strike any key"));
      const text = await screenText(page);
      assert.match(text, /Two dots, five rules, endless patterns/);
      const rgba = await frame(page);
      assertTextFrameShowsModel(rgba, text);
      const colours = new Set();
      for (let i = 0; i < FRAME_WIDTH * FRAME_HEIGHT; ++i) colours.add(rgbAt(rgba, i));
      for (const c of colours) assert.ok(CGA.includes(c), `not a CGA colour: ${c.toString(16)}`);
      assert.ok(colours.size >= 4, "the title shows in several colours");

      const shown = await page.$eval("#screen", (canvas) => {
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
      assert.equal(shown.width % FRAME_WIDTH, 0);
      assert.equal(shown.height % FRAME_HEIGHT, 0);
      assert.equal(shown.differing, 0, "every frame pixel is a block of whole pixels");
      for (const [backing, box] of [[shown.width, shown.boxWidth], [shown.height, shown.boxHeight]]) {
        assert.ok(backing <= box + 1 && box < 2 * backing, JSON.stringify(shown));
      }
      assert.ok(Math.abs(shown.boxWidth * 3 - shown.boxHeight * 4) <= 4, JSON.stringify(shown));
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test("starts the patterns on a key, in the CGA colours of palette 0 on blue", async () => {
    const { page, errors, context } = await open();
    await waitFor(page, () => document.body.dataset.state === "running");
    await press(page, "x");
    await waitFor(page, () => zPage.stepsCompleted > 5000);
    const rgba = await frame(page);
    const palette = new Set([0x0000aa, 0x00aa00, 0xaa0000, 0xaa5500]);
    let drawn = 0;
    for (let y = 0; y < FRAME_HEIGHT; ++y) {
      for (let x = 0; x < FRAME_WIDTH; x += 2) {
        const pixel = rgbAt(rgba, y * FRAME_WIDTH + x);
        assert.ok(palette.has(pixel), `pixel ${x},${y}: ${pixel.toString(16)}`);
        assert.equal(rgbAt(rgba, y * FRAME_WIDTH + x + 1), pixel, "graphics pixels are two wide");
        if (pixel !== 0x0000aa) ++drawn;
      }
    }
    assert.ok(drawn > 0, "a pattern is drawn");

    await press(page, "e");
    await waitFor(page, () => document.body.dataset.state === "ended");
    assert.match(await page.$eval("#status", (s) => s.textContent), /Z has ended/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("refuses an unknown option as the command line does", async () => {
    const { page, errors, context } = await open("?colour=1");
    await waitFor(page, () => document.body.dataset.state === "bad-options");
    assert.match(await page.$eval("#status", (s) => s.textContent), /unknown option "--colour"/);
    assert.equal(errors.length, 1);
    await context.close();
  });
});

// Records every tone the page starts through Web Audio: its wave, frequency, start and stop
// times and the gain ramps that shape it.
async function recordTones(page) {
  await page.evaluateOnNewDocument(() => {
    window.zTones = [];
    const createOscillator = AudioContext.prototype.createOscillator;
    const createGain = AudioContext.prototype.createGain;
    let ramps = [];
    AudioContext.prototype.createGain = function () {
      const gain = createGain.call(this);
      const ramp = gain.gain.linearRampToValueAtTime.bind(gain.gain);
      ramps = [];
      const mine = ramps;
      gain.gain.linearRampToValueAtTime = (value, time) => {
        mine.push([value, time]);
        return ramp(value, time);
      };
      return gain;
    };
    AudioContext.prototype.createOscillator = function () {
      const oscillator = createOscillator.call(this);
      const tone = { stops: [] };
      const start = oscillator.start.bind(oscillator);
      const stop = oscillator.stop.bind(oscillator);
      oscillator.start = (time) => {
        Object.assign(tone, { type: oscillator.type, frequency: oscillator.frequency.value, start: time, ramps });
        start(time);
      };
      oscillator.stop = (time) => {
        tone.stops.push(time);
        stop(time);
      };
      window.zTones.push(tone);
      return oscillator;
    };
  });
}

function soundLog(folder) {
  return readFileSync(join(folder, "sound.txt"), "utf8").trim().split("\n")
    .map((line) => line.split(" ")).filter(([kind]) => kind === "tone")
    .map(([, frequency, ticks]) => ({ frequency: Number(frequency), ticks: Number(ticks) }));
}

describe("sound and options", () => {
  // "q" sounds the AutoRun state: a low boop when on, a high beep when off.
  for (const [query, referenceKeys] of [["?seed=5", ["q"]], ["?seed=5&autorun=1", ["a", "q"]]]) {
    test(`q after ${query} sounds as z-render's ${referenceKeys.join(", ")}`, async () => {
      const folder = render(["--seed", "5", "--steps", "5", "--sound-log", "sound.txt"],
        referenceKeys);
      const expected = soundLog(folder).at(-1);

      const { page, errors, context } = await open(query, recordTones);
      await waitFor(page, () => zPage.stepsCompleted > 0);
      await press(page, "q");
      await waitFor(page, () => window.zTones.length > 0 && window.zTones[0].start !== undefined);
      const [tone] = await page.evaluate(() => window.zTones);
      assert.equal(tone.type, "square");
      assert.equal(tone.frequency, expected.frequency);
      // The length in thirty-seconds of a clock tick, each 2048 / 1193180 s, ramps included.
      const seconds = (Math.round(expected.ticks * 32) * 2048) / 1193180;
      assert.ok(Math.abs(tone.stops[0] - tone.start - seconds) < 1e-6, JSON.stringify(tone));
      assert.deepEqual(tone.ramps.map(([value]) => value), [0.25, 0]);
      assert.ok(Math.abs(tone.ramps[0][1] - tone.start - 0.0015) < 1e-6, "a 1.5 ms rise");
      assert.ok(Math.abs(tone.ramps[1][1] - tone.stops[0]) < 1e-6, "a fall to its end");
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test("mute=1 keeps the page silent", async () => {
    const { page, errors, context } = await open("?seed=5&mute=1", recordTones);
    await waitFor(page, () => zPage.stepsCompleted > 0);
    await press(page, "q", "a");
    await waitFor(page, (steps) => zPage.stepsCompleted > steps + 1000,
      await page.evaluate(() => zPage.stepsCompleted));
    assert.deepEqual(await page.evaluate(() => window.zTones), []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("speed paces the steps", async () => {
    const { page, errors, context } = await open("?seed=5&speed=250");
    await waitFor(page, () => zPage.stepsCompleted > 10);
    const rate = await page.evaluate(() => new Promise((done) => {
      const steps = zPage.stepsCompleted;
      const start = performance.now();
      setTimeout(() => done(((zPage.stepsCompleted - steps) * 1000) / (performance.now() - start)),
        2000);
    }));
    // Never faster than asked; slower only when the machine cannot give the page its time
    // (a paced run that falls behind starts counting afresh instead of racing).
    assert.ok(rate > 125 && rate < 300, `${rate} steps a second`);
    assert.equal(await page.title(), "Z \u2014 250 steps/s");

    // Ctrl+F12 and Ctrl+F11 move along the desktop's ladder and never reach the program.
    const title = (text) => page.waitForFunction((t) => document.title === t, {}, text);
    await page.keyboard.down("Control");
    await press(page, "F12");
    await title("Z \u2014 500 steps/s");
    await press(page, "F11", "F11");
    await title("Z \u2014 120 steps/s");
    await page.keyboard.up("Control");
    assert.match(await screenText(page), /^ {80}\n/, "still drawing, no screen opened");
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe("the same screen as z-render", () => {
  for (const [seed, steps] of [[5, 2000], [7, 600], [-12345, 4000]]) {
    test(`seed ${seed}, ${steps} steps`, async () => {
      const folder = render(["--seed", String(seed), "--steps", String(steps),
        "--png", "expected.png", "--state", "state.json"]);
      const state = JSON.parse(readFileSync(join(folder, "state.json"), "utf8"));
      assert.equal(state.patternsStarted, 1, "the reference run keeps its first pattern");
      const expected = readPng(readFileSync(join(folder, "expected.png")));

      const { page, errors, context } = await open(`?seed=${seed}&steps=${steps}`);
      await waitFor(page, () => document.body.dataset.state === "run-complete");
      assert.equal(await page.evaluate(() => zPage.stepsCompleted), steps);
      const rgba = await frame(page);
      let differing = 0;
      for (let y = 0; y < FRAME_HEIGHT; ++y) {
        for (let x = 0; x < 320; ++x) {
          const want = rgbAt(expected.rgba, y * 320 + x);
          if (rgbAt(rgba, y * FRAME_WIDTH + 2 * x) !== want) ++differing;
          if (rgbAt(rgba, y * FRAME_WIDTH + 2 * x + 1) !== want) ++differing;
        }
      }
      assert.equal(differing, 0);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test("t shows the global screen and a typed value is stored", async () => {
    const keys = ["t", "down", "down", "down", "down", "enter", "7", "enter"];
    const folder = render(["--seed", "5", "--text", "expected.txt"], keys);
    const expected = readFileSync(join(folder, "expected.txt"), "utf8");

    const { page, errors, context } = await open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 0);
    await press(page, "t");
    await waitFor(page, () =>
      zPage.screenText().includes("Global Z Parameters"));
    await press(page, "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "Enter", "7", "Enter");
    await waitFor(page, () =>
      /Generations on screen: 7 /.test(zPage.screenText()));
    const text = await screenText(page);
    assert.equal(withoutPatternAge(text), withoutPatternAge(expected));
    assertTextFrameShowsModel(await frame(page), text);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe("the drives", () => {
  test("s saves a parameter file that is listed and still there after a reload", async () => {
    const folder = render(["--seed", "5"], ["s"]);
    const expected = readFileSync(join(folder, "A", "Z0.PRM"));

    const { page, errors, context } = await open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 0);
    await press(page, "s");
    await waitFor(page, () => Number(document.body.dataset.stored) >= 1 &&
      document.querySelector("#files").textContent.includes("A:Z0.PRM"));
    assert.deepEqual(await pageFile(page, "/drives/A/Z0.PRM"), expected);

    await page.reload();
    await waitFor(page, () => document.body.dataset.state === "running" &&
      document.querySelector("#files").textContent.includes("A:Z0.PRM"));
    assert.deepEqual(await fileNames(page), ["A:Z0.PRM"]);
    assert.deepEqual(await pageFile(page, "/drives/A/Z0.PRM"), expected);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("S saves a picture offered as the file and as a PNG of it", async () => {
    const { page, errors, context } = await open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 1000);
    await press(page, "S");
    await waitFor(page, () => document.querySelector("#files").textContent.includes("A:Z0.PIC"));
    const picture = await pageFile(page, "/drives/A/Z0.PIC");

    // What each link hands over when clicked.
    const offered = await page.$$eval("#files a", async (links) => {
      const files = {};
      for (const link of links) {
        link.dispatchEvent(new MouseEvent("click", { cancelable: true }));
        const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
        files[link.download] = Array.from(bytes);
      }
      return files;
    });
    assert.deepEqual(Object.keys(offered).sort(), ["A-Z0.PIC", "A-Z0.png"]);
    assert.deepEqual(Buffer.from(offered["A-Z0.PIC"]), picture);

    const folder = render(["--steps", "0"], [], { "Z0.PIC": picture });
    const run = spawnSync(Z_RENDER, ["--pic-to-png", "Z0.PIC", "expected.png"], { cwd: folder });
    assert.equal(run.status, 0, String(run.stderr));
    const expected = readPng(readFileSync(join(folder, "expected.png")));
    const shown = readPng(Buffer.from(offered["A-Z0.png"]));
    assert.deepEqual([shown.width, shown.height], [320, 200]);
    assert.deepEqual(shown.rgba, expected.rgba);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("an uploaded parameter file is restored by r", async () => {
    const source = render(["--seed", "9"], ["s"]);
    const upload = join(source, "A", "Z0.PRM");
    const args = ["--seed", "5", "--text", "expected.txt"];
    const restored = render(args, ["r", "t"], { "A/Z0.PRM": readFileSync(upload) });
    const expected = readFileSync(join(restored, "expected.txt"), "utf8");
    const unrestored = render(args, ["r", "t"]);
    assert.notEqual(expected, readFileSync(join(unrestored, "expected.txt"), "utf8"),
      "restoring the file changes the parameters");

    const { page, errors, context } = await open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 0);
    const input = await page.$("#upload-file");
    await input.uploadFile(upload);
    await page.click("#upload button");
    await waitFor(page, () => document.querySelector("#files").textContent.includes("A:Z0.PRM"));
    assert.match(await page.$eval("#upload-status", (s) => s.textContent), /Stored as A:Z0.PRM/);
    await page.focus("#screen-box");
    await press(page, "r", "t");
    await waitFor(page, () =>
      zPage.screenText().includes("Global Z Parameters"));
    assert.equal(withoutPatternAge(await screenText(page)), withoutPatternAge(expected));
    assert.deepEqual(errors, []);
    await context.close();
  });
});
