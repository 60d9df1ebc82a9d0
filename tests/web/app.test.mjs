// The page as an app: played by touch on a phone, laid out at every size, paced and painted
// at the display's rate, saying what it did, linking to a pattern, playing offline, and
// keeping every page's saves.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "./browser.mjs";
import { readPng } from "./png.mjs";
import {
  WEB_DIR, differingPixels, fileNames, frame, frameWith, newContext, press, ratesOver, render,
  renderedPicture, saveWith, screenText, useBrowser, waitFor, withoutPatternAge,
} from "./page-helpers.mjs";

const session = useBrowser();
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function tap(page, selector) {
  const element = await page.$(selector);
  assert.ok(element, `no ${selector}`);
  await element.tap();
}

// The steps completed once they have stood still for half a second (the run is frozen).
function stepsWhenStill(page) {
  return page.evaluate(() => new Promise((done) => {
    let last = zPage.stepsCompleted;
    let still = 0;
    const timer = setInterval(() => {
      if (zPage.stepsCompleted !== last) {
        last = zPage.stepsCompleted;
        still = 0;
      } else if (++still >= 10) {
        clearInterval(timer);
        done(last);
      }
    }, 50);
  }));
}

// Waits until `count` more steps have run.
async function stepsGoOn(page, count) {
  await waitFor(page, (from, more) => zPage.stepsCompleted > from + more,
    await page.evaluate(() => zPage.stepsCompleted), count);
}

// Once the run stands frozen: the picture, the link to its pattern and the steps drawn since
// that pattern began.
async function frozenPattern(page) {
  await stepsWhenStill(page);
  const link = await page.evaluate(() => zPage.patternLink());
  const { rgba, alongside: drawn } = await frameWith(page, "zPage.stepsDrawn");
  return { rgba, link, steps: drawn - link.firstStep };
}

function message(page) {
  return page.$eval("#message", (m) => (m.classList.contains("shown") ? m.textContent : ""));
}

