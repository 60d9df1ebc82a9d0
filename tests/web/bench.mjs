// Generation steps a second in the browser beside the native program, measured in one go:
// the same seed and number of steps through z-render and through the page in chromium.
// Usage: node bench.mjs WEB_DIR Z_RENDER [STEPS]
import { spawnSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, serve } from "./browser.mjs";

const [webDir, zRender, stepsArgument] = process.argv.slice(2);
const steps = Number(stepsArgument || 1000000);
const seed = 5;

function nativeRate() {
  const folder = mkdtempSync(join(tmpdir(), "z-web-bench-"));
  const start = process.hrtime.bigint();
  const run = spawnSync(zRender, ["--seed", String(seed), "--steps", String(steps), "--drives", folder]);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  if (run.status !== 0) throw new Error(String(run.stderr));
  return steps / seconds;
}

async function browserRate() {
  const server = await serve(webDir);
  const { browser, close } = await launch();
  try {
    const { page } = await openPage(browser, `${server.url}?seed=${seed}&steps=${steps}&speed=max`);
    const seconds = await page.evaluate(() => new Promise((done) => {
      const start = performance.now();
      const check = () => {
        if (document.body.dataset.state === "run-complete") done((performance.now() - start) / 1000);
        else setTimeout(check, 5);
      };
      check();
    }));
    return steps / seconds;
  } finally {
    await close();
    server.close();
  }
}

const native = nativeRate();
const web = await browserRate();
console.log(`seed ${seed}, ${steps} generation steps`);
console.log(`native (z-render): ${Math.round(native)} steps per second`);
console.log(`browser (chromium, headless): ${Math.round(web)} steps per second`);
console.log(`browser / native: ${(web / native).toFixed(2)}`);
