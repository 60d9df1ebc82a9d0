// Z's page: the canvas, keys, buttons, tones and drive panel that the program's web host
// (z.js) reaches as Module.zPage. The page's address options are the program's command
// line: ?seed=5&speed=250&autorun=1 runs as --seed 5 --speed 250 --autorun (see
// pageArguments).
"use strict";

const PAGE_FLAGS = new Set(["autorun", "mute"]);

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
  const MESSAGE_SECONDS = 2;
  const HINT_SECONDS = 6;
  // A save is written down here at once and forgotten when the browser's storage has it,
  // so that a page closed or reloaded right after a save still keeps it.
  const JOURNAL = "z-drives-journal:";
  // The sixteen colours as the screen shows them, in the adapter's order.
  const COLOURS = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500,
    0xaaaaaa, 0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
  // The program's error codes for a save that failed, in words.
  const ERRORS = {
    52: "bad file number", 61: "disk full", 64: "bad file name", 67: "too many files",
    70: "disk write-protected", 71: "disk not ready", 72: "disk media error",
    57: "device I/O error",
  };

  const box = document.getElementById("screen-box");
  const screen = document.getElementById("screen");
  const statusLine = document.getElementById("status");
  const fileList = document.getElementById("files");
  const messageLine = document.getElementById("message");
  const endedPanel = document.getElementById("ended");
  const startAgainButton = document.getElementById("start-again");
  const speedChoice = document.getElementById("speed");
  const linkOut = document.getElementById("link-out");
  const linkAddress = document.getElementById("link-address");
  const gallery = document.getElementById("gallery");
  const galleryItems = document.getElementById("gallery-items");
  const frameCanvas = document.createElement("canvas");
  frameCanvas.width = FRAME_WIDTH;
  frameCanvas.height = FRAME_HEIGHT;
  const frameContext = frameCanvas.getContext("2d");
  const narrowLayout = window.matchMedia("(orientation: portrait), (max-width: 640px)");

  const keys = [];
  let keyWaiter = null;
  const turnWaiters = [];
  const turns = new MessageChannel();
  turns.port1.onmessage = () => turnWaiters.shift()();

  let audio = null;
  let voice = null;
  let driveRoot = null;
  let storage = null;
  let pendingWrites = 0;
  let lastSaved = null;
  let speedChoices = "";
  let messageTimer = null;
  let hintShown = false;
  let startAgain = null;
  let recording = null;
  // The pattern on screen as the program last told it, and who waits for its next word.
  let shownPattern = null;
  const patternWaiters = [];
  let requestedPattern = null;
  let requestTimer = null;
  const recordButton = document.getElementById("record");
  const drivesChannel = "BroadcastChannel" in window ? new BroadcastChannel("z-drives") : null;

  function setStatus(text) {
    statusLine.textContent = text;
  }

  // A word over the screen for a moment, never drawn into the program's screen.
  function showMessage(text, seconds = MESSAGE_SECONDS) {
    messageLine.textContent = text;
    messageLine.classList.add("shown");
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => messageLine.classList.remove("shown"), seconds * 1000);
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

  // The program paints when its screen changed since the page's last display frame.
  function paintEachFrame() {
    requestAnimationFrame(paintEachFrame);
    if (document.body.dataset.state !== "loading") Module._z_paint_frame();
  }

  function showFrame(rgba, width, height, text) {
    frameContext.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    drawScreen();
    ++zPage.paints;
    document.body.dataset.screen = text ? "text" : "graphics";
    if (recording) recordFrame(rgba, text);
    if (!text && !hintShown) {
      hintShown = true;
      const where = narrowLayout.matches ? "below" : "beside";
      showMessage(`The buttons ${where} give every command. Keys: space a new pattern, h help, ` +
        "Ctrl+F11 / Ctrl+F12 slower and faster.", HINT_SECONDS);
    }
  }

  // GIF recording (Ctrl+F6, or the button): each frame the page paints, with its time.
  const colourIndex = new Map(COLOURS.map((rgb, index) => [rgb, index]));
  function recordFrame(rgba, text) {
    let picture = null;
    if (!text) {
      // The frame shows each graphics pixel two wide.
      picture = new Uint8Array(zGif.WIDTH * zGif.HEIGHT);
      for (let i = 0; i < picture.length; ++i) {
        const at = 8 * i;
        picture[i] = colourIndex.get((rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2]) ?? 0;
      }
    }
    recording.frameShown(performance.now() / 1000, picture);
    if (recording.full()) stopRecording();
  }

  function startRecording() {
    recording = new zGif.Recording(COLOURS);
    recordButton.setAttribute("aria-pressed", "true");
    recordButton.textContent = "Stop GIF";
    showMessage("Recording a GIF: Stop GIF or Ctrl+F6 ends it.");
    // The screen as it is now is the recording's first frame.
    Module._z_paint_frame();
    recordFrame(new Uint8Array(frameContext.getImageData(0, 0, FRAME_WIDTH, FRAME_HEIGHT).data.buffer),
      document.body.dataset.screen === "text");
  }

  function stopRecording() {
    const gif = recording.stop(performance.now() / 1000);
    const frames = recording.frames();
    recording = null;
    recordButton.setAttribute("aria-pressed", "false");
    recordButton.textContent = "Save GIF";
    if (!gif) {
      showMessage("No GIF: the graphics screen did not show while recording.");
      return;
    }
    const now = new Date();
    const two = (n) => String(n).padStart(2, "0");
    const name = `z-${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
      `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}.gif`;
    const link = document.createElement("a");
    link.download = name;
    link.href = URL.createObjectURL(new Blob([gif], { type: "image/gif" }));
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    showMessage(`GIF saved as ${name} (${frames} frames)`);
  }

  function toggleRecording() {
    if (recording) stopRecording();
    else startRecording();
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else box.requestFullscreen().catch(() => showMessage("Full screen is not available here."));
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
  // Space and Enter on a focused button press it; any other key still goes to the program.
  function belongsToPage(event) {
    if (!(event.target instanceof Element)) return false;
    if (event.target.closest("#panel, #gallery, select, input")) return true;
    return event.target.closest("button") !== null && (event.key === " " || event.key === "Enter");
  }
  function queueKey(press) {
    if (keys.length >= TYPE_AHEAD) return false;
    keys.push(press);
    if (keyWaiter) keyWaiter();
    return true;
  }
  function onKeyDown(event) {
    if (belongsToPage(event)) return;
    if (event.isComposing || MODIFIERS.has(event.key)) return;
    startAudio();
    if (event.key === "Enter" && event.altKey && !event.ctrlKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    if (browserKeeps(event)) return;
    event.preventDefault();
    if (event.key === "F6" && event.ctrlKey && !event.altKey) {
      if (!event.repeat) toggleRecording();
      return;
    }
    queueKey({
      key: event.key, shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey,
      altGraph: event.getModifierState("AltGraph"),
    });
  }

  // Each key button gives the program exactly the press its key on a keyboard gives. After a
  // tap or a click the keyboard's keys go to the screen again.
  function setUpKeyButtons() {
    for (const button of document.querySelectorAll("button[data-key]")) {
      button.addEventListener("click", (event) => {
        startAudio();
        queueKey({
          key: button.dataset.key, shift: "shift" in button.dataset,
          ctrl: "ctrl" in button.dataset, alt: false, altGraph: false,
        });
        if (event.detail > 0) box.focus({ preventScroll: true });
      });
    }
    speedChoice.addEventListener("change", () => {
      queueKey({ speed: speedChoice.value });
      box.focus({ preventScroll: true });
    });
  }

  function takeKey() {
    return keys.shift();
  }

  // The pace, from the program: shown in the speed control, and as a word when it changes.
  function showSpeed(speed, choices) {
    if (choices !== speedChoices) {
      speedChoices = choices;
      speedChoice.replaceChildren(...choices.split(",").map((choice) =>
        new Option(choice === "max" ? "max" : `${choice} steps/s`, choice)));
    }
    const shown = speed === 0 ? "max" : String(speed);
    const first = speedChoice.dataset.speed === undefined;
    speedChoice.value = shown;
    speedChoice.dataset.speed = shown;
    if (!first) {
      showMessage(speed === 0 ? "Speed: max, as fast as the browser goes" :
        `Speed: ${speed} steps a second`);
    }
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

  // Drives: one folder a letter under the drive root, kept in the browser's storage one
  // file at a time, so that pages open side by side never undo each other's saves; each
  // tells the others what it stored.
  const storedTimes = new Map();

  function driveOf(path) {
    const match = driveRoot && path.startsWith(`${driveRoot}/`) &&
      /^([A-Y])\/([^/]+)$/.exec(path.slice(driveRoot.length + 1));
    // Names starting with "." are files being written.
    return match && !match[2].startsWith(".") ? { letter: match[1], name: match[2] } : null;
  }

  function modified(path) {
    return Module.FS.stat(path).mtime.getTime();
  }

  function journalRecord(entry) {
    const record = { timestamp: entry.timestamp.getTime(), mode: entry.mode };
    if (entry.contents) {
      // A file the program wrote may hold its bytes as signed ones.
      const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset,
        entry.contents.byteLength);
      let binary = "";
      for (let i = 0; i < bytes.length; i += 8192) {
        binary += String.fromCharCode(...bytes.subarray(i, i + 8192));
      }
      record.contents = btoa(binary);
    }
    return record;
  }

  function journalEntry(record) {
    const entry = { timestamp: new Date(record.timestamp), mode: record.mode };
    if (record.contents !== undefined) {
      const binary = atob(record.contents);
      entry.contents = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) entry.contents[i] = binary.charCodeAt(i);
    }
    return entry;
  }

  function writeDown(path, record) {
    try {
      localStorage.setItem(JOURNAL + path, JSON.stringify(record));
    } catch (error) {
      console.warn("z: a save could not be written down before it is stored", error);
    }
  }

  // Hands one change to the browser's storage; its word in the journal goes once stored.
  function storeChange(path, change, describe) {
    ++pendingWrites;
    document.body.dataset.pending = String(pendingWrites);
    change((error) => {
      --pendingWrites;
      document.body.dataset.pending = String(pendingWrites);
      if (error) {
        console.warn(`z: ${describe} failed`, error);
        showMessage(`The browser refused to store ${describe}; it lasts until the page is closed.`);
        return;
      }
      localStorage.removeItem(JOURNAL + path);
      document.body.dataset.stored = String(Number(document.body.dataset.stored || 0) + 1);
    });
  }

  function storeFile(path) {
    const folder = path.slice(0, path.lastIndexOf("/"));
    for (const p of [folder, path]) {
      const entry = storage.entry(p);
      writeDown(p, journalRecord(entry));
      storeChange(p, (done) => storage.put(p, entry, done), p);
      drivesChannel?.postMessage({ path: p, entry });
    }
    storedTimes.set(path, modified(path));
  }

  function forgetFile(path) {
    storedTimes.delete(path);
    writeDown(path, { removed: true });
    storeChange(path, (done) => storage.remove(path, done), path);
    drivesChannel?.postMessage({ path, removed: true });
  }

  // Every file of the drives that changed since it was last stored (a save's file, and the
  // backup it keeps of the file it replaces).
  function storeChangedFiles() {
    for (const file of driveFiles()) {
      if (storedTimes.get(file.path) !== modified(file.path)) storeFile(file.path);
    }
  }

  // A file another page stored, or one written down here but not stored before the page
  // went: kept unless this page has a newer one.
  function takeEntry(path, entry) {
    const FS = Module.FS;
    const here = FS.analyzePath(path);
    if (FS.isDir(entry.mode)) {
      if (!here.exists) FS.mkdirTree(path, entry.mode);
      return;
    }
    if (here.exists && modified(path) > entry.timestamp.getTime()) return;
    storage.storeLocal(path, entry);
    storedTimes.set(path, modified(path));
  }

  function takeRemoval(path, unlink) {
    if (Module.FS.analyzePath(path).exists) unlink(path);
    storedTimes.delete(path);
  }

  function replayJournal(unlink) {
    const paths = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(JOURNAL)) paths.push(key.slice(JOURNAL.length));
    }
    // Folders before the files in them.
    for (const path of paths.sort()) {
      const record = JSON.parse(localStorage.getItem(JOURNAL + path));
      if (record.removed) {
        takeRemoval(path, unlink);
        storeChange(path, (done) => storage.remove(path, done), path);
      } else {
        const entry = journalEntry(record);
        takeEntry(path, entry);
        storeChange(path, (done) => storage.put(path, entry, done), path);
      }
    }
  }

  function drivesMounted(root, driveStorage) {
    driveRoot = root;
    storage = driveStorage;
    const FS = Module.FS;
    const rename = FS.rename;
    const unlink = FS.unlink;
    for (const file of driveFiles()) storedTimes.set(file.path, modified(file.path));
    replayJournal(unlink);
    // Every file the program saves is written beside its name and renamed into place when
    // complete: each rename is a finished save to store.
    FS.rename = (from, to) => {
      rename(from, to);
      const saved = driveOf(to);
      if (!saved) return;
      if (driveOf(from) && from !== to) forgetFile(from);
      storeChangedFiles();
      if (!saved.name.includes(".~")) lastSaved = `${saved.letter}:${saved.name}`;
      listFiles();
    };
    FS.unlink = (path) => {
      unlink(path);
      if (driveOf(path)) {
        forgetFile(path);
        listFiles();
      }
    };
    if (drivesChannel) {
      drivesChannel.onmessage = ({ data }) => {
        if (data.removed) takeRemoval(data.path, unlink);
        else takeEntry(data.path, data.entry);
        listFiles();
      };
    }
    // What is written down goes with the page; the storage may still be at work.
    window.addEventListener("pagehide", () => drivesChannel?.close());
    listFiles();
  }

  // After "s" or "S": what became of the save, in a word over the screen.
  function saveCommandDone(picture) {
    const error = Module._z_command_error();
    if (error !== 0) {
      const what = picture ? "picture" : "parameters";
      showMessage(`The ${what} could not be saved: error ${error}` +
        (ERRORS[error] ? ` (${ERRORS[error]})` : "") + ".");
    } else if (lastSaved) {
      showMessage(`Saved ${lastSaved} (in this browser: see Drives)`);
    }
    lastSaved = null;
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
    // A word about one upload never stays beside another choice.
    for (const field of [input, drive, number]) {
      field.addEventListener("input", () => { status.textContent = ""; });
    }
    input.addEventListener("change", () => {
      const match = input.files[0] && /^Z(-?\d+)\.PRM$/i.exec(input.files[0].name);
      if (match) number.value = String(Number(match[1]));
    });
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      status.textContent = "";
      const file = input.files[0];
      if (!driveRoot) return;
      if (!file) {
        status.textContent = "Choose a .PRM file first.";
        return;
      }
      if (file.size > LARGEST_PARAMETER_FILE) {
        status.textContent = `${file.name} is too large for a parameter file.`;
        return;
      }
      // An empty field, or one the browser cannot read as a number, is no number.
      const text = number.value.trim();
      const value = /^-?\d+$/.test(text) ? Number(text) : NaN;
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
      lastSaved = null;
      status.textContent = `Stored as ${drive.value}:${name}.`;
    });
  }

  // The text screen as z-render's --text writes it.
  function screenText() {
    return Module.UTF8ToString(Module._z_screen_text());
  }

  // The pattern on screen, from the program: it answers at its next key poll, where its state
  // is whole, and tells the last one when its run ends. Null while no program runs.
  function patternOnScreen(code, firstStep) {
    shownPattern = { code, firstStep };
    for (const resume of patternWaiters.splice(0)) resume(shownPattern);
  }

  function patternOnScreenNow() {
    const state = document.body.dataset.state;
    if (state === "ended" || state === "run-complete") return Promise.resolve(shownPattern);
    if (state !== "running") return Promise.resolve(null);
    return new Promise((resume) => {
      if (queueKey({ patternOnScreen: true })) patternWaiters.push(resume);
      else resume(null);
    });
  }

  // An address that opens the pattern: its code, with the page's other options (the seed and
  // the steps belong to this run's start, which the code replaces).
  function linkTo(code) {
    const options = new URLSearchParams();
    options.set("pattern", code);
    for (const [name, value] of new URLSearchParams(window.location.search)) {
      if (name !== "pattern" && name !== "seed" && name !== "steps") options.set(name, value);
    }
    const url = new URL(window.location.href);
    url.search = options.toString();
    url.hash = "";
    return url.href;
  }

  // The link to the pattern on screen, with its code and the step of the run it began at.
  async function patternLink() {
    const shown = await patternOnScreenNow();
    return shown && shown.code ? { ...shown, url: linkTo(shown.code) } : null;
  }

  async function shareLink() {
    const link = await patternLink();
    if (!link) {
      showMessage(document.body.dataset.state === "running" ?
        "No pattern on screen yet: any key starts the patterns." : "Z is not running.");
      return;
    }
    linkAddress.href = link.url;
    linkAddress.textContent = link.url;
    linkOut.hidden = false;
    const copied = navigator.clipboard?.writeText(link.url);
    if (!copied) {
      showMessage("Link to this pattern: in the panel.");
      return;
    }
    copied.then(() => showMessage("Link to this pattern: copied."),
      () => showMessage("Link to this pattern: in the panel."));
  }

  // The gallery: the curated collection's pictures, made by the build; a click starts that
  // pattern in place. The pictures load as they come into view.
  function fillGallery() {
    if (galleryItems.childElementCount > 0) return;
    const count = Module._z_collection_size();
    for (let index = 0; index < count; ++index) {
      const number = index + 1;
      const button = document.createElement("button");
      button.type = "button";
      button.setAttribute("aria-label", `Pattern ${number} of the collection`);
      const picture = new Image(PICTURE_WIDTH, PICTURE_HEIGHT);
      picture.alt = "";
      picture.loading = "lazy";
      picture.decoding = "async";
      picture.src = `gallery/${number}.png`;
      const label = document.createElement("span");
      label.textContent = String(number);
      button.append(picture, label);
      button.addEventListener("click", () => playFromCollection(index));
      galleryItems.append(button);
    }
  }

  function openGallery() {
    if (document.body.dataset.state === "loading" || document.body.dataset.state === "bad-options") {
      showMessage("Z is not running.");
      return;
    }
    gallery.showModal();
    fillGallery();
  }

  function playFromCollection(index) {
    gallery.close();
    startAudio();
    box.focus({ preventScroll: true });
    if (document.body.dataset.state !== "running" || !queueKey({ collectionPattern: index })) {
      showMessage("Z is not running: start it again first.");
      return;
    }
    // Patterns start between two generation steps; frozen or on a text screen, the run gets
    // there when it goes on.
    requestedPattern = index;
    clearTimeout(requestTimer);
    requestTimer = setTimeout(() => {
      if (requestedPattern === index) {
        showMessage(`Pattern ${index + 1} starts once the patterns go on.`, HINT_SECONDS);
      }
    }, 500);
  }

  function collectionPatternStarted(index) {
    if (requestedPattern === index) requestedPattern = null;
    showMessage(`Pattern ${index + 1} of the collection`);
  }

  function setPanelOpen(open) {
    document.body.dataset.panel = open ? "open" : "closed";
    document.getElementById("panel-toggle").setAttribute("aria-expanded", String(open));
    if (open) document.getElementById("panel").focus?.();
  }

  function setUpPageButtons() {
    document.getElementById("full-screen").addEventListener("click", toggleFullScreen);
    recordButton.addEventListener("click", toggleRecording);
    document.getElementById("link").addEventListener("click", () => {
      shareLink();
      if (narrowLayout.matches) setPanelOpen(true);
    });
    document.getElementById("gallery-open").addEventListener("click", openGallery);
    document.getElementById("gallery-close").addEventListener("click", () => gallery.close());
    document.getElementById("panel-toggle").addEventListener("click",
      () => setPanelOpen(document.body.dataset.panel !== "open"));
    document.getElementById("panel-close").addEventListener("click", () => setPanelOpen(false));
    startAgainButton.addEventListener("click", () => {
      endedPanel.hidden = true;
      const resume = startAgain;
      startAgain = null;
      if (resume) resume();
    });
  }

  function programStarted() {
    document.body.dataset.state = "running";
    setStatus("Running. Keys go to Z while its screen has the focus.");
    box.focus();
  }

  function programEnded(how) {
    document.body.dataset.state = how;
    if (recording) stopRecording();
    if (how === "ended") {
      setStatus("Z has ended.");
      endedPanel.hidden = false;
      startAgainButton.focus();
    }
    if (how === "run-complete") setStatus("The steps asked for have run; the picture stays.");
    if (how === "bad-options") {
      document.getElementById("refused-reason").textContent =
        `Z cannot start from this address: ${statusLine.textContent}`;
      document.getElementById("refused").hidden = false;
    }
  }

  // "Start again": the next run starts in place, with the drives as they are.
  function startAgainRequested() {
    return new Promise((resume) => {
      startAgain = () => {
        keys.length = 0;
        hintShown = false;
        programStarted();
        resume();
      };
    });
  }

  // Once loaded, the page and the program play with no server: a service worker keeps them.
  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("service-worker.js").catch((error) =>
      console.warn("z: the page cannot be kept for offline use", error));
  }

  document.addEventListener("keydown", onKeyDown);
  window.addEventListener("resize", layOut);
  new ResizeObserver(layOut).observe(box);
  setUpUpload();
  setUpKeyButtons();
  setUpPageButtons();
  layOut();
  keepForOffline();
  requestAnimationFrame(paintEachFrame);

  return {
    stepsCompleted: 0, stepsDrawn: 0, paints: 0,
    frameCanvas, takeKey, pause, showFrame, startTone, stopSound, drivesMounted, showSpeed,
    saveCommandDone, programStarted, programEnded, startAgainRequested, setStatus,
    screenText, patternLink, patternOnScreen, collectionPatternStarted,
  };
})();

// ?name=value becomes --name value; the flags (?autorun=1, ?mute=1) become --name, and
// are left out when 0.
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