describe("on a phone", () => {
  test("taps on the buttons and the keypad give z-render's screens for the same keys", async () => {
    const { page, errors, context } = await session.open("?seed=5&speed=max",
      (p) => p.setViewport(PHONE));
    await waitFor(page, () => zPage.stepsCompleted > 2000);
    // Frozen, the run takes every key in the step it froze in, however long the taps take.
    await tap(page, '#commands [data-key="f"]');
    const frozen = await stepsWhenStill(page);
    await tap(page, '#commands [data-key="p"]');
    await tap(page, '#commands [data-key=" "]');
    await tap(page, '#commands [data-key="t"]');
    await waitFor(page, () => document.body.dataset.screen === "text");
    const keypad = [["ArrowDown", "down"], ["ArrowDown", "down"], ["ArrowDown", "down"],
      ["ArrowDown", "down"], ["Enter", "enter"], ["7", "7"], ["Enter", "enter"]];
    for (const [key] of keypad) await tap(page, `#keypad [data-key="${key}"]`);
    await waitFor(page, () => /Generations on screen: 7 /.test(zPage.screenText()));
    const keys = ["f", "p", "space", "t", ...keypad.map(([, token]) => token)]
      .map((token) => `${frozen} ${token}`);
    // z-render ends where its keys run out in a loop that waits for one.
    const run = ["--seed", "5", "--steps", "1000000000"];
    const tailored = render([...run, "--text", "expected.txt"], keys);
    assert.equal(withoutPatternAge(await screenText(page)),
      withoutPatternAge(readFileSync(join(tailored, "expected.txt"), "utf8")));

    // Back to the picture, on to the new pattern asked for, and frozen again.
    await tap(page, '#keypad [data-key="Escape"]');
    await waitFor(page, () => document.body.dataset.screen === "graphics");
    await tap(page, '#commands [data-key="f"]');
    await waitFor(page, (from) => zPage.stepsCompleted > from + 500, frozen);
    await tap(page, '#commands [data-key="f"]');
    const frozenAgain = await stepsWhenStill(page);
    const expected = renderedPicture(run,
      [...keys, `${frozen} esc`, `${frozen} f`, `${frozenAgain} f`]);
    assert.equal(differingPixels(await frame(page), expected), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe("the layout", () => {
  const sizes = [
    { ...PHONE, portrait: true },
    { width: 320, height: 480, deviceScaleFactor: 2, isMobile: true, hasTouch: true, portrait: true },
    { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 1920, height: 1080, deviceScaleFactor: 1 },
    { width: 3840, height: 2160, deviceScaleFactor: 1 },
  ];
  for (const { portrait, ...viewport } of sizes) {
    test(`${viewport.width} x ${viewport.height}: the picture as large as fits, nothing overflowing`, async () => {
      const { page, errors, context } = await session.open("?seed=5", (p) => p.setViewport(viewport));
      await waitFor(page, () => zPage.stepsCompleted > 0 && document.body.dataset.screen === "graphics");
      const shown = await page.evaluate(() => {
        const outside = [];
        for (const element of document.querySelectorAll("body *")) {
          const box = element.getBoundingClientRect();
          // The panel scrolls what does not fit in it.
          if (box.width === 0 || element.closest("#message") || element.closest("#panel > *")) continue;
          if (box.left < -0.5 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5) {
            outside.push(element.id || element.textContent.trim().slice(0, 20));
          }
          if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== "visible") {
            outside.push(`${element.id || element.tagName} scrolls sideways`);
          }
        }
        const root = document.documentElement;
        const canvas = document.getElementById("screen").getBoundingClientRect();
        return { outside, canvas: { width: canvas.width, height: canvas.height },
          page: [root.scrollWidth, root.clientWidth, root.scrollHeight, root.clientHeight],
          panel: getComputedStyle(document.getElementById("panel")).display };
      });
      assert.deepEqual(shown.outside, [], JSON.stringify(shown));
      assert.ok(shown.page[0] <= shown.page[1] && shown.page[2] <= shown.page[3], JSON.stringify(shown));
      assert.ok(Math.abs(shown.canvas.width * 3 - shown.canvas.height * 4) <= 6, JSON.stringify(shown));
      if (portrait) {
        assert.ok(shown.canvas.width >= 0.9 * viewport.width, JSON.stringify(shown));
        // The panel folds away; a button brings it back and another folds it again.
        assert.equal(shown.panel, "none");
        await tap(page, "#panel-toggle");
        assert.notEqual(await page.$eval("#panel", (p) => getComputedStyle(p).display), "none");
        await tap(page, "#panel-close");
        assert.equal(await page.$eval("#panel", (p) => getComputedStyle(p).display), "none");
      } else {
        assert.ok(shown.canvas.height >= 0.9 * viewport.height ||
          shown.canvas.width >= 0.6 * viewport.width, JSON.stringify(shown));
        assert.notEqual(shown.panel, "none");
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test("every button has a name to read and is reached by Tab", async () => {
    const { page, errors, context } = await session.open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 0);
    const unnamed = await page.$$eval("button, select", (controls) => controls
      .filter((c) => !(c.getAttribute("aria-label") || c.textContent.trim()) || c.tabIndex < 0)
      .map((c) => c.outerHTML));
    assert.deepEqual(unnamed, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe("the pace and what the page says", () => {
  test("starts at the period pace; the speed control and its buttons move along the ladder", async () => {
    const { page, errors, context } = await session.open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 0);
    assert.equal(await page.title(), "Z \u2014 18 steps/s");
    assert.equal(await page.$eval("#speed", (s) => s.value), "18");
    const options = await page.$$eval("#speed option", (o) => o.map((x) => x.value));
    assert.deepEqual([options[0], options[1], options.at(-1)], ["15", "18", "max"]);
    const { steps } = await ratesOver(page, 3);
    assert.ok(steps > 10 && steps < 22, `${steps} steps a second`);

    await page.select("#speed", "250");
    await page.waitForFunction(() => document.title === "Z \u2014 250 steps/s");
    assert.match(await message(page), /Speed: 250 steps a second/);
    await page.click('#speed-bar [data-key="F12"]');
    await page.waitForFunction(() => document.title === "Z \u2014 500 steps/s");
    assert.equal(await page.$eval("#speed", (s) => s.value), "500");
    await page.click('#speed-bar [data-key="F11"]');
    await page.waitForFunction(() => document.title === "Z \u2014 250 steps/s");
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("at 250 steps a second the page paints at most once a display frame", async () => {
    const { page, errors, context } = await session.open("?seed=5&speed=250");
    await waitFor(page, () => zPage.stepsCompleted > 100);
    const measured = await ratesOver(page, 3);
    assert.ok(measured.paints <= 61 && measured.paints > 10, JSON.stringify(measured));
    assert.ok(measured.steps > 150, JSON.stringify(measured));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("names its controls at the first pattern, and says where a save went or why it failed", async () => {
    const { page, errors, context } = await session.open("?seed=5");
    await waitFor(page, () => zPage.stepsCompleted > 0);
    assert.match(await message(page), /buttons.*space.*help/);
    await press(page, "s");
    await waitFor(page, () => /Saved A:Z0\.PRM/.test(document.getElementById("message").textContent));
    // A file where drive A's folder belongs: the save cannot be made.
    await page.evaluate(() => {
      Module.FS.unlink("/drives/A/Z0.PRM");
      Module.FS.rmdir("/drives/A");
      Module.FS.writeFile("/drives/A", "not a folder");
    });
    await press(page, "s");
    await waitFor(page, () => /could not be saved: error \d+/.test(document.getElementById("message").textContent));
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe("sharing and keeping", () => {
  test("the link opens the pattern on screen, however it began, as z-render draws its code", async () => {
    const { page, errors, context } = await session.open("?seed=-12345&speed=max");
    await waitFor(page, () => zPage.stepsCompleted > 500);
    // A later pattern, tailored: its code carries the values typed.
    await press(page, "Space");
    await stepsGoOn(page, 300);
    await press(page, "t", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "Enter", "7", "Enter",
      "Escape");
    await waitFor(page, () => document.body.dataset.screen === "graphics");
    await stepsGoOn(page, 800);
    await press(page, "f");
    const { rgba, link, steps } = await frozenPattern(page);
    assert.match(link.url, /\?pattern=z1[\w-]+&speed=max$/);
    assert.ok(steps > 800 && link.firstStep > 300, `${steps} steps from step ${link.firstStep}`);

    const code = new URL(link.url).searchParams.get("pattern");
    const expected = renderedPicture(["--pattern", code, "--steps", String(steps)]);
    assert.equal(differingPixels(rgba, expected), 0, "the page's picture is the code's");
    const other = await session.open(`${link.url.slice(session.server.url.length)}&steps=${steps}`);
    await waitFor(other.page, () => document.body.dataset.state === "run-complete");
    assert.equal(differingPixels(await frame(other.page), expected), 0, "the link's picture");
    assert.deepEqual(other.errors, []);
    await other.context.close();

    await page.click("#link");
    await waitFor(page, () => !document.getElementById("link-out").hidden);
    assert.equal(await page.$eval("#link-address", (a) => a.href), link.url);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("the gallery plays the pattern tapped, as z-render draws its code", async () => {
    const codes = readFileSync(join(import.meta.dirname, "../../data/collection.txt"), "utf8")
      .split("\n").map((line) => line.trim()).filter((line) => line && !line.startsWith("#"));
    const { page, errors, context } = await session.open("?seed=5&speed=max",
      (p) => p.setViewport(PHONE));
    await waitFor(page, () => zPage.stepsCompleted > 300);
    await tap(page, "#gallery-open");
    await waitFor(page, (count) => document.getElementById("gallery").open &&
      document.querySelectorAll("#gallery-items button").length === count, codes.length);
    const first = await page.$eval("#gallery-items button", (b) => [b.getAttribute("aria-label"),
      b.getBoundingClientRect().width]);
    assert.equal(first[0], "Pattern 1 of the collection");
    assert.ok(first[1] > 150 && first[1] < 195, `two to a row on a phone: ${first[1]} px`);
    await waitFor(page, () => {
      const picture = document.querySelector("#gallery-items img");
      return picture.complete && picture.naturalWidth === 320;
    });

    // Each picture is its own code's, after 2,500 steps.
    const chosen = 6;
    const thumbnail = readPng(readFileSync(join(WEB_DIR, "gallery", `${chosen + 1}.png`)));
    const atThumbnail = renderedPicture(["--pattern", codes[chosen], "--steps", "2500"]);
    assert.deepEqual(thumbnail.rgba, atThumbnail.rgba);

    await tap(page, `#gallery-items button:nth-child(${chosen + 1})`);
    await waitFor(page, () => /Pattern 7 of the collection/.test(document.getElementById("message").textContent));
    assert.equal(await page.$eval("#gallery", (g) => g.open), false);
    await stepsGoOn(page, 1000);
    await tap(page, '#commands [data-key="f"]');
    const { rgba, steps } = await frozenPattern(page);
    const expected = renderedPicture(["--pattern", codes[chosen], "--steps", String(steps)]);
    assert.equal(differingPixels(rgba, expected), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("Save GIF records the graphics screen as shown, as a file to download", async () => {
    // The files the page offers for download, kept as they are handed over.
    const keepDownloads = async (page) => {
      await page.evaluateOnNewDocument(() => {
        window.zDownloads = [];
        const create = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          if (blob.type === "image/gif") window.zDownloads.push(blob);
          return create(blob);
        };
        HTMLAnchorElement.prototype.click = () => {};
      });
    };
    const { page, errors, context } = await session.open("?seed=5&speed=250", keepDownloads);
    await waitFor(page, () => zPage.stepsCompleted > 50);
    await page.click("#record");
    assert.equal(await page.$eval("#record", (b) => b.getAttribute("aria-pressed")), "true");
    const started = Date.now();
    await waitFor(page, (from) => zPage.stepsCompleted > from + 300,
      await page.evaluate(() => zPage.stepsCompleted));
    // Painted, then stopped, in one turn: the last frame recorded is the screen.
    const { rgba } = await frameWith(page,
      "Module._z_paint_frame(), document.getElementById('record').click()");
    const seconds = (Date.now() - started) / 1000;
    assert.match(await message(page), /GIF saved as z-\d{8}-\d{6}\.gif/);
    const bytes = await page.evaluate(async () =>
      Array.from(new Uint8Array(await zDownloads[0].arrayBuffer())));

    const folder = mkdtempSync(join(tmpdir(), "z-web-gif-"));
    const gif = join(folder, "recording.gif");
    writeFileSync(gif, Buffer.from(bytes));
    const identify = spawnSync("identify", ["-format", "%w %h %T\n", gif], { encoding: "utf8" });
    assert.equal(identify.status, 0, identify.stderr);
    const frames = identify.stdout.trim().split("\n").map((line) => line.split(" ").map(Number));
    assert.ok(frames.length > 10, `${frames.length} frames`);
    const shown = frames.reduce((sum, [, , delay]) => sum + delay, 0) / 100;
    assert.ok(Math.abs(shown - seconds) < 0.5, `${shown} s shown of ${seconds} s recorded`);
    // The last frame, drawn over the ones before, is the screen when the recording stopped.
    const last = join(folder, "last.png");
    const convert = spawnSync("convert", [gif, "-coalesce", "-delete", "0--2", `PNG32:${last}`], { encoding: "utf8" });
    assert.equal(convert.status, 0, convert.stderr);
    const picture = readPng(readFileSync(last));
    assert.deepEqual([picture.width, picture.height], [320, 200]);
    assert.equal(differingPixels(rgba, picture), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("after one visit the page loads and plays with the server gone", async () => {
    const server = await serve(WEB_DIR);
    const context = await newContext(session.browser.browser);
    const page = await context.newPage();
    await page.goto(`${server.url}?seed=5&speed=max`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(page, async () => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 10;
    });
    // The gallery's pictures are kept as they are seen.
    const firstPictureShown = async () => {
      await waitFor(page, () => navigator.serviceWorker.controller !== null);
      await page.click("#gallery-open");
      await waitFor(page, () => {
        const picture = document.querySelector("#gallery-items img");
        return picture?.complete && picture.naturalWidth === 320;
      });
    };
    await firstPictureShown();
    server.close();
    await page.reload();
    await waitFor(page, () => document.body.dataset.state === "running" && zPage.stepsCompleted > 1000);
    assert.match(await screenText(page), /^ {80}\n/, "drawing, no screen opened");
    await firstPictureShown();
    await context.close();
  });

  test("a new build's service worker replaces the files an older one kept", async () => {
    const folder = mkdtempSync(join(tmpdir(), "z-web-build-"));
    cpSync(WEB_DIR, folder, { recursive: true });
    const server = await serve(folder);
    const context = await newContext(session.browser.browser);
    const page = await context.newPage();
    const kept = () => page.evaluate(() => caches.keys());
    await page.goto(`${server.url}?seed=5`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(page, async () => (await caches.keys()).length === 1);
    const [before] = await kept();
    const worker = join(folder, "service-worker.js");
    writeFileSync(worker, readFileSync(worker, "utf8").replace(before, "z-0123456789abcdef"));
    await page.reload();
    await waitFor(page, async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === "z-0123456789abcdef";
    });
    assert.match(before, /^z-[0-9a-f]{16}$/);
    await context.close();
    server.close();
  });
});

// The frame's every other pixel: the 320 x 200 picture it shows.
function toPicture(rgba) {
  const picture = Buffer.alloc(320 * 200 * 4);
  for (let i = 0; i < 320 * 200; ++i) rgba.copy(picture, 4 * i, 8 * i, 8 * i + 4);
  return picture;
}

describe("drives shared by pages", () => {
  test("two pages saving side by side keep both files", async () => {
    const context = await newContext(session.browser.browser);
    const first = await session.open("?seed=5&speed=max", undefined, context);
    const second = await session.open("?seed=9&speed=max", undefined, context);
    await waitFor(first.page, () => zPage.stepsCompleted > 500);
    await saveWith(second.page, "s", "A:Z0.PRM");
    await saveWith(first.page, "S", "A:Z0.PIC");
    // The first page heard of the second one's file.
    assert.deepEqual(await fileNames(first.page), ["A:Z0.PIC", "A:Z0.PRM"]);
    const third = await session.open("?seed=5", undefined, context);
    await waitFor(third.page, () => document.querySelectorAll("#files .name").length === 2);
    assert.deepEqual(await fileNames(third.page), ["A:Z0.PIC", "A:Z0.PRM"]);
    for (const { errors } of [first, second, third]) assert.deepEqual(errors, []);
    await context.close();
  });

  test("a reload at once after a save keeps it", async () => {
    for (let i = 0; i < 5; ++i) {
      const { page, errors, context } = await session.open("?seed=5&speed=max");
      await waitFor(page, () => zPage.stepsCompleted > 100);
      await press(page, "s");
      await waitFor(page, () => Module.FS.analyzePath("/drives/A/Z0.PRM").exists);
      await page.reload();
      await waitFor(page, () => document.body.dataset.state === "running" &&
        document.body.dataset.pending === "0");
      assert.deepEqual(await fileNames(page), ["A:Z0.PRM"], `reload ${i + 1}`);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test("the upload panel takes only a whole number and says nothing stale", async () => {
    const source = render(["--seed", "9"], ["s"]);
    const { page, errors, context } = await session.open("?seed=5");
    const dialogs = [];
    page.on("dialog", (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    await waitFor(page, () => zPage.stepsCompleted > 0);
    await (await page.$("#upload-file")).uploadFile(join(source, "A", "Z0.PRM"));
    await page.click("#upload button");
    await waitFor(page, () => document.querySelector("#files").textContent.includes("A:Z0.PRM"));
    for (const number of ["40000", "", "1.5"]) {
      await page.$eval("#upload-number", (field, value) => { field.value = value; }, number);
      await page.click("#upload button");
      assert.match(await page.$eval("#upload-status", (s) => s.textContent),
        /must be a whole number/, `number "${number}"`);
    }
    assert.deepEqual(dialogs, []);
    assert.deepEqual(await fileNames(page), ["A:Z0.PRM"]);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
