// Z's page: the canvas, keys, tones and drive panel that the program's web host (z.js)
// reaches as Module.zPage. The page's address options are the program's command line:
// ?seed=5&speed=250&autorun=1 runs as --seed 5 --speed 250 --autorun (see pageArguments).
"use strict";

const zPage = (() => {
  const FRAME_WIDTH = 640;
  const FRAME_HEIGHT = 200;
  const PICTURE_WIDTH = 320;
  const PICTURE_HEIGHT = 200;
  const DRIVE_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  const TYPE_AHEAD = 64;
  // Tones: a quarter of full scale, 1.5 ms linear ramps at both ends, as on the desktop.
  const TONE_LEVEL = 0.25;
  const TONE_RAMP = 0.0015;
  const LARGEST_PARAMETER_FILE = 16384;

  const box = document.getElementById("screen-box");
  const screen = document.getElementById("screen");
  const statusLine = document.getElementById("status");
  const fileList = document.getElementById("files");
  const frameCanvas = document.createElement("canvas");
  frameCanvas.width = FRAME_WIDTH;
  frameCanvas.height = FRAME_HEIGHT;
  const frameContext = frameCanvas.getContext("2d");

  const keys = [];
  let keyWaiter = null;
  const turnWaiters = [];
  const turns = new MessageChannel();
  turns.port1.onmessage = () => turnWaiters.shift()();

  let audio = null;
  let voice = null;
  let driveRoot = null;
  let syncing = false;
  let syncAgain = false;
  let syncs = 0;

  function setStatus(text) {
    statusLine.textContent = text;
  }

  // The screen: the program's 640 x 200 frame, enlarged by whole numbers on each axis with
  // no smoothing, then shown in the largest 4:3 box that fits; that last step is small
  // (under twice) and smooth, so every pixel is a block of one size.
  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    const availableWidth = Math.max(1, Math.floor(box.clientWidth * ratio));
    const availableHeight = Math.max(1, Math.floor(box.clientHeight * ratio));
    let width = availableWidth;
    let height = Math.floor((availableWidth * 3) / 4);
    if (height > availableHeight) {
      height = availableHeight;
      width = Math.floor((availableHeight * 4) / 3);
    }
    const wide = Math.max(1, Math.floor(width / FRAME_WIDTH));
    const tall = Math.max(1, Math.floor(height / FRAME_HEIGHT));
    if (screen.width !== FRAME_WIDTH * wide || screen.height !== FRAME_HEIGHT * tall) {
      screen.width = FRAME_WIDTH * wide;
      screen.height = FRAME_HEIGHT * tall;
    }
    screen.style.width = `${width / ratio}px`;
    screen.style.height = `${height / ratio}px`;
    drawScreen();
  }

  function drawScreen() {
    const context = screen.getContext("2d");
    context.imageSmoothingEnabled = false;
    context.drawImage(frameCanvas, 0, 0, screen.width, screen.height);
  }

  function showFrame(rgba, width, height) {
    frameContext.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    drawScreen();
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else box.requestFullscreen().catch(() => setStatus("Full screen is not available here."));
  }

  // Keys: the program reads them through the PC key table; the page keeps the browser's
  // own reload and developer keys, and what is typed into the panel.
  const MODIFIERS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock",
    "NumLock", "ScrollLock", "Fn"]);
  function browserKeeps(event) {
    const key = event.key.toLowerCase();
    // Ctrl+F11 and Ctrl+F12 are the page's own speed keys.
    return event.metaKey || key === "f5" || ((key === "f11" || key === "f12") && !event.ctrlKey) ||
      (event.ctrlKey && (key === "r" || key === "w" || key === "t" || key === "n" ||
        (event.shiftKey && (key === "i" || key === "j"))));
  }
  function onKeyDown(event) {
    if (event.target instanceof Element && event.target.closest("#panel")) return;
    if (event.isComposing || MODIFIERS.has(event.key)) return;
    startAudio();
    if (event.key === "Enter" && event.altKey && !event.ctrlKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    if (browserKeeps(event)) return;
    event.preventDefault();
    if (keys.length >= TYPE_AHEAD) return;
    keys.push({
      key: event.key, shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey,
      altGraph: event.getModifierState("AltGraph"),
    });
    if (keyWaiter) keyWaiter();
  }

  function takeKey() {
    return keys.shift();
  }

  // Gives the page its turn: for `milliseconds`, or (0) one turn of its event loop; a key
  // ends the pause early when `untilKey`. A hidden page is given longer turns.
  function pause(milliseconds, untilKey) {
    return new Promise((resume) => {
      if (untilKey && keys.length > 0) {
        resume();
        return;
      }
      if (milliseconds <= 0 && !document.hidden) {
        turnWaiters.push(resume);
        turns.port2.postMessage(0);
        return;
      }
      const done = () => {
        clearTimeout(timer);
        keyWaiter = null;
        resume();
      };
      const timer = setTimeout(done, Math.max(milliseconds, document.hidden ? 100 : 0));
      if (untilKey) keyWaiter = done;
    });
  }

  // Sound: browsers allow it once the user has pressed a key.
  function startAudio() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio = new Context();
    }
    if (audio.state === "suspended") audio.resume();
  }

  function releaseVoice(now) {
    if (!voice || now >= voice.end) return;
    const gain = voice.gain.gain;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(0, now + TONE_RAMP);
    voice.oscillator.stop(now + TONE_RAMP);
    voice = null;
  }

  function startTone(frequency, seconds) {
    if (!audio) return;
    const now = audio.currentTime;
    releaseVoice(now);
    if (frequency <= 0 || seconds <= 0) return;
    const oscillator = audio.createOscillator();
    oscillator.type = "square";
    oscillator.frequency.value = frequency;
    const gain = audio.createGain();
    const ramp = Math.min(TONE_RAMP, seconds / 2);
    const end = now + seconds;
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(TONE_LEVEL, now + ramp);
    gain.gain.setValueAtTime(TONE_LEVEL, end - ramp);
    gain.gain.linearRampToValueAtTime(0, end);
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(now);
    oscillator.stop(end);
    voice = { oscillator, gain, end };
  }

  function stopSound() {
    if (audio) releaseVoice(audio.currentTime);
  }

  // Drives: one folder a letter under the drive root, kept in the browser's storage.
  function drivesMounted(root) {
    driveRoot = root;
    // Every file the program saves is written beside its name and renamed into place when
    // complete: each rename is a finished save to store.
    const FS = Module.FS;
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      syncDrives();
    };
    listFiles();
  }

  function syncDrives() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.warn("z: the drives could not be stored", error);
        setStatus("The browser refused to store the drives; saved files last until the page is closed.");
      } else {
        document.body.dataset.stored = String(++syncs);
      }
      if (syncAgain) {
        syncAgain = false;
        syncDrives();
      }
      listFiles();
    });
  }

  function driveFiles() {
    const FS = Module.FS;
    const files = [];
    for (const letter of DRIVE_LETTERS) {
      const folder = `${driveRoot}/${letter}`;
      if (!FS.analyzePath(folder).exists || !FS.isDir(FS.stat(folder).mode)) continue;
      for (const name of FS.readdir(folder).sort()) {
        if (name.startsWith(".")) continue;
        const path = `${folder}/${name}`;
        if (FS.isFile(FS.stat(path).mode)) files.push({ letter, name, path });
      }
    }
    return files;
  }

  function downloadLink(text, fileName, makeBlob) {
    const link = document.createElement("a");
    link.textContent = text;
    link.href = "#";
    link.download = fileName;
    link.addEventListener("click", (event) => {
      const blob = makeBlob();
      if (!blob) {
        event.preventDefault();
        return;
      }
      URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(blob);
    });
    return link;
  }

  function pictureBlobSync(path) {
    // Called directly: the program is paused in the middle of its run, which ccall would
    // take for a call of its own still in progress.
    const name = Module.allocateUTF8(path);
    const pixels = Module._z_picture_rgba(name);
    Module._free(name);
    if (!pixels) {
      setStatus(`${path} is not a picture file.`);
      return null;
    }
    const canvas = document.createElement("canvas");
    canvas.width = PICTURE_WIDTH;
    canvas.height = PICTURE_HEIGHT;
    const bytes = Module.HEAPU8.slice(pixels, pixels + PICTURE_WIDTH * PICTURE_HEIGHT * 4);
    canvas.getContext("2d").putImageData(
      new ImageData(new Uint8ClampedArray(bytes.buffer), PICTURE_WIDTH, PICTURE_HEIGHT), 0, 0);
    const url = canvas.toDataURL("image/png");
    const binary = atob(url.slice(url.indexOf(",") + 1));
    const png = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) png[i] = binary.charCodeAt(i);
    return new Blob([png], { type: "image/png" });
  }

  function listFiles() {
    const files = driveFiles();
    fileList.replaceChildren();
    if (files.length === 0) {
      const empty = document.createElement("li");
      empty.className = "empty";
      empty.textContent = "No files saved yet.";
      fileList.append(empty);
      return;
    }
    for (const file of files) {
      const item = document.createElement("li");
      const name = document.createElement("span");
      name.className = "name";
      name.textContent = `${file.letter}:${file.name}`;
      item.append(name);
      const download = `${file.letter}-${file.name}`;
      item.append(downloadLink("download", download, () =>
        new Blob([Module.FS.readFile(file.path)], { type: "application/octet-stream" })));
      if (/\.PIC$/i.test(file.name)) {
        item.append(downloadLink("PNG", download.replace(/\.PIC$/i, ".png"),
          () => pictureBlobSync(file.path)));
      }
      fileList.append(item);
    }
  }

  // Upload: a parameter file into a drive under a numbered name that "r" can restore.
  function setUpUpload() {
    const form = document.getElementById("upload");
    const input = document.getElementById("upload-file");
    const drive = document.getElementById("upload-drive");
    const number = document.getElementById("upload-number");
    const status = document.getElementById("upload-status");
    for (const letter of DRIVE_LETTERS) drive.add(new Option(letter, letter));
    input.addEventListener("change", () => {
      const match = input.files[0] && /^Z(-?\d+)\.PRM$/i.exec(input.files[0].name);
      if (match) number.value = String(Number(match[1]));
    });
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      const file = input.files[0];
      const value = Number(number.value);
      if (!driveRoot) return;
      if (!file) {
        status.textContent = "Choose a .PRM file first.";
        return;
      }
      if (file.size > LARGEST_PARAMETER_FILE) {
        status.textContent = `${file.name} is too large for a parameter file.`;
        return;
      }
      if (!Number.isInteger(value) || value < -32768 || value > 32767) {
        status.textContent = "The number must be a whole number from -32768 to 32767.";
        return;
      }
      const folder = `${driveRoot}/${drive.value}`;
      const name = `Z${value}.PRM`;
      const path = `${folder}/${name}`;
      const FS = Module.FS;
      if (FS.analyzePath(path).exists && !window.confirm(`Replace ${drive.value}:${name}?`)) return;
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
      const bytes = new Uint8Array(await file.arrayBuffer());
      FS.writeFile(`${folder}/.${name}.upload`, bytes);
      FS.rename(`${folder}/.${name}.upload`, path);
      status.textContent = `Stored as ${drive.value}:${name}.`;
    });
  }

  // The text screen as z-render's --text writes it.
  function screenText() {
    return Module.UTF8ToString(Module._z_screen_text());
  }

  function programStarted() {
    document.body.dataset.state = "running";
    setStatus("Running. Keys go to Z while this page has the focus.");
    box.focus();
  }

  function programEnded(how) {
    document.body.dataset.state = how;
    if (how === "ended") setStatus("Z has ended. Reload the page to start again.");
    if (how === "run-complete") setStatus("The steps asked for have run; the picture stays.");
  }

  document.addEventListener("keydown", onKeyDown);
  window.addEventListener("resize", layOut);
  new ResizeObserver(layOut).observe(box);
  setUpUpload();
  layOut();

  return {
    stepsCompleted: 0,
    frameCanvas, takeKey, pause, showFrame, startTone, stopSound, drivesMounted,
    programStarted, programEnded, setStatus, screenText,
  };
})();

// ?name=value becomes --name value; the flags (?autorun=1, ?mute=1) become --name, and
// are left out when 0.
const PAGE_FLAGS = new Set(["autorun", "mute"]);
function pageArguments(search) {
  const args = [];
  for (const [name, value] of new URLSearchParams(search)) {
    if (!PAGE_FLAGS.has(name)) args.push(`--${name}`, value);
    else if (value !== "0") args.push(`--${name}`);
  }
  return args;
}

var Module = {
  arguments: pageArguments(window.location.search),
  zPage,
  print: (text) => console.log(text),
  printErr: (text) => {
    if (text.startsWith("z: ")) {
      console.error(text);
      zPage.setStatus(text.slice(3));
    } else {
      console.warn(text);
    }
  },
  onRuntimeInitialized: () => zPage.programStarted(),
};
