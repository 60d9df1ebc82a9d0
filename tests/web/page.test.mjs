// Z's page in a real browser: what it shows, that its keys reach the program, that its
// drives keep what is saved, and that it draws exactly what z-render draws.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import {
  CGA, FRAME_HEIGHT, FRAME_WIDTH, Z_RENDER, assertTextFrameShowsModel, differingPixels,
  fileNames, frame, pageFile, press, render, rgbAt, saveWith, screenText, useBrowser, waitFor,
  withoutPatternAge,
} from "./page-helpers.mjs";
import { readPng } from "./png.mjs";

const session = useBrowser();
const open = (...args) => session.open(...args);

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
    const { page, errors, context } = await open("?speed=max");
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
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("after e, Start again plays a new run in place with the drives kept", async () => {
    const { page, errors, context } = await open("?seed=5&speed=max");
    await waitFor(page, () => zPage.stepsCompleted > 1000);
    await saveWith(page, "s", "A:Z0.PRM");
    await press(page, "e");
    await waitFor(page, () => document.body.dataset.state === "ended");
    assert.match(await page.$eval("#status", (s) => s.textContent), /Z has ended/);
    assert.equal(await page.$eval("#ended", (e) => e.hidden), false);
    const url = page.url();

    await page.click("#start-again");
    await waitFor(page, () => document.body.dataset.state === "running" &&
      document.getElementById("ended").hidden);
    // The new run starts from its first step and takes keys.
    await waitFor(page, () => zPage.stepsCompleted > 0 && zPage.stepsCompleted < 1000000);
    await press(page, "t");
    await waitFor(page, () => zPage.screenText().includes("Global Z Parameters"));
    assert.equal(page.url(), url, "no reload");
    assert.deepEqual(await fileNames(page), ["A:Z0.PRM"]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // A code with a character mistyped, and one cut short.
  for (const [query, why] of [["?colour=1", /unknown option "--colour"/],
    ["?pattern=z1gAYCyXEKTLgDsWw", /--pattern: the pattern code's check does not match/],
    ["?pattern=z1gAYCyXEKTLgC&seed=5", /--pattern: /]]) {
    test(`refuses ${query} as the command line does, on the screen, and never runs`, async () => {
      const { page, errors, context } = await open(query);
      await waitFor(page, () => document.body.dataset.state === "bad-options");
      assert.match(await page.$eval("#status", (s) => s.textContent), why);
      assert.match(await page.$eval("#refused", (r) => (r.hidden ? "" : r.textContent)),
        /Z cannot start from this address/);
      assert.match(await page.$eval("#refused-reason", (r) => r.textContent), why);
      assert.equal(await page.evaluate(() => zPage.stepsCompleted + zPage.paints), 0);
      assert.equal(errors.length, 1);
      await context.close();
    });
  }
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
    const { page, errors, context } = await open("?seed=5&mute=1&speed=max", recordTones);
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
  // 0 steps: the empty graphics screen.
  for (const [seed, steps] of [[5, 2000], [7, 600], [-12345, 4000], [5, 0]]) {
    test(`seed ${seed}, ${steps} steps`, async () => {
      const folder = render(["--seed", String(seed), "--steps", String(steps),
        "--png", "expected.png", "--state", "state.json"]);
      const state = JSON.parse(readFileSync(join(folder, "state.json"), "utf8"));
      assert.equal(state.patternsStarted, 1, "the reference run keeps its first pattern");
      const expected = readPng(readFileSync(join(folder, "expected.png")));

      const { page, errors, context } = await open(`?seed=${seed}&steps=${steps}&speed=max`);
      await waitFor(page, () => document.body.dataset.state === "run-complete");
      assert.equal(await page.evaluate(() => zPage.stepsCompleted), steps);
      assert.equal(differingPixels(await frame(page), expected), 0);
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
    const { page, errors, context } = await open("?seed=5&speed=max");
    await waitFor(page, () => zPage.stepsCompleted > 1000);
    await saveWith(page, "S", "A:Z0.PIC");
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
